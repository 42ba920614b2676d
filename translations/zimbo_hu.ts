<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu_HU">
<context>
    <name>AboutWindow</name>
    <message>
        <source>a textbook of Hungarian for foreigners, Example Press, Budapest, 1990-1996</source>
        <extracomment>What the course book is: its kind, publisher, city and years, in parentheses after its title.</extracomment>
        <translation>magyar nyelvkönyv külföldieknek, Example Press, Budapest, 1990–1996</translation>
    </message>
    <message>
        <source>The complete package, with further lessons, exercises and recordings, will be published step by step; news about it can be found at %1</source>
        <extracomment>The About window&apos;s information, paragraph 2; %1 is the web address.</extracomment>
        <translation>A teljes csomag további leckékkel, gyakorlatokkal és hangfelvételekkel lépésről lépésre jelenik meg; a híreket itt találja: %1</translation>
    </message>
    <message>
        <source>About Zimbo!</source>
        <translation>A Zimbo! névjegye</translation>
    </message>
    <message>
        <source>Logo</source>
        <extracomment>The program&apos;s animated logo.</extracomment>
        <translation>Logó</translation>
    </message>
    <message>
        <source>(Magyar mint idegen nyelv     Hungarian as a foreign language)</source>
        <extracomment>The course&apos;s subtitle: Hungarian first, then the same in the interface&apos;s language. In Hungarian, the Hungarian alone.</extracomment>
        <translation>(Magyar mint idegen nyelv)</translation>
    </message>
    <message>
        <source>On the basis of the book: %1</source>
        <extracomment>%1: the title of the course book.</extracomment>
        <translation>A program alapja: %1</translation>
    </message>
    <message>
        <source>More information</source>
        <translation>További információ</translation>
    </message>
    <message>
        <source>For more information click here:</source>
        <translation>Bővebben, kattintson ide:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>This program is the first (trial) version of a component of a complex multimedia software package which is being developed at the moment on the basis of %1&apos;s book: %2 (%3).</source>
        <extracomment>The About window&apos;s information, paragraph 1. %1: the authors of the course book, %2: its title, %3: what it is (its publisher, city and years).</extracomment>
        <translation>Ez a program egy összetett multimédiás szoftvercsomag egyik részének első (próba)változata. A csomag jelenleg készül, %1 könyve alapján: %2 (%3).</translation>
    </message>
    <message>
        <source>If you have any remark or suggestion, or you just want to let us know you are using the program, please contact me:</source>
        <translation>Ha bármilyen megjegyzése vagy javaslata van, vagy csak jelezni szeretné, hogy használja a programot, kérem, írjon nekem:</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>Joins the names of the course book&apos;s authors but the last: %1 the names before, %2 the next name (&quot;A. Szerző, B. Szerző&quot;).</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>Joins the last of the course book&apos;s authors to the names before it: %1 the names before, %2 the last name (&quot;A. Szerző and B. Szerző&quot;).</extracomment>
        <translation>%1 és %2</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Drills for lesson 9 of a Hungarian course book</source>
        <extracomment>The program&apos;s description in the help of its command line (zimbo --help).</extracomment>
        <translation>Gyakorlatok egy magyar nyelvkönyv 9. leckéjéhez</translation>
    </message>
</context>
<context>
    <name>DrillWindow</name>
    <message>
        <source>1st person singular (my)</source>
        <extracomment>The person a noun item asks for: the possessive suffix of &quot;my&quot;.</extracomment>
        <translation>egyes szám 1. személy (az én ...)</translation>
    </message>
    <message>
        <source>2nd person singular (your)</source>
        <extracomment>The person a noun item asks for: the possessive suffix of &quot;your&quot; (one person, familiar).</extracomment>
        <translation>egyes szám 2. személy (a te ...)</translation>
    </message>
    <message>
        <source>3rd person singular (his, her)</source>
        <extracomment>The person a noun item asks for: the possessive suffix of &quot;his&quot; or &quot;her&quot; (Hungarian has one form for both).</extracomment>
        <translation>egyes szám 3. személy (az ő ...)</translation>
    </message>
    <message>
        <source>Right answers</source>
        <translation>Helyes válaszok</translation>
    </message>
    <message>
        <source> If you want to practise with an extended variant of this exercise, click the &quot;Plus&quot; button:</source>
        <extracomment>&quot;Plus&quot; is the caption of the Plus button, without its access key.</extracomment>
        <translation> Ha a feladat bővített változatával szeretne gyakorolni, kattintson a „Plusz” gombra:</translation>
    </message>
    <message>
        <source>Person</source>
        <extracomment>The picture of the person a noun item asks for (exercise 1a-c).</extracomment>
        <translation>Személy</translation>
    </message>
    <message>
        <source>Write the infinitive of %1</source>
        <extracomment>What the answer box asks for in exercise 2; %1 is the Hungarian verb.</extracomment>
        <translation>Írja be a főnévi igenevet: %1</translation>
    </message>
    <message>
        <source>Write the possessive form of %1, %2</source>
        <extracomment>What the answer box asks for in exercises 1a to 1a-c; %1 is the Hungarian noun, %2 the person, as in &quot;1st person singular (my)&quot;.</extracomment>
        <translation>Írja be a birtokos személyjeles alakot: %1, %2</translation>
    </message>
    <message>
        <source>Change the verb into its infinitive, then press Enter.</source>
        <translation>Írja át az igét főnévi igenévvé, majd nyomja meg az Enter billentyűt!</translation>
    </message>
    <message>
        <source>Type the ending after the word, then press Enter.</source>
        <translation>Írja a szó után a végződést, majd nyomja meg az Enter billentyűt!</translation>
    </message>
    <message>
        <source>: Review</source>
        <extracomment>The drill window&apos;s caption during a Review run, after the program&apos;s name and the lesson.</extracomment>
        <translation>: ismétlés</translation>
    </message>
</context>
<context>
    <name>ExerciseWindow</name>
    <message>
        <source>Go to exercise:</source>
        <translation>Másik feladat:</translation>
    </message>
    <message>
        <source>Answer</source>
        <extracomment>The box the learner types the answer into.</extracomment>
        <translation>Válasz</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>Beállítás&amp;ok</translation>
    </message>
    <message>
        <source>On&amp;Top</source>
        <extracomment>The item that keeps the window above all others.</extracomment>
        <translation>Mindig &amp;legfelül</translation>
    </message>
    <message>
        <source>&amp;Speak</source>
        <translation>&amp;Felolvasás</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Indítás</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Súgó</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Vissza</translation>
    </message>
    <message>
        <source>So&amp;lution</source>
        <translation>&amp;Megoldás</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Tovább</translation>
    </message>
    <message>
        <source>&amp;Plus</source>
        <translation>&amp;Plusz</translation>
    </message>
    <message>
        <source>Cha&amp;r</source>
        <translation>B&amp;etűk</translation>
    </message>
    <message>
        <source>Re&amp;start</source>
        <translation>Újra&amp;indítás</translation>
    </message>
    <message>
        <source>&amp;Listen</source>
        <extracomment>Ctrl+L: says the Hungarian on display.</extracomment>
        <translation>&amp;Meghallgatás</translation>
    </message>
</context>
<context>
    <name>InfinitiveMistakes</name>
    <message>
        <source>%1 → irregular: %2</source>
        <extracomment>The infinitive of a verb that the rule does not make: %1 is the verb, such as &quot;eszik&quot;, %2 its infinitive, such as &quot;enni&quot;.</extracomment>
        <translation>%1 → rendhagyó: %2</translation>
    </message>
    <message>
        <source>%1 is an -ik verb: leave out the -ik before -ni.</source>
        <extracomment>%1 is a Hungarian verb ending in -ik, such as &quot;dolgozik&quot;.</extracomment>
        <translation>%1 ikes ige: a -ni előtt hagyja el az -ik-et.</translation>
    </message>
    <message>
        <source>After the stem %1 the ending is just -ni, with no vowel before it.</source>
        <extracomment>%1 is the stem of a Hungarian verb, such as &quot;főz&quot; or &quot;dolgoz&quot;.</extracomment>
        <translation>A tő (%1) után a végződés egyszerűen -ni, előtte nincs magánhangzó.</translation>
    </message>
    <message>
        <source>The stem %1 ends in -ít, so a vowel comes before -ni: %2.</source>
        <extracomment>%1 is the stem of a Hungarian verb, such as &quot;tanít&quot;; %2 the ending, such as &quot;-ani&quot;.</extracomment>
        <translation>A tő (%1) -ít-re végződik, ezért a -ni előtt magánhangzó áll: %2.</translation>
    </message>
    <message>
        <source>The stem %1 ends in two consonants, so a vowel comes before -ni: %2.</source>
        <extracomment>%1 is the stem of a Hungarian verb, such as &quot;küld&quot;; %2 the ending, such as &quot;-eni&quot;.</extracomment>
        <translation>A tő (%1) két mássalhangzóra végződik, ezért a -ni előtt magánhangzó áll: %2.</translation>
    </message>
    <message>
        <source>The stem %1 has a back vowel (a, o, u), so the vowel before -ni is a.</source>
        <extracomment>%1 is the stem of a Hungarian verb, such as &quot;tanít&quot;.</extracomment>
        <translation>A tőben (%1) mély magánhangzó van (a, o, u), ezért a -ni előtti magánhangzó a.</translation>
    </message>
    <message>
        <source>The stem %1 has front vowels alone, so the vowel before -ni is e.</source>
        <extracomment>%1 is the stem of a Hungarian verb, such as &quot;segít&quot;.</extracomment>
        <translation>A tő (%1) magas hangrendű, ezért a -ni előtti magánhangzó e.</translation>
    </message>
    <message>
        <source>The stem %1 takes %2, with a vowel before -ni.</source>
        <extracomment>%1 is the stem of a Hungarian verb; %2 its ending, such as &quot;-eni&quot;.</extracomment>
        <translation>A tő (%1) után a végződés %2, a -ni előtt magánhangzóval.</translation>
    </message>
    <message>
        <source>%1 is irregular: its infinitive comes from its other stem, %2.</source>
        <extracomment>%1 is a Hungarian verb, &quot;van&quot;; %2 its other stem, &quot;lesz&quot;.</extracomment>
        <translation>%1 rendhagyó: a főnévi igeneve a másik tövéből (%2) képződik.</translation>
    </message>
    <message>
        <source>%1 is irregular: before -ni its stem gets back the vowel it lost.</source>
        <extracomment>%1 is a Hungarian verb, such as &quot;dohányzik&quot;.</extracomment>
        <translation>%1 rendhagyó: a -ni előtt a tő visszakapja a kiesett magánhangzóját.</translation>
    </message>
    <message>
        <source>%1 is irregular: its infinitive is not made by the rule, and the %2 of its stem changes.</source>
        <extracomment>%1 is a Hungarian verb, such as &quot;eszik&quot;; %2 the letters of its stem that change, such as &quot;sz&quot;.</extracomment>
        <translation>%1 rendhagyó: a főnévi igeneve nem a szabály szerint képződik, és a tő végén álló %2 megváltozik.</translation>
    </message>
    <message>
        <source>%1 is irregular: its infinitive is not made by the rule.</source>
        <extracomment>%1 is a Hungarian verb.</extracomment>
        <translation>%1 rendhagyó: a főnévi igeneve nem a szabály szerint képződik.</translation>
    </message>
    <message>
        <source>That is the infinitive of %1, another verb.</source>
        <extracomment>%1 is another Hungarian verb, such as &quot;iszik&quot;, whose infinitive the learner typed.</extracomment>
        <translation>Ez egy másik ige (%1) főnévi igeneve.</translation>
    </message>
    <message>
        <source>The infinitive of %1 has a double n: nn.</source>
        <extracomment>%1 is a Hungarian verb, such as &quot;megy&quot;.</extracomment>
        <translation>Ennek az igének (%1) a főnévi igenevében kettős n van: nn.</translation>
    </message>
    <message>
        <source>The stem %1 ends in n, and -ni follows it: nn.</source>
        <extracomment>%1 is the stem of a Hungarian verb ending in n, such as &quot;jön&quot;.</extracomment>
        <translation>A tő (%1) n-re végződik, és ezt követi a -ni: nn.</translation>
    </message>
    <message>
        <source>I</source>
        <extracomment>Who a present-tense form is for: &quot;That is the present tense of olvas for I.&quot;</extracomment>
        <translation>egyes szám 1. személyű (én)</translation>
    </message>
    <message>
        <source>you</source>
        <translation>egyes szám 2. személyű (te)</translation>
    </message>
    <message>
        <source>he or she</source>
        <translation>egyes szám 3. személyű (ő)</translation>
    </message>
    <message>
        <source>we</source>
        <translation>többes szám 1. személyű (mi)</translation>
    </message>
    <message>
        <source>you (plural)</source>
        <translation>többes szám 2. személyű (ti)</translation>
    </message>
    <message>
        <source>they</source>
        <translation>többes szám 3. személyű (ők)</translation>
    </message>
    <message>
        <source>That is the past tense of %1 (he or she did). The infinitive is asked: it has no person and ends in -ni.</source>
        <extracomment>%1 is a Hungarian verb, such as &quot;tanul&quot;.</extracomment>
        <translation>Ez az ige (%1) múlt idejű, egyes szám 3. személyű (ő) alakja. A feladat a főnévi igenevet kéri: ennek nincs személye, és -ni a végződése.</translation>
    </message>
    <message>
        <source>That is the present tense of %1 for %2. The infinitive is asked: it has no person and ends in -ni.</source>
        <extracomment>%1 is a Hungarian verb, such as &quot;olvas&quot;; %2 a person, such as &quot;you&quot;.</extracomment>
        <translation>Ez az ige (%1) jelen idejű, %2 alakja. A feladat a főnévi igenevet kéri: ennek nincs személye, és -ni a végződése.</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>(3rd person singular)</source>
        <extracomment>Under exercise 1c: the possessive of &quot;his, her&quot;.</extracomment>
        <translation>(egyes szám 3. személy)</translation>
    </message>
    <message>
        <source>(Singular)</source>
        <extracomment>Under exercise 1a-c: all three persons of the singular, drawn at random.</extracomment>
        <translation>(egyes szám)</translation>
    </message>
    <message>
        <source>Rewrite the text. Use the modal &quot;akar&quot;.</source>
        <extracomment>Beside exercise 4; &quot;akar&quot; is the Hungarian verb (want), never translated.</extracomment>
        <translation>Írja át a szöveget az „akar” igével!</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Súgó</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Névjegy...</translation>
    </message>
    <message>
        <source>Choose an exercise and click the icon</source>
        <translation>Kattintson a kívánt feladat ikonjára</translation>
    </message>
    <message>
        <source>&amp;End</source>
        <translation>&amp;Kilépés</translation>
    </message>
    <message>
        <source>(1st person singular)</source>
        <extracomment>Under exercise 1a: the possessive of &quot;my&quot;.</extracomment>
        <translation>(egyes szám 1. személy)</translation>
    </message>
    <message>
        <source>(2nd person singular)</source>
        <extracomment>Under exercise 1b: the possessive of &quot;your&quot;.</extracomment>
        <translation>(egyes szám 2. személy)</translation>
    </message>
    <message>
        <source>&amp;Progress</source>
        <translation>&amp;Haladás</translation>
    </message>
    <message numerus="yes">
        <source>&amp;Review (%n due)</source>
        <extracomment>The button that reviews the forms due today; %n is how many.</extracomment>
        <translation>
            <numerusform>&amp;Ismétlés (%n esedékes)</numerusform>
        </translation>
    </message>
    <message>
        <source>Review the forms due today, the longest due first.</source>
        <translation>A ma esedékes alakok ismétlése, a legrégebben esedékesekkel kezdve.</translation>
    </message>
    <message>
        <source>Nothing is due today. The next forms are due on %1.</source>
        <translation>Ma nincs esedékes alak. A következő alakok ekkor esedékesek: %1.</translation>
    </message>
    <message>
        <source>Nothing is due yet: the forms you answer in the exercises come back here on the day they are due.</source>
        <translation>Még nincs esedékes alak: a gyakorlatokban megválaszolt alakok azon a napon térnek vissza ide, amikor esedékessé válnak.</translation>
    </message>
</context>
<context>
    <name>MistakeKind</name>
    <message>
        <source>another person&apos;s form</source>
        <translation>másik személy alakja</translation>
    </message>
    <message>
        <source>the linking vowel</source>
        <translation>a kötőhang</translation>
    </message>
    <message>
        <source>the lengthened final vowel</source>
        <translation>a megnyúló szóvégi magánhangzó</translation>
    </message>
    <message>
        <source>the stem of its own</source>
        <translation>a szó saját töve</translation>
    </message>
    <message>
        <source>-ja/-je or -a/-e</source>
        <translation>-ja/-je vagy -a/-e</translation>
    </message>
    <message>
        <source>long vowels</source>
        <translation>hosszú magánhangzók</translation>
    </message>
    <message>
        <source>capitals</source>
        <translation>nagybetűk</translation>
    </message>
    <message>
        <source>-ik kept</source>
        <translation>megmaradt -ik</translation>
    </message>
    <message>
        <source>the vowel before -ni</source>
        <translation>a -ni előtti magánhangzó</translation>
    </message>
    <message>
        <source>irregular infinitives</source>
        <translation>rendhagyó főnévi igenevek</translation>
    </message>
    <message>
        <source>a conjugated form</source>
        <translation>ragozott alak</translation>
    </message>
    <message>
        <source>akar missing</source>
        <translation>hiányzó akar</translation>
    </message>
    <message>
        <source>the person of akar</source>
        <translation>az akar személye</translation>
    </message>
    <message>
        <source>the verb not in the infinitive</source>
        <translation>az ige nem főnévi igenév</translation>
    </message>
    <message>
        <source>the order of the words</source>
        <translation>a szórend</translation>
    </message>
    <message>
        <source>a word missing</source>
        <translation>hiányzó szó</translation>
    </message>
    <message>
        <source>a word too many</source>
        <translation>fölösleges szó</translation>
    </message>
    <message>
        <source>punctuation</source>
        <translation>írásjelek</translation>
    </message>
    <message>
        <source>another form of akar</source>
        <translation>az akar másik alakja</translation>
    </message>
    <message>
        <source>the place of the prefix</source>
        <translation>az igekötő helye</translation>
    </message>
    <message>
        <source>another verb</source>
        <translation>másik ige</translation>
    </message>
    <message>
        <source>words written as one</source>
        <translation>egybeírt szavak</translation>
    </message>
    <message>
        <source>a word of the phrase changed</source>
        <translation>a kifejezés megváltoztatott szava</translation>
    </message>
    <message>
        <source>a letter missing, too many or changed</source>
        <translation>hiányzó, fölösleges vagy elírt betű</translation>
    </message>
    <message>
        <source>the ending missing</source>
        <translation>hiányzó végződés</translation>
    </message>
    <message>
        <source>o/ö/ő and u/ü/ű</source>
        <translation>o/ö/ő és u/ü/ű</translation>
    </message>
    <message>
        <source>a letter too many</source>
        <translation>fölösleges betű</translation>
    </message>
    <message>
        <source>a letter missing</source>
        <translation>hiányzó betű</translation>
    </message>
    <message>
        <source>another verb&apos;s infinitive</source>
        <translation>másik ige főnévi igeneve</translation>
    </message>
</context>
<context>
    <name>NounMistakes</name>
    <message>
        <source>1st person (my)</source>
        <extracomment>The person of a possessive form, in the sentences that explain a mistake (&quot;That is the 2nd person (your).&quot;).</extracomment>
        <translation>egyes szám 1. személyű (az én ...)</translation>
    </message>
    <message>
        <source>2nd person (your)</source>
        <translation>egyes szám 2. személyű (a te ...)</translation>
    </message>
    <message>
        <source>3rd person (his, her)</source>
        <translation>egyes szám 3. személyű (az ő ...)</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <extracomment>Two endings or vowels that are both right, such as &quot;-ja or -je&quot;.</extracomment>
        <translation>%1 vagy %2</translation>
    </message>
    <message>
        <source>That is the %1. The %2 is asked.</source>
        <extracomment>%1 is the person of the form typed, %2 the person asked, such as &quot;2nd person (your)&quot; and &quot;1st person (my)&quot;.</extracomment>
        <translation>Ez az alak %1. A feladat %2 alakot kér.</translation>
    </message>
    <message>
        <source>%1 ends in a vowel, so %2 follows it directly, with no vowel between.</source>
        <extracomment>%1 is a Hungarian noun ending in a vowel, such as &quot;autó&quot;; %2 the ending, &quot;-m&quot; or &quot;-d&quot;.</extracomment>
        <translation>%1 magánhangzóra végződik, ezért a végződés (%2) közvetlenül követi, kötőhang nélkül.</translation>
    </message>
    <message>
        <source>%1 is one of the words that take a, not o, between the stem and %2.</source>
        <extracomment>%1 is a Hungarian noun, such as &quot;ház&quot;; %2 the ending, &quot;-m&quot; or &quot;-d&quot;.</extracomment>
        <translation>%1 azok közé a szavak közé tartozik, amelyeknél a tő és a végződés (%2) között a áll, nem o.</translation>
    </message>
    <message>
        <source>%1 has back vowels (a, o, u), so the vowel between the stem and %2 is o.</source>
        <extracomment>%1 is a Hungarian noun, such as &quot;ablak&quot;; %2 the ending, &quot;-m&quot; or &quot;-d&quot;.</extracomment>
        <translation>%1 mély hangrendű (a, o, u), ezért a tő és a végződés (%2) között o áll.</translation>
    </message>
    <message>
        <source>The vowels of %1 are front vowels and the last of them is unrounded (e, é, i, í), so the vowel between the stem and %2 is e.</source>
        <extracomment>%1 is a Hungarian noun, such as &quot;kert&quot;; %2 the ending, &quot;-m&quot; or &quot;-d&quot;.</extracomment>
        <translation>%1 magas hangrendű szó, és az utolsó magánhangzója ajakréses (e, é, i, í), ezért a tő és a végződés (%2) között e áll.</translation>
    </message>
    <message>
        <source>The vowels of %1 are front vowels and the last of them is rounded (ö, ő, ü, ű), so the vowel between the stem and %2 is ö.</source>
        <extracomment>%1 is a Hungarian noun, such as &quot;tükör&quot;; %2 the ending, &quot;-m&quot; or &quot;-d&quot;.</extracomment>
        <translation>%1 magas hangrendű szó, és az utolsó magánhangzója ajakkerekítéses (ö, ő, ü, ű), ezért a tő és a végződés (%2) között ö áll.</translation>
    </message>
    <message>
        <source>%1 is one of the words that take e, not ö, between the stem and %2.</source>
        <extracomment>%1 is a Hungarian noun whose last vowel is rounded but which takes e all the same, such as &quot;fül&quot;; %2 the ending.</extracomment>
        <translation>%1 azok közé a szavak közé tartozik, amelyeknél a tő és a végződés (%2) között e áll, nem ö.</translation>
    </message>
    <message>
        <source>%1 takes %2 between the stem and %3.</source>
        <extracomment>%1 is a Hungarian noun; %2 its linking vowel (or two, &quot;o or e&quot;); %3 the ending, &quot;-m&quot; or &quot;-d&quot;.</extracomment>
        <translation>%1: a tő és a végződés (%3) között %2 áll.</translation>
    </message>
    <message>
        <source>%1 has a stem of its own before an ending: the %2 of its last syllable drops out.</source>
        <extracomment>%1 is a Hungarian noun, such as &quot;gyomor&quot;; %2 the vowel that drops out, such as &quot;o&quot;.</extracomment>
        <translation>%1 végződés előtt saját tövet kap: az utolsó szótag magánhangzója (%2) kiesik.</translation>
    </message>
    <message>
        <source>%1 has a stem of its own before an ending: its long %2 becomes short %3.</source>
        <extracomment>%1 is a Hungarian noun, such as &quot;kanál&quot;; %2 its long vowel, such as &quot;á&quot;; %3 the short vowel, such as &quot;a&quot;.</extracomment>
        <translation>%1 végződés előtt saját tövet kap: a hosszú %2 rövid %3 lesz.</translation>
    </message>
    <message>
        <source>In the 3rd person (his, her) %1 keeps the stem of its dictionary form; only the 1st and 2nd person change it.</source>
        <extracomment>%1 is a Hungarian noun, such as &quot;híd&quot;.</extracomment>
        <translation>Harmadik személyben (az ő ...) %1 megtartja a szótári alak tövét; csak első és második személyben változik meg.</translation>
    </message>
    <message>
        <source>%1 has a stem of its own in the 1st and 2nd person (my, your): its long %2 becomes short %3.</source>
        <extracomment>%1 is a Hungarian noun, such as &quot;híd&quot;; %2 its long vowel, such as &quot;í&quot;; %3 the short vowel, such as &quot;i&quot;.</extracomment>
        <translation>%1 első és második személyben (az én ..., a te ...) saját tövet kap: a hosszú %2 rövid %3 lesz.</translation>
    </message>
    <message>
        <source>%1 has that stem only in the 3rd person (his, her).</source>
        <extracomment>%1 is a Hungarian noun, such as &quot;ajtó&quot;.</extracomment>
        <translation>Ezt a tövet %1 csak harmadik személyben (az ő ...) kapja.</translation>
    </message>
    <message>
        <source>In the 3rd person (his, her) %1 has a stem of its own: its last vowel, %2, drops out.</source>
        <extracomment>%1 is a Hungarian noun, such as &quot;anya&quot;; %2 its last vowel, &quot;a&quot;.</extracomment>
        <translation>Harmadik személyben (az ő ...) %1 saját tövet kap: az utolsó magánhangzója (%2) kiesik.</translation>
    </message>
    <message>
        <source>In the 3rd person (his, her) %1 has a stem of its own: its last vowel, %2, becomes %3.</source>
        <extracomment>%1 is a Hungarian noun, such as &quot;ajtó&quot;; %2 its last vowel, such as &quot;ó&quot;; %3 the vowel of the stem, such as &quot;a&quot;.</extracomment>
        <translation>Harmadik személyben (az ő ...) %1 saját tövet kap: az utolsó magánhangzójából (%2) %3 lesz.</translation>
    </message>
    <message>
        <source>%1 ends in %2, which becomes long before an ending: %3.</source>
        <extracomment>%1 is a Hungarian noun, such as &quot;alma&quot;; %2 its final vowel, such as &quot;a&quot;; %3 the long vowel, such as &quot;á&quot;.</extracomment>
        <translation>%1 végén %2 áll, amely végződés előtt megnyúlik: %3.</translation>
    </message>
    <message>
        <source>%1 ends in %2, which becomes long before -m and -d: %3.</source>
        <extracomment>%1 is a Hungarian noun, such as &quot;anya&quot;, whose 3rd person has a stem of its own; %2 its final vowel, &quot;a&quot;; %3 the long vowel, &quot;á&quot;.</extracomment>
        <translation>%1 végén %2 áll, amely az -m és a -d előtt megnyúlik: %3.</translation>
    </message>
    <message>
        <source>After a vowel the ending of the 3rd person (his, her) is always -ja or -je.</source>
        <translation>Magánhangzó után a harmadik személy (az ő ...) végződése mindig -ja vagy -je.</translation>
    </message>
    <message>
        <source>%1 takes %2 in the 3rd person (his, her), with j.</source>
        <extracomment>%1 is a Hungarian noun, such as &quot;bank&quot;; %2 its ending, such as &quot;-ja&quot; (or two, &quot;-ja or -je&quot;).</extracomment>
        <translation>%1 harmadik személyben (az ő ...) %2 végződést kap, j-vel.</translation>
    </message>
    <message>
        <source>%1 takes %2 in the 3rd person (his, her), without j.</source>
        <extracomment>%1 is a Hungarian noun, such as &quot;ablak&quot;; %2 its ending, such as &quot;-a&quot;.</extracomment>
        <translation>%1 harmadik személyben (az ő ...) %2 végződést kap, j nélkül.</translation>
    </message>
    <message>
        <source>%1 has back vowels (a, o, u), so the ending of the 3rd person (his, her) has a: %2.</source>
        <extracomment>%1 is a Hungarian noun, such as &quot;ablak&quot;; %2 its ending, such as &quot;-a&quot;.</extracomment>
        <translation>%1 mély hangrendű (a, o, u), ezért a harmadik személy (az ő ...) végződésében a áll: %2.</translation>
    </message>
    <message>
        <source>%1 has front vowels alone, so the ending of the 3rd person (his, her) has e: %2.</source>
        <extracomment>%1 is a Hungarian noun, such as &quot;kert&quot;; %2 its ending, such as &quot;-je&quot;.</extracomment>
        <translation>%1 magas hangrendű, ezért a harmadik személy (az ő ...) végződésében e áll: %2.</translation>
    </message>
    <message>
        <source>%1 takes %2 in the 3rd person (his, her).</source>
        <extracomment>%1 is a Hungarian noun, such as &quot;kávé&quot;; %2 its ending, such as &quot;-ja&quot; (or two, &quot;-ja or -a&quot;).</extracomment>
        <translation>%1 harmadik személyben (az ő ...) %2 végződést kap.</translation>
    </message>
    <message>
        <source>The ending of the %1 is missing: %2.</source>
        <extracomment>%1 is a person, such as &quot;1st person (my)&quot;; %2 its ending, such as &quot;-m&quot;.</extracomment>
        <translation>Hiányzik a végződés. A feladat %1 alakot kér, ennek végződése: %2.</translation>
    </message>
    <message>
        <source>That is the ending of the %1. The %2 is asked.</source>
        <extracomment>%1 is the person whose ending the form typed has, %2 the person asked, such as &quot;3rd person (his, her)&quot; and &quot;1st person (my)&quot;.</extracomment>
        <translation>Ez a végződés %1. A feladat %2 alakot kér.</translation>
    </message>
</context>
<context>
    <name>ProgressKeeper</name>
    <message>
        <source>&amp;Keep my progress</source>
        <translation>&amp;Haladásom megőrzése</translation>
    </message>
    <message>
        <source>&amp;Forget my progress…</source>
        <translation>Haladásom &amp;törlése…</translation>
    </message>
    <message>
        <source>Zimbo! Your progress</source>
        <translation>Zimbo! Az Ön haladása</translation>
    </message>
    <message>
        <source>Keep my progress (in the Options menu) is off: nothing is kept.</source>
        <translation>A Beállítások menü „Haladásom megőrzése” pontja ki van kapcsolva: a program semmit sem őriz meg.</translation>
    </message>
    <message>
        <source>Your progress is not kept this time: %1</source>
        <translation>A program most nem őrzi meg a haladását: %1</translation>
    </message>
    <message>
        <source>Your progress is not open yet.</source>
        <translation>Az Ön haladása még nincs megnyitva.</translation>
    </message>
    <message>
        <source>Forget every answer and every review date kept so far? This cannot be undone.</source>
        <translation>Törli az összes eddig megőrzött választ és ismétlési időpontot? Ez nem vonható vissza.</translation>
    </message>
    <message>
        <source>Your next review is due on %1.</source>
        <extracomment>After a Review run; %1 is a date.</extracomment>
        <translation>A következő ismétlés esedékessége: %1.</translation>
    </message>
    <message>
        <source>Nothing more is due: the forms you answer in the exercises come back here on the day they are due.</source>
        <translation>Nincs több esedékes alak: a gyakorlatokban megválaszolt alakok azon a napon térnek vissza ide, amikor esedékessé válnak.</translation>
    </message>
    <message>
        <source>Still due today: %1. Review asks them next.</source>
        <extracomment>After a Review run that left forms due today; %1 is how many.</extracomment>
        <translation>Ma még esedékes: %1. Az Ismétlés ezeket kérdezi legközelebb.</translation>
    </message>
</context>
<context>
    <name>ProgressStore</name>
    <message>
        <source>The progress file %1 is not a database.</source>
        <translation>A haladási fájl (%1) nem adatbázis.</translation>
    </message>
    <message>
        <source>The progress file %1 is damaged.</source>
        <translation>A haladási fájl (%1) megsérült.</translation>
    </message>
    <message>
        <source>The progress file %1 was written by a newer version of the program.</source>
        <translation>A haladási fájlt (%1) a program egy újabb változata írta.</translation>
    </message>
    <message>
        <source>The progress file %1 or its folder cannot be written.</source>
        <translation>A haladási fájl (%1) vagy a mappája nem írható.</translation>
    </message>
    <message>
        <source>The disk of the progress file %1 is full.</source>
        <translation>Megtelt a lemez, amelyen a haladási fájl (%1) van.</translation>
    </message>
    <message>
        <source>The progress file %1 is in use by another running copy of the program.</source>
        <translation>A haladási fájlt (%1) a program egy másik, futó példánya használja.</translation>
    </message>
    <message>
        <source>The progress file %1 cannot be opened: %2</source>
        <translation>A haladási fájl (%1) nem nyitható meg: %2</translation>
    </message>
    <message>
        <source>Qt&apos;s SQLite driver (QSQLITE) is not installed.</source>
        <translation>A Qt SQLite-illesztőprogramja (QSQLITE) nincs telepítve.</translation>
    </message>
    <message>
        <source>This session keeps no progress, and the file stays as it is.</source>
        <translation>Ebben a munkamenetben a program nem menti a haladást, a fájl pedig változatlan marad.</translation>
    </message>
</context>
<context>
    <name>ProgressWindow</name>
    <message>
        <source>Forms by exercise</source>
        <translation>Alakok feladatonként</translation>
    </message>
    <message>
        <source>Exercise</source>
        <translation>Feladat</translation>
    </message>
    <message>
        <source>Forms</source>
        <translation>Alakok</translation>
    </message>
    <message>
        <source>Seen</source>
        <translation>Gyakorolt</translation>
    </message>
    <message>
        <source>Learned</source>
        <translation>Megtanult</translation>
    </message>
    <message>
        <source>Due</source>
        <translation>Esedékes</translation>
    </message>
    <message>
        <source>Learned: remembered for three weeks or more. Due: to be reviewed today.</source>
        <translation>Megtanult: legalább három hétig emlékezetben marad. Esedékes: ma kell ismételni.</translation>
    </message>
    <message>
        <source>Your forms</source>
        <translation>Az Ön alakjai</translation>
    </message>
    <message numerus="yes">
        <source>Chart of the answers of the last %n days</source>
        <translation>
            <numerusform>Az elmúlt %n nap válaszainak diagramja</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Answers of the last %n days</source>
        <translation>
            <numerusform>Az elmúlt %n nap válaszai</numerusform>
        </translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Nap</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Válaszok</translation>
    </message>
    <message>
        <source>Right at the first try</source>
        <translation>Elsőre helyes</translation>
    </message>
    <message numerus="yes">
        <source>The last %n days</source>
        <translation>
            <numerusform>Az elmúlt %n nap</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Kinds of mistake of the last %n days</source>
        <translation>
            <numerusform>Az elmúlt %n nap hibatípusai</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Bezárás</translation>
    </message>
    <message>
        <source>Exercise %1</source>
        <translation>%1. feladat</translation>
    </message>
    <message>
        <source>The story&apos;s sentences have no review dates.</source>
        <translation>A történet mondatainak nincs ismétlési időpontjuk.</translation>
    </message>
    <message>
        <source>no review dates</source>
        <translation>nincs ismétlési időpont</translation>
    </message>
    <message>
        <source>Right at the first try (%)</source>
        <translation>Elsőre helyes (%)</translation>
    </message>
    <message>
        <source>M/d</source>
        <extracomment>The short form of a day under the chart&apos;s bars (Qt&apos;s date format).</extracomment>
        <translation>M. d.</translation>
    </message>
    <message numerus="yes">
        <source>No answers in the last %n days.</source>
        <translation>
            <numerusform>Az elmúlt %n napban nem volt válasz.</numerusform>
        </translation>
    </message>
    <message>
        <source>Answers: %1 on %2 of the last %3 days, %4 of them right at the first try. The same numbers are in the table beside.</source>
        <translation>Válaszok: %1, az elmúlt %3 napból %2 napon; ezek közül elsőre helyes: %4. Ugyanezek a számok a mellette lévő táblázatban is megtalálhatók.</translation>
    </message>
    <message numerus="yes">
        <source>No mistakes in the last %n days.</source>
        <translation>
            <numerusform>Az elmúlt %n napban nem volt hiba.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A kind of mistake and how often it was made: &quot;the linking vowel: 3&quot;.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>practise: %1</source>
        <extracomment>The button that reviews the forms where the kind of mistake was made.</extracomment>
        <translation>gyakorlás: %1</translation>
    </message>
    <message>
        <source>A Review run of the forms where it was made: %1</source>
        <translation>Azoknak az alakoknak az ismétlése, amelyekben ez a hiba előfordult: %1</translation>
    </message>
</context>
<context>
    <name>RewriteWindow</name>
    <message>
        <source>4. Rewrite the text. Use the modal verb &quot;akar&quot;.</source>
        <extracomment>The instruction of the rewrite window when the main menu opens it; &quot;akar&quot; is the Hungarian verb (want), never translated.</extracomment>
        <translation>4. Írja át a szöveget az „akar” igével!</translation>
    </message>
    <message>
        <source>4. Rewrite the text. Use the modal &quot;akar&quot;.</source>
        <extracomment>The instruction of the rewrite window when the drill window opens it.</extracomment>
        <translation>4. Írja át a szöveget az „akar” igével!</translation>
    </message>
    <message>
        <source>4.  Rewrite the text. Use the modal &quot;akar&quot;.</source>
        <extracomment>The instruction as the window is laid out; &quot;akar&quot; is the Hungarian verb (want), never translated.</extracomment>
        <translation>4.  Írja át a szöveget az „akar” igével!</translation>
    </message>
    <message>
        <source>Rewritten text</source>
        <translation>Átírt szöveg</translation>
    </message>
    <message>
        <source>Lead-in</source>
        <extracomment>The box with the words of the sentence before the phrase to rewrite.</extracomment>
        <translation>Mondatkezdet</translation>
    </message>
    <message>
        <source>Closing</source>
        <extracomment>The box with the words of the sentence after the phrase to rewrite.</extracomment>
        <translation>Mondatvég</translation>
    </message>
    <message>
        <source>First person</source>
        <extracomment>The picture shown while the story is rewritten in the first person (I).</extracomment>
        <translation>Első személy</translation>
    </message>
    <message>
        <source>If you want to practise with an extended variant of the selected exercise, click the &quot;Plus&quot; button.</source>
        <extracomment>&quot;Plus&quot; is the caption of the Plus button, without its access key.</extracomment>
        <translation>A feladat bővített változatához kattintson a „Plusz” gombra.</translation>
    </message>
    <message>
        <source>Rewrite with akar: %1</source>
        <extracomment>What the answer box asks for; &quot;akar&quot; is the Hungarian verb (want), never translated; %1 is the Hungarian phrase to rewrite.</extracomment>
        <translation>Írja át az akar igével: %1</translation>
    </message>
    <message>
        <source>Attention to capital letters!</source>
        <extracomment>The warning when the tidy-up gave the answer a capital letter.</extracomment>
        <translation>Figyeljen a nagybetűkre!</translation>
    </message>
    <message>
        <source>Also good Hungarian. The story says: %1</source>
        <extracomment>Another order of the words that is good Hungarian was accepted; %1 is the story&apos;s own phrase, in Hungarian.</extracomment>
        <translation>Ez is helyes magyarul. A történetben így áll: %1</translation>
    </message>
</context>
<context>
    <name>RunSummary</name>
    <message>
        <source>Right at the first try: %1 of %2.</source>
        <translation>Elsőre helyes: %1 (összesen %2).</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>One kind of mistake of the run and how often it was made, such as &quot;the linking vowel: 3&quot;.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Your mistakes: %1.</source>
        <extracomment>%1 is the list of the kinds of mistake with their counts.</extracomment>
        <translation>Az Ön hibái: %1.</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
</context>
<context>
    <name>SharedTexts</name>
    <message>
        <source>Sorry, it&apos;s wrong. Try again. Pay attention to the spelling too.</source>
        <translation>Sajnos ez nem jó. Próbálja újra! Figyeljen a helyesírásra is!</translation>
    </message>
    <message>
        <source>Click the &quot;Start&quot; button and put your solution in the gap. Then press the &quot;Enter&quot; key. Go on.</source>
        <extracomment>Help of the exercise windows, paragraph 1. &quot;Start&quot; is the caption of the Start button (without its access key), &quot;Enter&quot; the key of the keyboard.</extracomment>
        <translation>Kattintson az „Indítás” gombra, és írja be a megoldását az üres helyre. Ezután nyomja meg az Enter billentyűt, és folytassa a következővel.</translation>
    </message>
    <message>
        <source>If you want to see how to type the special Hungarian characters (á, é etc.) on an English keyboard, click the &quot;Char&quot; button. If you want that information to disappear, click again.</source>
        <translation>Ha látni szeretné, hogyan írhatja be a magyar ékezetes betűket (á, é stb.) angol billentyűzeten, kattintson a „Betűk” gombra. Ha el szeretné tüntetni ezt az információt, kattintson rá újra.</translation>
    </message>
    <message>
        <source>While &quot;Speak&quot; in the Options menu is ticked, each right answer is said aloud, and Ctrl+L (&quot;Listen&quot;) says the word or phrase on display.</source>
        <translation>Amíg a Beállítások menüben a „Felolvasás” be van jelölve, a program minden helyes választ felolvas, a Ctrl+L („Meghallgatás”) pedig kimondja a látható szót vagy kifejezést.</translation>
    </message>
    <message>
        <source>The correct solution is: </source>
        <extracomment>Put before the expected answer in the Solution box; the answer follows at once.</extracomment>
        <translation>A helyes megoldás: </translation>
    </message>
    <message>
        <source>There is no solution to show yet. Click the &quot;%1&quot; button first.</source>
        <extracomment>%1: the caption of the Start button (&quot;Start&quot; or &quot;Restart&quot;), as shown.</extracomment>
        <translation>Még nincs megjeleníthető megoldás. Először kattintson az „%1” gombra.</translation>
    </message>
    <message>
        <source>The exercise has been accomplished. If you want to restart it, click the &quot;Restart&quot; button.</source>
        <extracomment>&quot;Restart&quot; is the caption the Start button has now, without its access key.</extracomment>
        <translation>A feladatot elvégezte. Ha újra szeretné kezdeni, kattintson az „Újraindítás” gombra.</translation>
    </message>
    <message>
        <source>Put in the infinitive of the verb.</source>
        <translation>Írja be az ige főnévi igenevét!</translation>
    </message>
    <message>
        <source>Put in the correct possessive suffixes.</source>
        <translation>Írja be a helyes birtokos személyjeleket!</translation>
    </message>
    <message>
        <source>Write the infinitive of the verbs.</source>
        <translation>Írja be az igék főnévi igenevét!</translation>
    </message>
    <message>
        <source>4. Rewrite the text. Use the modal &quot;akar&quot; </source>
        <extracomment>The instruction of exercise 4 in the rewrite window; &quot;akar&quot; is the Hungarian verb (want), never translated.</extracomment>
        <translation>4. Írja át a szöveget az „akar” igével! </translation>
    </message>
</context>
<context>
    <name>SpellingMistakes</name>
    <message>
        <source>Here the word has %1, not %2: in Hungarian they are different letters.</source>
        <extracomment>%1 is the right Hungarian letter, %2 the one the learner typed, such as &quot;ú&quot; and &quot;u&quot;.</extracomment>
        <translation>Itt a szóban %1 áll, nem %2: a magyarban ezek különböző betűk.</translation>
    </message>
    <message>
        <source>Here the word has %1, not %2, and %3, not %4: in Hungarian they are different letters.</source>
        <extracomment>%1 and %3 are the right Hungarian letters, %2 and %4 the ones the learner typed, such as &quot;ü&quot;, &quot;u&quot;, &quot;ö&quot;, &quot;o&quot;.</extracomment>
        <translation>Itt a szóban %1 áll, nem %2, és %3, nem %4: a magyarban ezek különböző betűk.</translation>
    </message>
    <message>
        <source>One letter too many here: %1.</source>
        <extracomment>%1 is the letter typed once too often, such as &quot;k&quot;.</extracomment>
        <translation>Itt egy fölösleges betű áll: %1.</translation>
    </message>
    <message>
        <source>A letter is missing here.</source>
        <translation>Itt hiányzik egy betű.</translation>
    </message>
    <message>
        <source>The word is written in capitals: write it in small letters.</source>
        <translation>A szó csupa nagybetűvel van írva: írja kisbetűvel.</translation>
    </message>
    <message>
        <source>The word has no capital letter here: write %1 as a small letter.</source>
        <extracomment>%1 is the capital letter the learner typed, such as &quot;A&quot;.</extracomment>
        <translation>A szóban itt nincs nagybetű: %1 helyett írjon kisbetűt.</translation>
    </message>
    <message>
        <source>Write %1 as a capital letter here.</source>
        <extracomment>%1 is the small letter the learner typed, such as &quot;t&quot;.</extracomment>
        <translation>Itt %1 helyett nagybetűt írjon.</translation>
    </message>
</context>
<context>
    <name>StoryFeedback</name>
    <message>
        <source>I (1st person)</source>
        <translation>egyes szám 1. személyű (én)</translation>
    </message>
    <message>
        <source>you (2nd person)</source>
        <translation>egyes szám 2. személyű (te)</translation>
    </message>
    <message>
        <source>he or she (3rd person)</source>
        <translation>egyes szám 3. személyű (ő)</translation>
    </message>
    <message>
        <source>we (1st person plural)</source>
        <translation>többes szám 1. személyű (mi)</translation>
    </message>
    <message>
        <source>you (2nd person plural)</source>
        <translation>többes szám 2. személyű (ti)</translation>
    </message>
    <message>
        <source>they (3rd person plural)</source>
        <translation>többes szám 3. személyű (ők)</translation>
    </message>
    <message>
        <source>A form of akar (want) is missing: the story is rewritten with akar and the verb in the infinitive.</source>
        <translation>Hiányzik az akar egy alakja: a történetet az akar igével és a főnévi igenévvel kell átírni.</translation>
    </message>
    <message>
        <source>After akar the verb stands in the infinitive, with -ni: “%1” is not the infinitive.</source>
        <translation>Az akar után az ige főnévi igenévi alakban áll, -ni végződéssel: „%1” nem főnévi igenév.</translation>
    </message>
    <message>
        <source>“%1” stands already before the gap: type only the rewritten phrase.</source>
        <translation>„%1” már ott áll az üres hely előtt: csak az átírt kifejezést írja be.</translation>
    </message>
    <message>
        <source>“%1” is already in the closing after the gap: type only the rewritten phrase.</source>
        <translation>„%1” már benne van az üres hely utáni mondatvégben: csak az átírt kifejezést írja be.</translation>
    </message>
    <message>
        <source>The verb is missing here: akar goes with the verb of the phrase in the infinitive, with -ni.</source>
        <translation>Itt hiányzik az ige: az akar mellé a kifejezés igéje kerül főnévi igenévi alakban, -ni végződéssel.</translation>
    </message>
    <message>
        <source>“%1” from the phrase is missing here.</source>
        <translation>Itt hiányzik a kifejezésből: „%1”.</translation>
    </message>
    <message>
        <source>“%1” of “%2” is missing here: before akar, it stands on its own.</source>
        <translation>Itt hiányzik az igekötő: „%1” (ebből: „%2”). Az akar előtt külön áll.</translation>
    </message>
    <message>
        <source>A word is missing here.</source>
        <translation>Itt hiányzik egy szó.</translation>
    </message>
    <message>
        <source>“%1” is a word too many: the rewritten phrase has no such word.</source>
        <translation>„%1” fölösleges szó: az átírt kifejezésben nincs ilyen szó.</translation>
    </message>
    <message>
        <source>“%1”: these words are too many; the rewritten phrase has no such words.</source>
        <translation>„%1”: ezek a szavak fölöslegesek; az átírt kifejezésben nincsenek ilyen szavak.</translation>
    </message>
    <message>
        <source>The closing after the gap gives the sentence its punctuation: leave out the “%1”.</source>
        <translation>Az írásjel már ott áll az üres hely utáni mondatvégben, ezért hagyja el a „%1” jelet.</translation>
    </message>
    <message>
        <source>“%1” is the past tense of akar (“wanted”); the story asks for its present form for %2.</source>
        <translation>„%1” az akar múlt idejű alakja; a történet a jelen idejű, %2 alakot kéri.</translation>
    </message>
    <message>
        <source>“%1” is the conditional of akar (“would like”); the story asks for its present form for %2.</source>
        <translation>„%1” az akar feltételes módú alakja; a történet a kijelentő módú, jelen idejű, %2 alakot kéri.</translation>
    </message>
    <message>
        <source>“%1” is the infinitive of akar itself; the story asks for its present form for %2.</source>
        <translation>„%1” magának az akar igének a főnévi igeneve; a történet a jelen idejű, %2 alakot kéri.</translation>
    </message>
    <message>
        <source>“%1” is “%2” with a letter missing.</source>
        <translation>„%1”: ebből a szóból hiányzik egy betű, helyesen: „%2”.</translation>
    </message>
    <message>
        <source>“%1” is “%2” with a letter too many.</source>
        <translation>„%1”: ebben a szóban van egy fölösleges betű, helyesen: „%2”.</translation>
    </message>
    <message>
        <source>“%1” is “%2” with one letter changed.</source>
        <translation>„%1”: ebben a szóban egy betű eltér, helyesen: „%2”.</translation>
    </message>
    <message>
        <source>“%1” is two words written as one: “%2” and “%3” stand apart.</source>
        <extracomment>%1 the word typed, %2 and %3 the two words it joins.</extracomment>
        <translation>„%1”: itt két szó van egybeírva; „%2” és „%3” külön áll.</translation>
    </message>
    <message>
        <source>“%1” is the form of akar for %2, but the verb of the phrase, “%3”, is the form for %4: akar takes the person of the phrase&apos;s verb.</source>
        <extracomment>%1 the form of akar typed, %2 and %4 persons such as &quot;I (1st person)&quot;, %3 the verb as the phrase shows it. akar is Hungarian and never translated.</extracomment>
        <translation>„%1” az akar %2 alakja, a kifejezés igéje („%3”) viszont %4. Az akar a kifejezés igéjének személyében áll.</translation>
    </message>
    <message>
        <source>“%1” is the right form of akar; it comes first here.</source>
        <translation>„%1” az akar helyes alakja; itt az első helyen áll.</translation>
    </message>
    <message>
        <source>“%1” is the right form of akar; it comes right after “%2”.</source>
        <translation>„%1” az akar helyes alakja; közvetlenül „%2” után következik.</translation>
    </message>
    <message>
        <source>In a plain sentence the infinitive does not come before akar: the prefix “%1” stands before akar, and “%2” after it.</source>
        <extracomment>%1 the prefix (&quot;le&quot;), %2 the infinitive without it (&quot;menni&quot;); akar is Hungarian and never translated.</extracomment>
        <translation>Semleges mondatban a főnévi igenév nem áll az akar előtt: az igekötő („%1”) az akar elé kerül, „%2” pedig utána.</translation>
    </message>
    <message>
        <source>In a plain sentence the prefix “%1” stands on its own before akar, and the infinitive “%2” after it.</source>
        <translation>Semleges mondatban az igekötő („%1”) külön, az akar előtt áll, a főnévi igenév („%2”) pedig utána.</translation>
    </message>
    <message>
        <source>“%1” is the infinitive with a personal ending, as it stands after kell; after akar the infinitive takes no ending: it ends in -ni.</source>
        <translation>„%1” személyragos főnévi igenév, ahogy a kell után áll; az akar után a főnévi igenév nem kap személyragot: -ni a vége.</translation>
    </message>
    <message>
        <source>“%1” is the infinitive of %2, another verb; the verb of this phrase is “%3”.</source>
        <extracomment>%1 the infinitive typed, %2 its verb, %3 the verb of the phrase as the phrase shows it.</extracomment>
        <translation>„%1” egy másik ige főnévi igeneve (%2); ennek a kifejezésnek az igéje: „%3”.</translation>
    </message>
    <message>
        <source>“%1” is changed: the words of the phrase other than its verb stay as the phrase has them, here “%2”.</source>
        <extracomment>%1 the word typed, %2 the word of the phrase it stands for.</extracomment>
        <translation>„%1” megváltozott: a kifejezés szavai az igén kívül változatlanok maradnak, itt: „%2”.</translation>
    </message>
    <message>
        <source>“%1” is typed twice: the phrase has it once.</source>
        <translation>„%1” kétszer szerepel: a kifejezésben csak egyszer fordul elő.</translation>
    </message>
    <message>
        <source>“%1”: these words are typed twice; the phrase has each of them once.</source>
        <translation>„%1”: ezek a szavak kétszer szerepelnek; a kifejezésben mindegyik csak egyszer fordul elő.</translation>
    </message>
    <message>
        <source>The words are right, but the story asks for them in its own order; another order can be good Hungarian too. Look at “%1”.</source>
        <translation>A szavak jók, de a történet a saját szórendjét kéri; más szórend is lehet helyes magyarul. Nézze meg ezt a szót: „%1”.</translation>
    </message>
    <message>
        <source>The rewritten phrase has no “%1” in it: leave it out.</source>
        <translation>Az átírt kifejezésben nincs írásjel, ezért hagyja el a „%1” jelet.</translation>
    </message>
    <message>
        <source>“%1” is a definite form of akar, used with a definite object (as in “wants it”); the story asks for its present indefinite form for %2.</source>
        <translation>„%1” az akar határozott ragozású alakja, amely határozott tárggyal áll; a történet a jelen idejű, általános ragozású, %2 alakot kéri.</translation>
    </message>
</context>
<context>
    <name>TextBox</name>
    <message>
        <source>%1 selected.</source>
        <extracomment>What a screen reader says of the answer box after a wrong answer when it gets the focus back; %1 are the selected letters, which typing replaces. The box&apos;s own description follows.</extracomment>
        <translation>%1 kijelölve.</translation>
    </message>
</context>
<context>
    <name>Voice</name>
    <message>
        <source>No voice: this program was built without speech</source>
        <extracomment>Tooltip of the disabled Speak item in a program built without its speech engine.</extracomment>
        <translation>Nincs hang: a program beszédkimenet nélkül készült</translation>
    </message>
    <message>
        <source>No Hungarian voice: install %1</source>
        <extracomment>Tooltip of the disabled Speak item; %1 is the name of a Debian package (speech-dispatcher-espeak-ng, ...), never translated.</extracomment>
        <translation>Nincs magyar hang: telepítse a %1 csomagot</translation>
    </message>
    <message>
        <source>No Hungarian voice: the speech server lists none</source>
        <extracomment>Tooltip of the disabled Speak item: the speech server (the system&apos;s speech service) runs, but has no Hungarian voice among its voices.</extracomment>
        <translation>Nincs magyar hang: a beszédszerver nem kínál magyar hangot</translation>
    </message>
    <message>
        <source>No voice: the speech server did not start</source>
        <extracomment>Tooltip of the disabled Speak item when the speech server (the system&apos;s speech service) could not be started or reached.</extracomment>
        <translation>Nincs hang: a beszédszerver nem indult el</translation>
    </message>
    <message>
        <source>No voice: the speech server does not answer</source>
        <extracomment>Tooltip of the disabled Speak item when the speech server (the system&apos;s speech service) does not answer.</extracomment>
        <translation>Nincs hang: a beszédszerver nem válaszol</translation>
    </message>
</context>
</TS>
