// Writes the window icon, kept as XPM text, as the PNG that the icon theme
// needs at its own size. Qt decodes it exactly as the windows show it, so the
// 32 x 32 theme icon and the window icon are the same pixels.
//
//     xpm2png INPUT.xpm OUTPUT.png WIDTHxHEIGHT
//
// The size is checked, so that a redrawn picture of another size cannot end
// up in the wrong folder of the theme.

#include <QImage>
#include <QString>
#include <cstdio>

int main(int argc, char* argv[])
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s INPUT.xpm OUTPUT.png WIDTHxHEIGHT\n", argv[0]);
        return 2;
    }
    const QString input = QString::fromLocal8Bit(argv[1]);
    const QString output = QString::fromLocal8Bit(argv[2]);
    const QString size = QString::fromLatin1(argv[3]);

    QImage image;
    if (!image.load(input, "XPM")) {
        std::fprintf(stderr, "%s: cannot read %s as XPM\n", argv[0], argv[1]);
        return 1;
    }
    const QString actual = QStringLiteral("%1x%2").arg(image.width()).arg(image.height());
    if (actual != size) {
        std::fprintf(stderr, "%s: %s is %s, not %s\n", argv[0], argv[1], qPrintable(actual),
                     argv[3]);
        return 1;
    }
    if (!image.convertToFormat(QImage::Format_ARGB32).save(output, "PNG")) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[2]);
        return 1;
    }
    return 0;
}
