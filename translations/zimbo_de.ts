<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AboutWindow</name>
    <message>
        <source>a textbook of Hungarian for foreigners, Example Press, Budapest, 1990-1996</source>
        <extracomment>What the course book is: its kind, publisher, city and years, in parentheses after its title.</extracomment>
        <translation>ein Ungarisch-Lehrbuch für Ausländer, Example Press, Budapest, 1990-1996</translation>
    </message>
    <message>
        <source>The complete package, with further lessons, exercises and recordings, will be published step by step; news about it can be found at %1</source>
        <extracomment>The About window&apos;s information, paragraph 2; %1 is the web address.</extracomment>
        <translation>Das vollständige Paket mit weiteren Lektionen, Übungen und Tonaufnahmen erscheint nach und nach; Neuigkeiten dazu finden Sie unter %1</translation>
    </message>
    <message>
        <source>About Zimbo!</source>
        <translation>Über Zimbo!</translation>
    </message>
    <message>
        <source>Logo</source>
        <extracomment>The program&apos;s animated logo.</extracomment>
        <translation>Logo</translation>
    </message>
    <message>
        <source>(Magyar mint idegen nyelv     Hungarian as a foreign language)</source>
        <extracomment>The course&apos;s subtitle: Hungarian first, then the same in the interface&apos;s language. In Hungarian, the Hungarian alone.</extracomment>
        <translation>(Magyar mint idegen nyelv     Ungarisch als Fremdsprache)</translation>
    </message>
    <message>
        <source>On the basis of the book: %1</source>
        <extracomment>%1: the title of the course book.</extracomment>
        <translation>Nach dem Lehrbuch: %1</translation>
    </message>
    <message>
        <source>More information</source>
        <translation>Weitere Informationen</translation>
    </message>
    <message>
        <source>For more information click here:</source>
        <translation>Mehr erfahren, hier klicken:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>This program is the first (trial) version of a component of a complex multimedia software package which is being developed at the moment on the basis of %1&apos;s book: %2 (%3).</source>
        <extracomment>The About window&apos;s information, paragraph 1. %1: the authors of the course book, %2: its title, %3: what it is (its publisher, city and years).</extracomment>
        <translation>Dieses Programm ist die erste (Probe-)Version eines Bausteins für ein umfassendes Multimedia-Softwarepaket, das zurzeit auf der Grundlage des Buches %2 (%3) von %1 entwickelt wird.</translation>
    </message>
    <message>
        <source>If you have any remark or suggestion, or you just want to let us know you are using the program, please contact me:</source>
        <translation>Wenn Sie Anmerkungen oder Vorschläge haben oder uns einfach wissen lassen möchten, dass Sie das Programm benutzen, schreiben Sie uns bitte:</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>Joins the names of the course book&apos;s authors but the last: %1 the names before, %2 the next name (&quot;A. Szerző, B. Szerző&quot;).</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>Joins the last of the course book&apos;s authors to the names before it: %1 the names before, %2 the last name (&quot;A. Szerző and B. Szerző&quot;).</extracomment>
        <translation>%1 und %2</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Drills for lesson 9 of a Hungarian course book</source>
        <extracomment>The program&apos;s description in the help of its command line (zimbo --help).</extracomment>
        <translation>Übungen zur Lektion 9 eines Ungarisch-Lehrbuchs</translation>
    </message>
</context>
<context>
    <name>DrillWindow</name>
    <message>
        <source>1st person singular (my)</source>
        <extracomment>The person a noun item asks for: the possessive suffix of &quot;my&quot;.</extracomment>
        <translation>1. Person Singular (mein)</translation>
    </message>
    <message>
        <source>2nd person singular (your)</source>
        <extracomment>The person a noun item asks for: the possessive suffix of &quot;your&quot; (one person, familiar).</extracomment>
        <translation>2. Person Singular (dein)</translation>
    </message>
    <message>
        <source>3rd person singular (his, her)</source>
        <extracomment>The person a noun item asks for: the possessive suffix of &quot;his&quot; or &quot;her&quot; (Hungarian has one form for both).</extracomment>
        <translation>3. Person Singular (sein, ihr)</translation>
    </message>
    <message>
        <source>Right answers</source>
        <translation>Richtige Antworten</translation>
    </message>
    <message>
        <source> If you want to practise with an extended variant of this exercise, click the &quot;Plus&quot; button:</source>
        <extracomment>&quot;Plus&quot; is the caption of the Plus button, without its access key.</extracomment>
        <translation> Wenn Sie eine erweiterte Fassung dieser Übung machen möchten, klicken Sie auf „Plus“:</translation>
    </message>
    <message>
        <source>Person</source>
        <extracomment>The picture of the person a noun item asks for (exercise 1a-c).</extracomment>
        <translation>Person</translation>
    </message>
    <message>
        <source>Write the infinitive of %1</source>
        <extracomment>What the answer box asks for in exercise 2; %1 is the Hungarian verb.</extracomment>
        <translation>Schreiben Sie den Infinitiv von %1</translation>
    </message>
    <message>
        <source>Write the possessive form of %1, %2</source>
        <extracomment>What the answer box asks for in exercises 1a to 1a-c; %1 is the Hungarian noun, %2 the person, as in &quot;1st person singular (my)&quot;.</extracomment>
        <translation>Schreiben Sie die Possessivform von %1, %2</translation>
    </message>
    <message>
        <source>Change the verb into its infinitive, then press Enter.</source>
        <translation>Setzen Sie das Verb in den Infinitiv und drücken Sie dann die Eingabetaste.</translation>
    </message>
    <message>
        <source>Type the ending after the word, then press Enter.</source>
        <translation>Hängen Sie die Endung an das Wort an und drücken Sie dann die Eingabetaste.</translation>
    </message>
    <message>
        <source>: Review</source>
        <extracomment>The drill window&apos;s caption during a Review run, after the program&apos;s name and the lesson.</extracomment>
        <translation>: Wiederholung</translation>
    </message>
</context>
<context>
    <name>ExerciseWindow</name>
    <message>
        <source>Go to exercise:</source>
        <translation>Zur Übung:</translation>
    </message>
    <message>
        <source>Answer</source>
        <extracomment>The box the learner types the answer into.</extracomment>
        <translation>Antwort</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>On&amp;Top</source>
        <extracomment>The item that keeps the window above all others.</extracomment>
        <translation>&amp;Immer im Vordergrund</translation>
    </message>
    <message>
        <source>&amp;Speak</source>
        <translation>&amp;Vorlesen</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Start</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>So&amp;lution</source>
        <translation>&amp;Lösung</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Weiter</translation>
    </message>
    <message>
        <source>&amp;Plus</source>
        <translation>&amp;Plus</translation>
    </message>
    <message>
        <source>Cha&amp;r</source>
        <translation>&amp;Tasten</translation>
    </message>
    <message>
        <source>Re&amp;start</source>
        <translation>Neu&amp;start</translation>
    </message>
    <message>
        <source>&amp;Listen</source>
        <extracomment>Ctrl+L: says the Hungarian on display.</extracomment>
        <translation>&amp;Anhören</translation>
    </message>
</context>
<context>
    <name>InfinitiveMistakes</name>
    <message>
        <source>%1 → irregular: %2</source>
        <extracomment>The infinitive of a verb that the rule does not make: %1 is the verb, such as &quot;eszik&quot;, %2 its infinitive, such as &quot;enni&quot;.</extracomment>
        <translation>%1 → unregelmäßig: %2</translation>
    </message>
    <message>
        <source>%1 is an -ik verb: leave out the -ik before -ni.</source>
        <extracomment>%1 is a Hungarian verb ending in -ik, such as &quot;dolgozik&quot;.</extracomment>
        <translation>%1 ist ein -ik-Verb: Lassen Sie das -ik vor -ni weg.</translation>
    </message>
    <message>
        <source>After the stem %1 the ending is just -ni, with no vowel before it.</source>
        <extracomment>%1 is the stem of a Hungarian verb, such as &quot;főz&quot; or &quot;dolgoz&quot;.</extracomment>
        <translation>Nach dem Stamm %1 lautet die Endung nur -ni, ohne Vokal davor.</translation>
    </message>
    <message>
        <source>The stem %1 ends in -ít, so a vowel comes before -ni: %2.</source>
        <extracomment>%1 is the stem of a Hungarian verb, such as &quot;tanít&quot;; %2 the ending, such as &quot;-ani&quot;.</extracomment>
        <translation>Der Stamm %1 endet auf -ít, darum steht vor -ni ein Vokal: %2.</translation>
    </message>
    <message>
        <source>The stem %1 ends in two consonants, so a vowel comes before -ni: %2.</source>
        <extracomment>%1 is the stem of a Hungarian verb, such as &quot;küld&quot;; %2 the ending, such as &quot;-eni&quot;.</extracomment>
        <translation>Der Stamm %1 endet auf zwei Konsonanten, darum steht vor -ni ein Vokal: %2.</translation>
    </message>
    <message>
        <source>The stem %1 has a back vowel (a, o, u), so the vowel before -ni is a.</source>
        <extracomment>%1 is the stem of a Hungarian verb, such as &quot;tanít&quot;.</extracomment>
        <translation>Der Stamm %1 hat einen dunklen Vokal (a, o, u), darum ist der Vokal vor -ni ein a.</translation>
    </message>
    <message>
        <source>The stem %1 has front vowels alone, so the vowel before -ni is e.</source>
        <extracomment>%1 is the stem of a Hungarian verb, such as &quot;segít&quot;.</extracomment>
        <translation>Der Stamm %1 hat nur helle Vokale, darum ist der Vokal vor -ni ein e.</translation>
    </message>
    <message>
        <source>The stem %1 takes %2, with a vowel before -ni.</source>
        <extracomment>%1 is the stem of a Hungarian verb; %2 its ending, such as &quot;-eni&quot;.</extracomment>
        <translation>Nach dem Stamm %1 lautet die Endung %2, mit einem Vokal vor -ni.</translation>
    </message>
    <message>
        <source>%1 is irregular: its infinitive comes from its other stem, %2.</source>
        <extracomment>%1 is a Hungarian verb, &quot;van&quot;; %2 its other stem, &quot;lesz&quot;.</extracomment>
        <translation>%1 ist unregelmäßig: Sein Infinitiv wird von seinem anderen Stamm %2 gebildet.</translation>
    </message>
    <message>
        <source>%1 is irregular: before -ni its stem gets back the vowel it lost.</source>
        <extracomment>%1 is a Hungarian verb, such as &quot;dohányzik&quot;.</extracomment>
        <translation>%1 ist unregelmäßig: Vor -ni bekommt sein Stamm den Vokal zurück, den er verloren hat.</translation>
    </message>
    <message>
        <source>%1 is irregular: its infinitive is not made by the rule, and the %2 of its stem changes.</source>
        <extracomment>%1 is a Hungarian verb, such as &quot;eszik&quot;; %2 the letters of its stem that change, such as &quot;sz&quot;.</extracomment>
        <translation>%1 ist unregelmäßig: Sein Infinitiv folgt nicht der Regel, und das %2 seines Stamms ändert sich.</translation>
    </message>
    <message>
        <source>%1 is irregular: its infinitive is not made by the rule.</source>
        <extracomment>%1 is a Hungarian verb.</extracomment>
        <translation>%1 ist unregelmäßig: Sein Infinitiv folgt nicht der Regel.</translation>
    </message>
    <message>
        <source>That is the infinitive of %1, another verb.</source>
        <extracomment>%1 is another Hungarian verb, such as &quot;iszik&quot;, whose infinitive the learner typed.</extracomment>
        <translation>Das ist der Infinitiv von %1, einem anderen Verb.</translation>
    </message>
    <message>
        <source>The infinitive of %1 has a double n: nn.</source>
        <extracomment>%1 is a Hungarian verb, such as &quot;megy&quot;.</extracomment>
        <translation>Der Infinitiv von %1 hat ein doppeltes n: nn.</translation>
    </message>
    <message>
        <source>The stem %1 ends in n, and -ni follows it: nn.</source>
        <extracomment>%1 is the stem of a Hungarian verb ending in n, such as &quot;jön&quot;.</extracomment>
        <translation>Der Stamm %1 endet auf n, und -ni folgt darauf: nn.</translation>
    </message>
    <message>
        <source>I</source>
        <extracomment>Who a present-tense form is for: &quot;That is the present tense of olvas for I.&quot;</extracomment>
        <translation>„ich“</translation>
    </message>
    <message>
        <source>you</source>
        <translation>„du“</translation>
    </message>
    <message>
        <source>he or she</source>
        <translation>„er“ oder „sie“</translation>
    </message>
    <message>
        <source>we</source>
        <translation>„wir“</translation>
    </message>
    <message>
        <source>you (plural)</source>
        <translation>„ihr“</translation>
    </message>
    <message>
        <source>they</source>
        <translation>„sie“ (Plural)</translation>
    </message>
    <message>
        <source>That is the past tense of %1 (he or she did). The infinitive is asked: it has no person and ends in -ni.</source>
        <extracomment>%1 is a Hungarian verb, such as &quot;tanul&quot;.</extracomment>
        <translation>Das ist die Vergangenheitsform von %1 (für „er“ oder „sie“). Gefragt ist der Infinitiv: Er hat keine Person und endet auf -ni.</translation>
    </message>
    <message>
        <source>That is the present tense of %1 for %2. The infinitive is asked: it has no person and ends in -ni.</source>
        <extracomment>%1 is a Hungarian verb, such as &quot;olvas&quot;; %2 a person, such as &quot;you&quot;.</extracomment>
        <translation>Das ist die Präsensform von %1 für %2. Gefragt ist der Infinitiv: Er hat keine Person und endet auf -ni.</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>(3rd person singular)</source>
        <extracomment>Under exercise 1c: the possessive of &quot;his, her&quot;.</extracomment>
        <translation>(3. Person Singular)</translation>
    </message>
    <message>
        <source>(Singular)</source>
        <extracomment>Under exercise 1a-c: all three persons of the singular, drawn at random.</extracomment>
        <translation>(Singular)</translation>
    </message>
    <message>
        <source>Rewrite the text. Use the modal &quot;akar&quot;.</source>
        <extracomment>Beside exercise 4; &quot;akar&quot; is the Hungarian verb (want), never translated.</extracomment>
        <translation>Schreiben Sie den Text mit „akar“ um.</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Über...</translation>
    </message>
    <message>
        <source>Choose an exercise and click the icon</source>
        <translation>Klicken Sie auf das Symbol einer Übung</translation>
    </message>
    <message>
        <source>&amp;End</source>
        <translation>B&amp;eenden</translation>
    </message>
    <message>
        <source>(1st person singular)</source>
        <extracomment>Under exercise 1a: the possessive of &quot;my&quot;.</extracomment>
        <translation>(1. Person Singular)</translation>
    </message>
    <message>
        <source>(2nd person singular)</source>
        <extracomment>Under exercise 1b: the possessive of &quot;your&quot;.</extracomment>
        <translation>(2. Person Singular)</translation>
    </message>
    <message>
        <source>&amp;Progress</source>
        <translation>&amp;Fortschritt</translation>
    </message>
    <message numerus="yes">
        <source>&amp;Review (%n due)</source>
        <extracomment>The button that reviews the forms due today; %n is how many.</extracomment>
        <translation>
            <numerusform>&amp;Wiederholen (%n fällig)</numerusform>
            <numerusform>&amp;Wiederholen (%n fällig)</numerusform>
        </translation>
    </message>
    <message>
        <source>Review the forms due today, the longest due first.</source>
        <translation>Die heute fälligen Formen wiederholen, die am längsten fälligen zuerst.</translation>
    </message>
    <message>
        <source>Nothing is due today. The next forms are due on %1.</source>
        <translation>Heute ist nichts fällig. Die nächsten Formen sind am %1 fällig.</translation>
    </message>
    <message>
        <source>Nothing is due yet: the forms you answer in the exercises come back here on the day they are due.</source>
        <translation>Noch ist nichts fällig: Die Formen, die Sie in den Übungen beantworten, kommen an dem Tag hierher zurück, an dem sie fällig sind.</translation>
    </message>
</context>
<context>
    <name>MistakeKind</name>
    <message>
        <source>another person&apos;s form</source>
        <translation>die Form einer anderen Person</translation>
    </message>
    <message>
        <source>the linking vowel</source>
        <translation>der Bindevokal</translation>
    </message>
    <message>
        <source>the lengthened final vowel</source>
        <translation>der gelängte Endvokal</translation>
    </message>
    <message>
        <source>the stem of its own</source>
        <translation>der eigene Stamm</translation>
    </message>
    <message>
        <source>-ja/-je or -a/-e</source>
        <translation>-ja/-je oder -a/-e</translation>
    </message>
    <message>
        <source>long vowels</source>
        <translation>lange Vokale</translation>
    </message>
    <message>
        <source>capitals</source>
        <translation>Groß- und Kleinschreibung</translation>
    </message>
    <message>
        <source>-ik kept</source>
        <translation>-ik beibehalten</translation>
    </message>
    <message>
        <source>the vowel before -ni</source>
        <translation>der Vokal vor -ni</translation>
    </message>
    <message>
        <source>irregular infinitives</source>
        <translation>unregelmäßige Infinitive</translation>
    </message>
    <message>
        <source>a conjugated form</source>
        <translation>eine konjugierte Form</translation>
    </message>
    <message>
        <source>akar missing</source>
        <translation>akar fehlt</translation>
    </message>
    <message>
        <source>the person of akar</source>
        <translation>die Person von akar</translation>
    </message>
    <message>
        <source>the verb not in the infinitive</source>
        <translation>das Verb nicht im Infinitiv</translation>
    </message>
    <message>
        <source>the order of the words</source>
        <translation>die Wortstellung</translation>
    </message>
    <message>
        <source>a word missing</source>
        <translation>ein fehlendes Wort</translation>
    </message>
    <message>
        <source>a word too many</source>
        <translation>ein Wort zu viel</translation>
    </message>
    <message>
        <source>punctuation</source>
        <translation>Satzzeichen</translation>
    </message>
    <message>
        <source>another form of akar</source>
        <translation>eine andere Form von akar</translation>
    </message>
    <message>
        <source>the place of the prefix</source>
        <translation>die Stellung des Präfixes</translation>
    </message>
    <message>
        <source>another verb</source>
        <translation>ein anderes Verb</translation>
    </message>
    <message>
        <source>words written as one</source>
        <translation>zusammengeschriebene Wörter</translation>
    </message>
    <message>
        <source>a word of the phrase changed</source>
        <translation>ein verändertes Wort der Wendung</translation>
    </message>
    <message>
        <source>a letter missing, too many or changed</source>
        <translation>ein fehlender, überzähliger oder falscher Buchstabe</translation>
    </message>
    <message>
        <source>the ending missing</source>
        <translation>die fehlende Endung</translation>
    </message>
    <message>
        <source>o/ö/ő and u/ü/ű</source>
        <translation>o/ö/ő und u/ü/ű</translation>
    </message>
    <message>
        <source>a letter too many</source>
        <translation>ein Buchstabe zu viel</translation>
    </message>
    <message>
        <source>a letter missing</source>
        <translation>ein fehlender Buchstabe</translation>
    </message>
    <message>
        <source>another verb&apos;s infinitive</source>
        <translation>der Infinitiv eines anderen Verbs</translation>
    </message>
</context>
<context>
    <name>NounMistakes</name>
    <message>
        <source>1st person (my)</source>
        <extracomment>The person of a possessive form, in the sentences that explain a mistake (&quot;That is the 2nd person (your).&quot;).</extracomment>
        <translation>1. Person (mein)</translation>
    </message>
    <message>
        <source>2nd person (your)</source>
        <translation>2. Person (dein)</translation>
    </message>
    <message>
        <source>3rd person (his, her)</source>
        <translation>3. Person (sein, ihr)</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <extracomment>Two endings or vowels that are both right, such as &quot;-ja or -je&quot;.</extracomment>
        <translation>%1 oder %2</translation>
    </message>
    <message>
        <source>That is the %1. The %2 is asked.</source>
        <extracomment>%1 is the person of the form typed, %2 the person asked, such as &quot;2nd person (your)&quot; and &quot;1st person (my)&quot;.</extracomment>
        <translation>Das ist die %1. Gefragt ist die %2.</translation>
    </message>
    <message>
        <source>%1 ends in a vowel, so %2 follows it directly, with no vowel between.</source>
        <extracomment>%1 is a Hungarian noun ending in a vowel, such as &quot;autó&quot;; %2 the ending, &quot;-m&quot; or &quot;-d&quot;.</extracomment>
        <translation>%1 endet auf einen Vokal, darum folgt %2 direkt, ohne Vokal dazwischen.</translation>
    </message>
    <message>
        <source>%1 is one of the words that take a, not o, between the stem and %2.</source>
        <extracomment>%1 is a Hungarian noun, such as &quot;ház&quot;; %2 the ending, &quot;-m&quot; or &quot;-d&quot;.</extracomment>
        <translation>%1 gehört zu den Wörtern, die zwischen Stamm und %2 ein a haben, kein o.</translation>
    </message>
    <message>
        <source>%1 has back vowels (a, o, u), so the vowel between the stem and %2 is o.</source>
        <extracomment>%1 is a Hungarian noun, such as &quot;ablak&quot;; %2 the ending, &quot;-m&quot; or &quot;-d&quot;.</extracomment>
        <translation>%1 hat dunkle Vokale (a, o, u), darum ist der Vokal zwischen Stamm und %2 ein o.</translation>
    </message>
    <message>
        <source>The vowels of %1 are front vowels and the last of them is unrounded (e, é, i, í), so the vowel between the stem and %2 is e.</source>
        <extracomment>%1 is a Hungarian noun, such as &quot;kert&quot;; %2 the ending, &quot;-m&quot; or &quot;-d&quot;.</extracomment>
        <translation>%1 hat nur helle Vokale, und der letzte ist ungerundet (e, é, i, í), darum ist der Vokal zwischen Stamm und %2 ein e.</translation>
    </message>
    <message>
        <source>The vowels of %1 are front vowels and the last of them is rounded (ö, ő, ü, ű), so the vowel between the stem and %2 is ö.</source>
        <extracomment>%1 is a Hungarian noun, such as &quot;tükör&quot;; %2 the ending, &quot;-m&quot; or &quot;-d&quot;.</extracomment>
        <translation>%1 hat nur helle Vokale, und der letzte ist gerundet (ö, ő, ü, ű), darum ist der Vokal zwischen Stamm und %2 ein ö.</translation>
    </message>
    <message>
        <source>%1 is one of the words that take e, not ö, between the stem and %2.</source>
        <extracomment>%1 is a Hungarian noun whose last vowel is rounded but which takes e all the same, such as &quot;fül&quot;; %2 the ending.</extracomment>
        <translation>%1 gehört zu den Wörtern, die zwischen Stamm und %2 ein e haben, kein ö.</translation>
    </message>
    <message>
        <source>%1 takes %2 between the stem and %3.</source>
        <extracomment>%1 is a Hungarian noun; %2 its linking vowel (or two, &quot;o or e&quot;); %3 the ending, &quot;-m&quot; or &quot;-d&quot;.</extracomment>
        <translation>%1 hat zwischen Stamm und %3 ein %2.</translation>
    </message>
    <message>
        <source>%1 has a stem of its own before an ending: the %2 of its last syllable drops out.</source>
        <extracomment>%1 is a Hungarian noun, such as &quot;gyomor&quot;; %2 the vowel that drops out, such as &quot;o&quot;.</extracomment>
        <translation>%1 hat vor einer Endung einen eigenen Stamm: Das %2 der letzten Silbe fällt weg.</translation>
    </message>
    <message>
        <source>%1 has a stem of its own before an ending: its long %2 becomes short %3.</source>
        <extracomment>%1 is a Hungarian noun, such as &quot;kanál&quot;; %2 its long vowel, such as &quot;á&quot;; %3 the short vowel, such as &quot;a&quot;.</extracomment>
        <translation>%1 hat vor einer Endung einen eigenen Stamm: Sein langes %2 wird zum kurzen %3.</translation>
    </message>
    <message>
        <source>In the 3rd person (his, her) %1 keeps the stem of its dictionary form; only the 1st and 2nd person change it.</source>
        <extracomment>%1 is a Hungarian noun, such as &quot;híd&quot;.</extracomment>
        <translation>In der 3. Person (sein, ihr) behält %1 den Stamm der Wörterbuchform; nur die 1. und 2. Person ändern ihn.</translation>
    </message>
    <message>
        <source>%1 has a stem of its own in the 1st and 2nd person (my, your): its long %2 becomes short %3.</source>
        <extracomment>%1 is a Hungarian noun, such as &quot;híd&quot;; %2 its long vowel, such as &quot;í&quot;; %3 the short vowel, such as &quot;i&quot;.</extracomment>
        <translation>%1 hat in der 1. und 2. Person (mein, dein) einen eigenen Stamm: Sein langes %2 wird zum kurzen %3.</translation>
    </message>
    <message>
        <source>%1 has that stem only in the 3rd person (his, her).</source>
        <extracomment>%1 is a Hungarian noun, such as &quot;ajtó&quot;.</extracomment>
        <translation>Diesen Stamm hat %1 nur in der 3. Person (sein, ihr).</translation>
    </message>
    <message>
        <source>In the 3rd person (his, her) %1 has a stem of its own: its last vowel, %2, drops out.</source>
        <extracomment>%1 is a Hungarian noun, such as &quot;anya&quot;; %2 its last vowel, &quot;a&quot;.</extracomment>
        <translation>In der 3. Person (sein, ihr) hat %1 einen eigenen Stamm: Sein letzter Vokal, %2, fällt weg.</translation>
    </message>
    <message>
        <source>In the 3rd person (his, her) %1 has a stem of its own: its last vowel, %2, becomes %3.</source>
        <extracomment>%1 is a Hungarian noun, such as &quot;ajtó&quot;; %2 its last vowel, such as &quot;ó&quot;; %3 the vowel of the stem, such as &quot;a&quot;.</extracomment>
        <translation>In der 3. Person (sein, ihr) hat %1 einen eigenen Stamm: Sein letzter Vokal, %2, wird zu %3.</translation>
    </message>
    <message>
        <source>%1 ends in %2, which becomes long before an ending: %3.</source>
        <extracomment>%1 is a Hungarian noun, such as &quot;alma&quot;; %2 its final vowel, such as &quot;a&quot;; %3 the long vowel, such as &quot;á&quot;.</extracomment>
        <translation>%1 endet auf %2, das vor einer Endung lang wird: %3.</translation>
    </message>
    <message>
        <source>%1 ends in %2, which becomes long before -m and -d: %3.</source>
        <extracomment>%1 is a Hungarian noun, such as &quot;anya&quot;, whose 3rd person has a stem of its own; %2 its final vowel, &quot;a&quot;; %3 the long vowel, &quot;á&quot;.</extracomment>
        <translation>%1 endet auf %2, das vor -m und -d lang wird: %3.</translation>
    </message>
    <message>
        <source>After a vowel the ending of the 3rd person (his, her) is always -ja or -je.</source>
        <translation>Nach einem Vokal lautet die Endung der 3. Person (sein, ihr) immer -ja oder -je.</translation>
    </message>
    <message>
        <source>%1 takes %2 in the 3rd person (his, her), with j.</source>
        <extracomment>%1 is a Hungarian noun, such as &quot;bank&quot;; %2 its ending, such as &quot;-ja&quot; (or two, &quot;-ja or -je&quot;).</extracomment>
        <translation>%1 hat in der 3. Person (sein, ihr) die Endung %2, mit j.</translation>
    </message>
    <message>
        <source>%1 takes %2 in the 3rd person (his, her), without j.</source>
        <extracomment>%1 is a Hungarian noun, such as &quot;ablak&quot;; %2 its ending, such as &quot;-a&quot;.</extracomment>
        <translation>%1 hat in der 3. Person (sein, ihr) die Endung %2, ohne j.</translation>
    </message>
    <message>
        <source>%1 has back vowels (a, o, u), so the ending of the 3rd person (his, her) has a: %2.</source>
        <extracomment>%1 is a Hungarian noun, such as &quot;ablak&quot;; %2 its ending, such as &quot;-a&quot;.</extracomment>
        <translation>%1 hat dunkle Vokale (a, o, u), darum hat die Endung der 3. Person (sein, ihr) ein a: %2.</translation>
    </message>
    <message>
        <source>%1 has front vowels alone, so the ending of the 3rd person (his, her) has e: %2.</source>
        <extracomment>%1 is a Hungarian noun, such as &quot;kert&quot;; %2 its ending, such as &quot;-je&quot;.</extracomment>
        <translation>%1 hat nur helle Vokale, darum hat die Endung der 3. Person (sein, ihr) ein e: %2.</translation>
    </message>
    <message>
        <source>%1 takes %2 in the 3rd person (his, her).</source>
        <extracomment>%1 is a Hungarian noun, such as &quot;kávé&quot;; %2 its ending, such as &quot;-ja&quot; (or two, &quot;-ja or -a&quot;).</extracomment>
        <translation>%1 hat in der 3. Person (sein, ihr) die Endung %2.</translation>
    </message>
    <message>
        <source>The ending of the %1 is missing: %2.</source>
        <extracomment>%1 is a person, such as &quot;1st person (my)&quot;; %2 its ending, such as &quot;-m&quot;.</extracomment>
        <translation>Die Endung der %1 fehlt: %2.</translation>
    </message>
    <message>
        <source>That is the ending of the %1. The %2 is asked.</source>
        <extracomment>%1 is the person whose ending the form typed has, %2 the person asked, such as &quot;3rd person (his, her)&quot; and &quot;1st person (my)&quot;.</extracomment>
        <translation>Das ist die Endung der %1. Gefragt ist die %2.</translation>
    </message>
</context>
<context>
    <name>ProgressKeeper</name>
    <message>
        <source>&amp;Keep my progress</source>
        <translation>Fortschritt &amp;speichern</translation>
    </message>
    <message>
        <source>&amp;Forget my progress…</source>
        <translation>Fortschritt &amp;löschen…</translation>
    </message>
    <message>
        <source>Zimbo! Your progress</source>
        <translation>Zimbo! Ihr Fortschritt</translation>
    </message>
    <message>
        <source>Keep my progress (in the Options menu) is off: nothing is kept.</source>
        <translation>„Fortschritt speichern“ (im Menü Optionen) ist ausgeschaltet: Es wird nichts gespeichert.</translation>
    </message>
    <message>
        <source>Your progress is not kept this time: %1</source>
        <translation>Ihr Fortschritt wird diesmal nicht gespeichert: %1</translation>
    </message>
    <message>
        <source>Your progress is not open yet.</source>
        <translation>Die Fortschrittsdatei ist noch nicht geöffnet.</translation>
    </message>
    <message>
        <source>Forget every answer and every review date kept so far? This cannot be undone.</source>
        <translation>Alle bisher gespeicherten Antworten und Wiederholungstermine löschen? Das lässt sich nicht rückgängig machen.</translation>
    </message>
    <message>
        <source>Your next review is due on %1.</source>
        <extracomment>After a Review run; %1 is a date.</extracomment>
        <translation>Ihre nächste Wiederholung ist am %1 fällig.</translation>
    </message>
    <message>
        <source>Nothing more is due: the forms you answer in the exercises come back here on the day they are due.</source>
        <translation>Nichts weiter ist fällig: Die Formen, die Sie in den Übungen beantworten, kommen an dem Tag hierher zurück, an dem sie fällig sind.</translation>
    </message>
    <message>
        <source>Still due today: %1. Review asks them next.</source>
        <extracomment>After a Review run that left forms due today; %1 is how many.</extracomment>
        <translation>Heute noch fällig: %1. Wiederholen fragt sie als Nächstes.</translation>
    </message>
</context>
<context>
    <name>ProgressStore</name>
    <message>
        <source>The progress file %1 is not a database.</source>
        <translation>Die Fortschrittsdatei %1 ist keine Datenbank.</translation>
    </message>
    <message>
        <source>The progress file %1 is damaged.</source>
        <translation>Die Fortschrittsdatei %1 ist beschädigt.</translation>
    </message>
    <message>
        <source>The progress file %1 was written by a newer version of the program.</source>
        <translation>Die Fortschrittsdatei %1 wurde von einer neueren Version des Programms geschrieben.</translation>
    </message>
    <message>
        <source>The progress file %1 or its folder cannot be written.</source>
        <translation>In die Fortschrittsdatei %1 oder ihren Ordner kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>The disk of the progress file %1 is full.</source>
        <translation>Der Datenträger der Fortschrittsdatei %1 ist voll.</translation>
    </message>
    <message>
        <source>The progress file %1 is in use by another running copy of the program.</source>
        <translation>Die Fortschrittsdatei %1 wird von einer anderen laufenden Instanz des Programms verwendet.</translation>
    </message>
    <message>
        <source>The progress file %1 cannot be opened: %2</source>
        <translation>Die Fortschrittsdatei %1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>Qt&apos;s SQLite driver (QSQLITE) is not installed.</source>
        <translation>Der SQLite-Treiber von Qt (QSQLITE) ist nicht installiert.</translation>
    </message>
    <message>
        <source>This session keeps no progress, and the file stays as it is.</source>
        <translation>In dieser Sitzung wird kein Fortschritt gespeichert; die Datei bleibt, wie sie ist.</translation>
    </message>
</context>
<context>
    <name>ProgressWindow</name>
    <message>
        <source>Forms by exercise</source>
        <translation>Formen nach Übung</translation>
    </message>
    <message>
        <source>Exercise</source>
        <translation>Übung</translation>
    </message>
    <message>
        <source>Forms</source>
        <translation>Formen</translation>
    </message>
    <message>
        <source>Seen</source>
        <translation>Geübt</translation>
    </message>
    <message>
        <source>Learned</source>
        <translation>Gelernt</translation>
    </message>
    <message>
        <source>Due</source>
        <translation>Fällig</translation>
    </message>
    <message>
        <source>Learned: remembered for three weeks or more. Due: to be reviewed today.</source>
        <translation>Gelernt: für drei Wochen oder länger im Gedächtnis. Fällig: heute zu wiederholen.</translation>
    </message>
    <message>
        <source>Your forms</source>
        <translation>Ihre Formen</translation>
    </message>
    <message numerus="yes">
        <source>Chart of the answers of the last %n days</source>
        <translation>
            <numerusform>Diagramm der Antworten des letzten Tages</numerusform>
            <numerusform>Diagramm der Antworten der letzten %n Tage</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Answers of the last %n days</source>
        <translation>
            <numerusform>Antworten des letzten Tages</numerusform>
            <numerusform>Antworten der letzten %n Tage</numerusform>
        </translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Antworten</translation>
    </message>
    <message>
        <source>Right at the first try</source>
        <translation>Beim ersten Versuch richtig</translation>
    </message>
    <message numerus="yes">
        <source>The last %n days</source>
        <translation>
            <numerusform>Der letzte Tag</numerusform>
            <numerusform>Die letzten %n Tage</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Kinds of mistake of the last %n days</source>
        <translation>
            <numerusform>Fehlerarten des letzten Tages</numerusform>
            <numerusform>Fehlerarten der letzten %n Tage</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Exercise %1</source>
        <translation>Übung %1</translation>
    </message>
    <message>
        <source>The story&apos;s sentences have no review dates.</source>
        <translation>Die Sätze der Geschichte haben keine Wiederholungstermine.</translation>
    </message>
    <message>
        <source>no review dates</source>
        <translation>keine Wiederholungstermine</translation>
    </message>
    <message>
        <source>Right at the first try (%)</source>
        <translation>Beim ersten Versuch richtig (%)</translation>
    </message>
    <message>
        <source>M/d</source>
        <extracomment>The short form of a day under the chart&apos;s bars (Qt&apos;s date format).</extracomment>
        <translation>d.M.</translation>
    </message>
    <message numerus="yes">
        <source>No answers in the last %n days.</source>
        <translation>
            <numerusform>Keine Antworten am letzten Tag.</numerusform>
            <numerusform>Keine Antworten in den letzten %n Tagen.</numerusform>
        </translation>
    </message>
    <message>
        <source>Answers: %1 on %2 of the last %3 days, %4 of them right at the first try. The same numbers are in the table beside.</source>
        <translation>Antworten: %1 an %2 der letzten %3 Tage, davon %4 beim ersten Versuch richtig. Dieselben Zahlen stehen in der Tabelle daneben.</translation>
    </message>
    <message numerus="yes">
        <source>No mistakes in the last %n days.</source>
        <translation>
            <numerusform>Keine Fehler am letzten Tag.</numerusform>
            <numerusform>Keine Fehler in den letzten %n Tagen.</numerusform>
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
        <translation>Üben: %1</translation>
    </message>
    <message>
        <source>A Review run of the forms where it was made: %1</source>
        <translation>Eine Wiederholung der Formen, bei denen dieser Fehler vorkam: %1</translation>
    </message>
</context>
<context>
    <name>RewriteWindow</name>
    <message>
        <source>4. Rewrite the text. Use the modal verb &quot;akar&quot;.</source>
        <extracomment>The instruction of the rewrite window when the main menu opens it; &quot;akar&quot; is the Hungarian verb (want), never translated.</extracomment>
        <translation>4. Schreiben Sie den Text mit dem Modalverb „akar“ um.</translation>
    </message>
    <message>
        <source>4. Rewrite the text. Use the modal &quot;akar&quot;.</source>
        <extracomment>The instruction of the rewrite window when the drill window opens it.</extracomment>
        <translation>4. Schreiben Sie den Text mit dem Modalverb „akar“ um.</translation>
    </message>
    <message>
        <source>4.  Rewrite the text. Use the modal &quot;akar&quot;.</source>
        <extracomment>The instruction as the window is laid out; &quot;akar&quot; is the Hungarian verb (want), never translated.</extracomment>
        <translation>4.  Schreiben Sie den Text mit dem Modalverb „akar“ um.</translation>
    </message>
    <message>
        <source>Rewritten text</source>
        <translation>Umgeschriebener Text</translation>
    </message>
    <message>
        <source>Lead-in</source>
        <extracomment>The box with the words of the sentence before the phrase to rewrite.</extracomment>
        <translation>Satzanfang</translation>
    </message>
    <message>
        <source>Closing</source>
        <extracomment>The box with the words of the sentence after the phrase to rewrite.</extracomment>
        <translation>Satzende</translation>
    </message>
    <message>
        <source>First person</source>
        <extracomment>The picture shown while the story is rewritten in the first person (I).</extracomment>
        <translation>Erste Person</translation>
    </message>
    <message>
        <source>If you want to practise with an extended variant of the selected exercise, click the &quot;Plus&quot; button.</source>
        <extracomment>&quot;Plus&quot; is the caption of the Plus button, without its access key.</extracomment>
        <translation>Für eine erweiterte Fassung dieser Übung klicken Sie auf „Plus“.</translation>
    </message>
    <message>
        <source>Rewrite with akar: %1</source>
        <extracomment>What the answer box asks for; &quot;akar&quot; is the Hungarian verb (want), never translated; %1 is the Hungarian phrase to rewrite.</extracomment>
        <translation>Mit akar umschreiben: %1</translation>
    </message>
    <message>
        <source>Attention to capital letters!</source>
        <extracomment>The warning when the tidy-up gave the answer a capital letter.</extracomment>
        <translation>Achten Sie auf die Großschreibung!</translation>
    </message>
    <message>
        <source>Also good Hungarian. The story says: %1</source>
        <extracomment>Another order of the words that is good Hungarian was accepted; %1 is the story&apos;s own phrase, in Hungarian.</extracomment>
        <translation>Auch gutes Ungarisch. In der Geschichte steht: %1</translation>
    </message>
</context>
<context>
    <name>RunSummary</name>
    <message>
        <source>Right at the first try: %1 of %2.</source>
        <translation>Beim ersten Versuch richtig: %1 von %2.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>One kind of mistake of the run and how often it was made, such as &quot;the linking vowel: 3&quot;.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Your mistakes: %1.</source>
        <extracomment>%1 is the list of the kinds of mistake with their counts.</extracomment>
        <translation>Ihre Fehler: %1.</translation>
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
        <translation>Leider falsch. Versuchen Sie es noch einmal. Achten Sie auch auf die Rechtschreibung.</translation>
    </message>
    <message>
        <source>Click the &quot;Start&quot; button and put your solution in the gap. Then press the &quot;Enter&quot; key. Go on.</source>
        <extracomment>Help of the exercise windows, paragraph 1. &quot;Start&quot; is the caption of the Start button (without its access key), &quot;Enter&quot; the key of the keyboard.</extracomment>
        <translation>Klicken Sie auf „Start“ und schreiben Sie Ihre Lösung in die Lücke. Drücken Sie dann die Eingabetaste. Machen Sie so weiter.</translation>
    </message>
    <message>
        <source>If you want to see how to type the special Hungarian characters (á, é etc.) on an English keyboard, click the &quot;Char&quot; button. If you want that information to disappear, click again.</source>
        <translation>Wenn Sie sehen möchten, wie Sie die ungarischen Sonderzeichen (á, é usw.) auf einer englischen Tastatur eingeben, klicken Sie auf „Tasten“. Ein weiterer Klick blendet die Übersicht wieder aus.</translation>
    </message>
    <message>
        <source>While &quot;Speak&quot; in the Options menu is ticked, each right answer is said aloud, and Ctrl+L (&quot;Listen&quot;) says the word or phrase on display.</source>
        <translation>Solange „Vorlesen“ im Menü Optionen angehakt ist, wird jede richtige Antwort vorgelesen, und Strg+L („Anhören“) spricht das angezeigte Wort oder die angezeigte Wendung.</translation>
    </message>
    <message>
        <source>The correct solution is: </source>
        <extracomment>Put before the expected answer in the Solution box; the answer follows at once.</extracomment>
        <translation>Die richtige Lösung lautet: </translation>
    </message>
    <message>
        <source>There is no solution to show yet. Click the &quot;%1&quot; button first.</source>
        <extracomment>%1: the caption of the Start button (&quot;Start&quot; or &quot;Restart&quot;), as shown.</extracomment>
        <translation>Es gibt noch keine Lösung zum Anzeigen. Klicken Sie zuerst auf „%1“.</translation>
    </message>
    <message>
        <source>The exercise has been accomplished. If you want to restart it, click the &quot;Restart&quot; button.</source>
        <extracomment>&quot;Restart&quot; is the caption the Start button has now, without its access key.</extracomment>
        <translation>Die Übung ist abgeschlossen. Wenn Sie sie noch einmal machen möchten, klicken Sie auf „Neustart“.</translation>
    </message>
    <message>
        <source>Put in the infinitive of the verb.</source>
        <translation>Setzen Sie den Infinitiv des Verbs ein.</translation>
    </message>
    <message>
        <source>Put in the correct possessive suffixes.</source>
        <translation>Ergänzen Sie die Possessivsuffixe.</translation>
    </message>
    <message>
        <source>Write the infinitive of the verbs.</source>
        <translation>Schreiben Sie den Infinitiv der Verben.</translation>
    </message>
    <message>
        <source>4. Rewrite the text. Use the modal &quot;akar&quot; </source>
        <extracomment>The instruction of exercise 4 in the rewrite window; &quot;akar&quot; is the Hungarian verb (want), never translated.</extracomment>
        <translation>4. Schreiben Sie den Text mit dem Modalverb „akar“ um. </translation>
    </message>
</context>
<context>
    <name>SpellingMistakes</name>
    <message>
        <source>Here the word has %1, not %2: in Hungarian they are different letters.</source>
        <extracomment>%1 is the right Hungarian letter, %2 the one the learner typed, such as &quot;ú&quot; and &quot;u&quot;.</extracomment>
        <translation>Hier hat das Wort %1, nicht %2: Im Ungarischen sind das verschiedene Buchstaben.</translation>
    </message>
    <message>
        <source>Here the word has %1, not %2, and %3, not %4: in Hungarian they are different letters.</source>
        <extracomment>%1 and %3 are the right Hungarian letters, %2 and %4 the ones the learner typed, such as &quot;ü&quot;, &quot;u&quot;, &quot;ö&quot;, &quot;o&quot;.</extracomment>
        <translation>Hier hat das Wort %1, nicht %2, und %3, nicht %4: Im Ungarischen sind das verschiedene Buchstaben.</translation>
    </message>
    <message>
        <source>One letter too many here: %1.</source>
        <extracomment>%1 is the letter typed once too often, such as &quot;k&quot;.</extracomment>
        <translation>Hier steht ein Buchstabe zu viel: %1.</translation>
    </message>
    <message>
        <source>A letter is missing here.</source>
        <translation>Hier fehlt ein Buchstabe.</translation>
    </message>
    <message>
        <source>The word is written in capitals: write it in small letters.</source>
        <translation>Das Wort ist in Großbuchstaben geschrieben: Schreiben Sie es klein.</translation>
    </message>
    <message>
        <source>The word has no capital letter here: write %1 as a small letter.</source>
        <extracomment>%1 is the capital letter the learner typed, such as &quot;A&quot;.</extracomment>
        <translation>Das Wort hat hier keinen Großbuchstaben: Schreiben Sie das %1 klein.</translation>
    </message>
    <message>
        <source>Write %1 as a capital letter here.</source>
        <extracomment>%1 is the small letter the learner typed, such as &quot;t&quot;.</extracomment>
        <translation>Schreiben Sie das %1 hier groß.</translation>
    </message>
</context>
<context>
    <name>StoryFeedback</name>
    <message>
        <source>I (1st person)</source>
        <translation>„ich“ (1. Person Singular)</translation>
    </message>
    <message>
        <source>you (2nd person)</source>
        <translation>„du“ (2. Person Singular)</translation>
    </message>
    <message>
        <source>he or she (3rd person)</source>
        <translation>„er“ oder „sie“ (3. Person Singular)</translation>
    </message>
    <message>
        <source>we (1st person plural)</source>
        <translation>„wir“ (1. Person Plural)</translation>
    </message>
    <message>
        <source>you (2nd person plural)</source>
        <translation>„ihr“ (2. Person Plural)</translation>
    </message>
    <message>
        <source>they (3rd person plural)</source>
        <translation>„sie“ (3. Person Plural)</translation>
    </message>
    <message>
        <source>A form of akar (want) is missing: the story is rewritten with akar and the verb in the infinitive.</source>
        <translation>Eine Form von akar (wollen) fehlt: Die Geschichte wird mit akar und dem Verb im Infinitiv umgeschrieben.</translation>
    </message>
    <message>
        <source>After akar the verb stands in the infinitive, with -ni: “%1” is not the infinitive.</source>
        <translation>Nach akar steht das Verb im Infinitiv, mit -ni: „%1“ ist nicht der Infinitiv.</translation>
    </message>
    <message>
        <source>“%1” stands already before the gap: type only the rewritten phrase.</source>
        <translation>„%1“ steht schon vor der Lücke: Schreiben Sie nur die umgeschriebene Wendung.</translation>
    </message>
    <message>
        <source>“%1” is already in the closing after the gap: type only the rewritten phrase.</source>
        <translation>„%1“ steht schon im Satzende nach der Lücke: Schreiben Sie nur die umgeschriebene Wendung.</translation>
    </message>
    <message>
        <source>The verb is missing here: akar goes with the verb of the phrase in the infinitive, with -ni.</source>
        <translation>Hier fehlt das Verb: Zu akar gehört das Verb der Wendung im Infinitiv, mit -ni.</translation>
    </message>
    <message>
        <source>“%1” from the phrase is missing here.</source>
        <translation>Hier fehlt „%1“ aus der Wendung.</translation>
    </message>
    <message>
        <source>“%1” of “%2” is missing here: before akar, it stands on its own.</source>
        <translation>Hier fehlt „%1“ von „%2“: Vor akar steht es für sich.</translation>
    </message>
    <message>
        <source>A word is missing here.</source>
        <translation>Hier fehlt ein Wort.</translation>
    </message>
    <message>
        <source>“%1” is a word too many: the rewritten phrase has no such word.</source>
        <translation>„%1“ ist ein Wort zu viel: Die umgeschriebene Wendung hat kein solches Wort.</translation>
    </message>
    <message>
        <source>“%1”: these words are too many; the rewritten phrase has no such words.</source>
        <translation>„%1“: Diese Wörter sind zu viel; die umgeschriebene Wendung hat keine solchen Wörter.</translation>
    </message>
    <message>
        <source>The closing after the gap gives the sentence its punctuation: leave out the “%1”.</source>
        <translation>Das Satzzeichen steht schon im Satzende nach der Lücke: Lassen Sie „%1“ weg.</translation>
    </message>
    <message>
        <source>“%1” is the past tense of akar (“wanted”); the story asks for its present form for %2.</source>
        <translation>„%1“ ist die Vergangenheitsform von akar („wollte“); die Geschichte verlangt die Präsensform für %2.</translation>
    </message>
    <message>
        <source>“%1” is the conditional of akar (“would like”); the story asks for its present form for %2.</source>
        <translation>„%1“ ist der Konditional von akar („möchte“); die Geschichte verlangt die Präsensform für %2.</translation>
    </message>
    <message>
        <source>“%1” is the infinitive of akar itself; the story asks for its present form for %2.</source>
        <translation>„%1“ ist der Infinitiv von akar selbst; die Geschichte verlangt seine Präsensform für %2.</translation>
    </message>
    <message>
        <source>“%1” is “%2” with a letter missing.</source>
        <translation>In „%1“ fehlt ein Buchstabe von „%2“.</translation>
    </message>
    <message>
        <source>“%1” is “%2” with a letter too many.</source>
        <translation>„%1“ hat einen Buchstaben mehr als „%2“.</translation>
    </message>
    <message>
        <source>“%1” is “%2” with one letter changed.</source>
        <translation>In „%1“ ist ein Buchstabe anders als in „%2“.</translation>
    </message>
    <message>
        <source>“%1” is two words written as one: “%2” and “%3” stand apart.</source>
        <extracomment>%1 the word typed, %2 and %3 the two words it joins.</extracomment>
        <translation>„%1“ sind zwei zusammengeschriebene Wörter: „%2“ und „%3“ schreibt man getrennt.</translation>
    </message>
    <message>
        <source>“%1” is the form of akar for %2, but the verb of the phrase, “%3”, is the form for %4: akar takes the person of the phrase&apos;s verb.</source>
        <extracomment>%1 the form of akar typed, %2 and %4 persons such as &quot;I (1st person)&quot;, %3 the verb as the phrase shows it. akar is Hungarian and never translated.</extracomment>
        <translation>„%1“ ist die Form von akar für %2, aber das Verb der Wendung, „%3“, ist die Form für %4: akar steht in derselben Person wie das Verb der Wendung.</translation>
    </message>
    <message>
        <source>“%1” is the right form of akar; it comes first here.</source>
        <translation>„%1“ ist die richtige Form von akar; sie steht hier am Anfang.</translation>
    </message>
    <message>
        <source>“%1” is the right form of akar; it comes right after “%2”.</source>
        <translation>„%1“ ist die richtige Form von akar; sie steht direkt nach „%2“.</translation>
    </message>
    <message>
        <source>In a plain sentence the infinitive does not come before akar: the prefix “%1” stands before akar, and “%2” after it.</source>
        <extracomment>%1 the prefix (&quot;le&quot;), %2 the infinitive without it (&quot;menni&quot;); akar is Hungarian and never translated.</extracomment>
        <translation>In einem neutralen Satz steht der Infinitiv nicht vor akar: Das Präfix „%1“ steht vor akar, „%2“ danach.</translation>
    </message>
    <message>
        <source>In a plain sentence the prefix “%1” stands on its own before akar, and the infinitive “%2” after it.</source>
        <translation>In einem neutralen Satz steht das Präfix „%1“ für sich vor akar und der Infinitiv „%2“ danach.</translation>
    </message>
    <message>
        <source>“%1” is the infinitive with a personal ending, as it stands after kell; after akar the infinitive takes no ending: it ends in -ni.</source>
        <translation>„%1“ ist der Infinitiv mit Personalsuffix, wie er nach kell steht; nach akar bekommt der Infinitiv kein Personalsuffix: Er endet auf -ni.</translation>
    </message>
    <message>
        <source>“%1” is the infinitive of %2, another verb; the verb of this phrase is “%3”.</source>
        <extracomment>%1 the infinitive typed, %2 its verb, %3 the verb of the phrase as the phrase shows it.</extracomment>
        <translation>„%1“ ist der Infinitiv eines anderen Verbs, %2; das Verb dieser Wendung ist „%3“.</translation>
    </message>
    <message>
        <source>“%1” is changed: the words of the phrase other than its verb stay as the phrase has them, here “%2”.</source>
        <extracomment>%1 the word typed, %2 the word of the phrase it stands for.</extracomment>
        <translation>„%1“ ist verändert: Außer dem Verb bleiben die Wörter der Wendung, wie sie sind, hier „%2“.</translation>
    </message>
    <message>
        <source>“%1” is typed twice: the phrase has it once.</source>
        <translation>„%1“ steht doppelt da: Die Wendung enthält es nur einmal.</translation>
    </message>
    <message>
        <source>“%1”: these words are typed twice; the phrase has each of them once.</source>
        <translation>„%1“: Diese Wörter stehen doppelt da; die Wendung enthält jedes nur einmal.</translation>
    </message>
    <message>
        <source>The words are right, but the story asks for them in its own order; another order can be good Hungarian too. Look at “%1”.</source>
        <translation>Die Wörter stimmen, aber die Geschichte verlangt sie in ihrer eigenen Reihenfolge; eine andere Reihenfolge kann auch gutes Ungarisch sein. Achten Sie auf „%1“.</translation>
    </message>
    <message>
        <source>The rewritten phrase has no “%1” in it: leave it out.</source>
        <translation>In der umgeschriebenen Wendung steht kein „%1“: Lassen Sie es weg.</translation>
    </message>
    <message>
        <source>“%1” is a definite form of akar, used with a definite object (as in “wants it”); the story asks for its present indefinite form for %2.</source>
        <translation>„%1“ ist eine Form von akar in der bestimmten Konjugation, die bei einem bestimmten Objekt steht (wie in „will es“); die Geschichte verlangt die Präsensform der unbestimmten Konjugation für %2.</translation>
    </message>
</context>
<context>
    <name>TextBox</name>
    <message>
        <source>%1 selected.</source>
        <extracomment>What a screen reader says of the answer box after a wrong answer when it gets the focus back; %1 are the selected letters, which typing replaces. The box&apos;s own description follows.</extracomment>
        <translation>%1 ausgewählt.</translation>
    </message>
</context>
<context>
    <name>Voice</name>
    <message>
        <source>No voice: this program was built without speech</source>
        <extracomment>Tooltip of the disabled Speak item in a program built without its speech engine.</extracomment>
        <translation>Keine Stimme: Dieses Programm wurde ohne Sprachausgabe erstellt</translation>
    </message>
    <message>
        <source>No Hungarian voice: install %1</source>
        <extracomment>Tooltip of the disabled Speak item; %1 is the name of a Debian package (speech-dispatcher-espeak-ng, ...), never translated.</extracomment>
        <translation>Keine ungarische Stimme: Installieren Sie %1</translation>
    </message>
    <message>
        <source>No Hungarian voice: the speech server lists none</source>
        <extracomment>Tooltip of the disabled Speak item: the speech server (the system&apos;s speech service) runs, but has no Hungarian voice among its voices.</extracomment>
        <translation>Keine ungarische Stimme: Der Sprachserver bietet keine an</translation>
    </message>
    <message>
        <source>No voice: the speech server did not start</source>
        <extracomment>Tooltip of the disabled Speak item when the speech server (the system&apos;s speech service) could not be started or reached.</extracomment>
        <translation>Keine Stimme: Der Sprachserver konnte nicht gestartet werden</translation>
    </message>
    <message>
        <source>No voice: the speech server does not answer</source>
        <extracomment>Tooltip of the disabled Speak item when the speech server (the system&apos;s speech service) does not answer.</extracomment>
        <translation>Keine Stimme: Der Sprachserver antwortet nicht</translation>
    </message>
</context>
</TS>
