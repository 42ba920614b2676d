#include "core/common/accent.h"

#include <array>
#include <utility>

namespace {

// Typed code and its replacement, in the order the keys are compared.
constexpr std::array<std::pair<char16_t, char16_t>, 18> RemapTable{{
    {u'\'', u'\u00e1'}, // á
    {u';', u'\u00e9'},  // é
    {u'`', u'\u00ed'},  // í
    {u'\\', u'\u0171'}, // ű
    {u'[', u'\u0151'},  // ő
    {u'-', u'\u00fc'},  // ü
    {u'0', u'\u00f6'},  // ö
    {u']', u'\u00fa'},  // ú
    {u'=', u'\u00f3'},  // ó
    {u'"', u'\u00c1'},  // Á
    {u':', u'\u00c9'},  // É
    {u'~', u'\u00cd'},  // Í
    {u'|', u'\u0170'},  // Ű
    {u'{', u'\u0150'},  // Ő
    {u'_', u'\u00dc'},  // Ü
    {u')', u'\u00d6'},  // Ö
    {u'}', u'\u00da'},  // Ú
    {u'+', u'\u00d3'},  // Ó
}};

} // namespace

void accent(char16_t& key)
{
    for (const auto& [typed, replacement] : RemapTable) {
        if (key == typed) {
            key = replacement;
            return;
        }
    }
}

QString accentText(const QString& typed)
{
    QString result = typed;
    for (QChar& c : result) {
        char16_t code = c.unicode();
        accent(code);
        c = QChar(code);
    }
    return result;
}
