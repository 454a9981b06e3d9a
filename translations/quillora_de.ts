<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>CardPage</name>
    <message>
        <source>Keywords</source>
        <translation>Stichworte</translation>
    </message>
    <message>
        <source>&lt;&lt; Back</source>
        <translation>&lt;&lt; Zurück</translation>
    </message>
    <message>
        <source>Next &gt;&gt;</source>
        <translation>Weiter &gt;&gt;</translation>
    </message>
    <message>
        <source>You have reached the last card</source>
        <translation>Das ist bereits die letzte Karte</translation>
    </message>
    <message>
        <source>You are at the first card</source>
        <translation>Das ist bereits die erste Karte</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Shows this help and ends.</source>
        <translation>Zeigt diese Hilfe an und beendet das Programm.</translation>
    </message>
    <message>
        <source>Shows the version and ends.</source>
        <translation>Zeigt die Version an und beendet das Programm.</translation>
    </message>
    <message>
        <source>Speaks the language CODE for this run: %1.</source>
        <extracomment>%1 lists the codes, &quot;en, es, pt_BR, de, fr&quot;. CODE stays as it is.</extracomment>
        <translation>Verwendet für diesen Aufruf die Sprache CODE: %1.</translation>
    </message>
    <message>
        <source>Gives an astrology-and-tarot character reading from a date of birth.
A reading file given as FILE opens as &quot;Open Previously Saved Reading&quot; opens it.
Qt&apos;s own options, such as -platform and -style, are understood as well.</source>
        <translation>Erstellt aus einem Geburtsdatum eine astrologische Charakterdeutung mit Tarot.
Eine als FILE angegebene Deutungsdatei wird so geöffnet wie mit „Gespeicherte Deutung öffnen“.
Auch die Qt-eigenen Optionen wie -platform und -style werden verstanden.</translation>
    </message>
    <message>
        <source>A saved reading (%1) to open.</source>
        <extracomment>%1 is the reading files&apos; suffix, &quot;.atr&quot;.</extracomment>
        <translation>Eine gespeicherte Deutung (%1), die geöffnet werden soll.</translation>
    </message>
    <message>
        <source>Unknown language &quot;%1&quot;: choose one of %2.</source>
        <extracomment>%1 is the code given, %2 the codes Quillora knows.</extracomment>
        <translation>Unbekannte Sprache „%1“: Wähle eine der Sprachen %2.</translation>
    </message>
    <message>
        <source>Only one reading file can be opened at a time.</source>
        <translation>Es kann immer nur eine Deutungsdatei geöffnet werden.</translation>
    </message>
</context>
<context>
    <name>ElementSuitPage</name>
    <message>
        <source>Keywords: </source>
        <translation>Stichworte: </translation>
    </message>
    <message>
        <source>Direction: </source>
        <translation>Himmelsrichtung: </translation>
    </message>
    <message>
        <source>Season: </source>
        <translation>Jahreszeit: </translation>
    </message>
</context>
<context>
    <name>Lettering</name>
    <message>
        <source>The Emperor</source>
        <extracomment>The title on a tarot card&apos;s picture, as the card is printed in your language&apos;s common decks.</extracomment>
        <translation>Der Herrscher</translation>
    </message>
    <message>
        <source>The Hierophant</source>
        <translation>Der Hierophant</translation>
    </message>
    <message>
        <source>The Lovers</source>
        <translation>Die Liebenden</translation>
    </message>
    <message>
        <source>The Chariot</source>
        <translation>Der Wagen</translation>
    </message>
    <message>
        <source>The Moon</source>
        <translation>Der Mond</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Die Kraft</translation>
    </message>
    <message>
        <source>The Sun</source>
        <translation>Die Sonne</translation>
    </message>
    <message>
        <source>The Hermit</source>
        <translation>Der Eremit</translation>
    </message>
    <message>
        <source>Justice</source>
        <translation>Die Gerechtigkeit</translation>
    </message>
    <message>
        <source>The Empress</source>
        <translation>Die Herrscherin</translation>
    </message>
    <message>
        <source>Death</source>
        <translation>Der Tod</translation>
    </message>
    <message>
        <source>Temperance</source>
        <translation>Die Mäßigkeit</translation>
    </message>
    <message>
        <source>The Devil</source>
        <translation>Der Teufel</translation>
    </message>
    <message>
        <source>The Star</source>
        <translation>Der Stern</translation>
    </message>
    <message>
        <source>The High Priestess</source>
        <translation>Die Hohepriesterin</translation>
    </message>
    <message>
        <source>The Hanged Man</source>
        <translation>Der Gehängte</translation>
    </message>
    <message>
        <source>The World</source>
        <translation>Die Welt</translation>
    </message>
    <message>
        <source>The Tower</source>
        <translation>Der Turm</translation>
    </message>
    <message>
        <source>Wheel of Fortune</source>
        <translation>Das Rad des Schicksals</translation>
    </message>
    <message>
        <source>The Magician</source>
        <translation>Der Magier</translation>
    </message>
    <message>
        <source>King of
Wands</source>
        <extracomment>A court card&apos;s title on its picture, in two lines: the first drawn small, the second large. Break it where your language reads best.</extracomment>
        <translation>König der
Stäbe</translation>
    </message>
    <message>
        <source>Wands</source>
        <extracomment>A suit&apos;s name in the header of its court cards and aces, drawn in capitals.</extracomment>
        <translation>Stäbe</translation>
    </message>
    <message>
        <source>King of
Pentacles</source>
        <translation>König der
Münzen</translation>
    </message>
    <message>
        <source>Pentacles</source>
        <translation>Münzen</translation>
    </message>
    <message>
        <source>Knight of
Swords</source>
        <translation>Ritter der
Schwerter</translation>
    </message>
    <message>
        <source>Swords</source>
        <translation>Schwerter</translation>
    </message>
    <message>
        <source>Queen of
Cups</source>
        <translation>Königin der
Kelche</translation>
    </message>
    <message>
        <source>Cups</source>
        <translation>Kelche</translation>
    </message>
    <message>
        <source>Queen of
Wands</source>
        <translation>Königin der
Stäbe</translation>
    </message>
    <message>
        <source>Knight of
Pentacles</source>
        <translation>Ritter der
Münzen</translation>
    </message>
    <message>
        <source>Queen of
Swords</source>
        <translation>Königin der
Schwerter</translation>
    </message>
    <message>
        <source>King of
Cups</source>
        <translation>König der
Kelche</translation>
    </message>
    <message>
        <source>Knight of
Wands</source>
        <translation>Ritter der
Stäbe</translation>
    </message>
    <message>
        <source>Queen of
Pentacles</source>
        <translation>Königin der
Münzen</translation>
    </message>
    <message>
        <source>King of
Swords</source>
        <translation>König der
Schwerter</translation>
    </message>
    <message>
        <source>Knight of
Cups</source>
        <translation>Ritter der
Kelche</translation>
    </message>
    <message>
        <source>Ace of
Wands</source>
        <extracomment>An ace&apos;s title on its picture, in two lines as a court card&apos;s.</extracomment>
        <translation>Ass der
Stäbe</translation>
    </message>
    <message>
        <source>Ace of
Pentacles</source>
        <translation>Ass der
Münzen</translation>
    </message>
    <message>
        <source>Ace of
Swords</source>
        <translation>Ass der
Schwerter</translation>
    </message>
    <message>
        <source>Ace of
Cups</source>
        <translation>Ass der
Kelche</translation>
    </message>
</context>
<context>
    <name>Look</name>
    <message>
        <source>%1 v%2</source>
        <extracomment>The main windows&apos; and the about box&apos;s title: the program&apos;s name and its version.</extracomment>
        <translation>%1 v%2</translation>
    </message>
</context>
<context>
    <name>MainMenus</name>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Sprache</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Online Help</source>
        <translation>&amp;Online-Hilfe</translation>
    </message>
    <message>
        <source>&amp;Visit Us Online</source>
        <translation>Unsere &amp;Website besuchen</translation>
    </message>
    <message>
        <source>Check for Software &amp;Update</source>
        <translation>Nach &amp;Updates suchen</translation>
    </message>
    <message>
        <source>&amp;About Software</source>
        <translation>Ü&amp;ber das Programm</translation>
    </message>
    <message>
        <source>&amp;Donate</source>
        <translation>S&amp;penden</translation>
    </message>
    <message>
        <source>Make Money &amp;Online</source>
        <translation>Online &amp;Geld verdienen</translation>
    </message>
</context>
<context>
    <name>OpenWebPage</name>
    <message>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website.</source>
        <translation>Geschäftsidee für zu Hause: Starte dein eigenes Internet-Business und verdiene online Geld. Hol dir diese Software komplett unter deiner eigenen Marke für deine Website.</translation>
    </message>
    <message>
        <source>Click here for more details.</source>
        <translation>Hier klicken für weitere Infos.</translation>
    </message>
</context>
<context>
    <name>PictureNames</name>
    <message>
        <source>%1, tarot card</source>
        <translation>%1, Tarotkarte</translation>
    </message>
    <message>
        <source>%1, sun sign emblem</source>
        <translation>%1, Tierkreiszeichen</translation>
    </message>
</context>
<context>
    <name>ReadingFile</name>
    <message>
        <source>It is not a file.</source>
        <translation>Das ist keine Datei.</translation>
    </message>
    <message>
        <source>Please Check The File.</source>
        <translation>Bitte überprüfe die Datei.</translation>
    </message>
    <message>
        <source>Rich Text Format (%1)</source>
        <extracomment>The type of Quillora&apos;s own reading files. The English name is a long-standing misnomer (they are not Rich Text): call them what they are, &quot;Quillora reading&quot;. %1 is their pattern, &quot;*.atr&quot;.</extracomment>
        <translation>Quillora-Deutung (%1)</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>PDF-Dokument (*.pdf)</translation>
    </message>
    <message>
        <source>The reading could not be saved.</source>
        <translation>Die Deutung konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Select the source file</source>
        <translation>Deutungsdatei auswählen</translation>
    </message>
    <message>
        <source>Astrology Tarot (%1)</source>
        <extracomment>The type of the files Open lists; %1 is their pattern, &quot;*.atr&quot;.</extracomment>
        <translation>Quillora-Deutung (%1)</translation>
    </message>
    <message>
        <source>The reading file &quot;%1&quot; could not be opened.</source>
        <translation>Die Deutungsdatei „%1“ konnte nicht geöffnet werden.</translation>
    </message>
</context>
<context>
    <name>ReadingPdf</name>
    <message>
        <source>Quillora reading for</source>
        <translation>Quillora-Deutung für</translation>
    </message>
    <message>
        <source>Date of birth: %1</source>
        <translation>Geburtsdatum: %1</translation>
    </message>
    <message>
        <source>Sun sign: %1</source>
        <translation>Sonnenzeichen: %1</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
    <message>
        <source>Quillora reading for %1</source>
        <translation>Quillora-Deutung für %1</translation>
    </message>
</context>
<context>
    <name>ResultPage</name>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Application is already running</source>
        <translation>Das Programm läuft bereits</translation>
    </message>
</context>
<context>
    <name>SunSignPage</name>
    <message>
        <source>Your Date of Birth</source>
        <translation>Dein Geburtsdatum</translation>
    </message>
    <message>
        <source>Your Zodiac Sign</source>
        <translation>Dein Sternzeichen</translation>
    </message>
    <message>
        <source>Click Here To Get The Details Positive Traits</source>
        <translation>Hier klicken, um deine Stärken zu lesen</translation>
    </message>
    <message>
        <source>Click Here To Get The Details Negative Traits</source>
        <translation>Hier klicken, um deine Schwächen zu lesen</translation>
    </message>
    <message>
        <source>Click Here To Go Back To Main Screen</source>
        <translation>Hier klicken, um zur Übersicht zurückzukehren</translation>
    </message>
</context>
<context>
    <name>UpdateReminder</name>
    <message>
        <source>There maybe an update to this software available</source>
        <extracomment>The English keeps the slip &quot;maybe&quot; for &quot;may be&quot; as the program has always shown it; write it correctly: &quot;There may be an update ...&quot;.</extracomment>
        <translation>Möglicherweise ist ein Update für diese Software verfügbar</translation>
    </message>
    <message>
        <source>Do you want to check for an update?</source>
        <translation>Möchtest du nach einem Update suchen?</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>Quillora program icon</source>
        <translation>Quillora-Programmsymbol</translation>
    </message>
    <message>
        <source>Astrology and tarot are among the most popular forms of divination, and both have been used for centuries to read human nature and fate. From the date of birth, Quillora determines the zodiac sign and the character traits tied to it, and it gives an overview of what the near future may hold. All rights to Quillora are held by its maker.</source>
        <translation>Astrologie und Tarot gehören zu den beliebtesten Formen der Wahrsagekunst, und beide werden seit Jahrhunderten genutzt, um das Wesen und das Schicksal des Menschen zu deuten. Aus dem Geburtsdatum ermittelt Quillora das Sternzeichen und die Charakterzüge, die damit verbunden sind, und gibt einen Ausblick darauf, was die nahe Zukunft bringen kann. Alle Rechte an Quillora liegen bei seinem Urheber.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Visit our web site for more astrology and tarot</source>
        <translation>Mehr Astrologie und Tarot auf unserer Website</translation>
    </message>
</context>
<context>
    <name>frmAstroTarotResult</name>
    <message>
        <source>The most popular astrology and tarot discussion forum: visit our web site</source>
        <translation>Das beliebteste Forum für Astrologie und Tarot: Besuche unsere Website</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Cards only from Major Arcana</source>
        <translation>Nur Karten der Großen Arkana</translation>
    </message>
    <message>
        <source>Cards only from Minor Arcana</source>
        <translation>Nur Karten der Kleinen Arkana</translation>
    </message>
    <message>
        <source>Cards from both Major Arcana and Minor Arcana</source>
        <translation>Karten der Großen und der Kleinen Arkana</translation>
    </message>
    <message>
        <source>Welcome to Quillora. It helps you understand a person&apos;s character from the date of birth. Astrology and tarot are combined here: each sun sign is associated with an equivalent tarot card. The cards and their meanings come from the Quillora tarot deck, drawn for this program after the classic tarot.</source>
        <translation>Willkommen bei Quillora! Das Programm hilft dir, den Charakter eines Menschen aus seinem Geburtsdatum zu verstehen. Hier verbinden sich Astrologie und Tarot: Jedem Sonnenzeichen ist eine passende Tarotkarte zugeordnet. Die Karten und ihre Bedeutungen stammen aus dem Quillora-Tarot, das nach dem Vorbild des klassischen Tarots eigens für dieses Programm gezeichnet wurde.</translation>
    </message>
    <message>
        <source>Co-brand this software for your site. Give your visitors free astrology and tarot readings under your own name. Click Here for more info on co-branding.</source>
        <translation>Biete diese Software auf deiner Website unter deinem eigenen Namen an und schenke deinen Besuchern kostenlose Astrologie- und Tarot-Deutungen. Hier klicken für mehr Infos zum Co-Branding.</translation>
    </message>
    <message>
        <source>Get &amp;Astrology Tarot Result</source>
        <translation>&amp;Astro-Tarot-Deutung erstellen</translation>
    </message>
    <message>
        <source>Visit the most popular astrology forum</source>
        <translation>Besuche das beliebteste Astrologie-Forum</translation>
    </message>
    <message>
        <source>Click here to visit our web site</source>
        <translation>Hier klicken, um unsere Website zu besuchen</translation>
    </message>
    <message>
        <source>&amp;Open Previously Saved Reading</source>
        <translation>&amp;Gespeicherte Deutung öffnen</translation>
    </message>
    <message>
        <source>Get the tarot card from one of the following options</source>
        <translation>Wähle die Karten für deine Deutung</translation>
    </message>
    <message>
        <source>Personal Details</source>
        <translation>Persönliche Angaben</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Date of Birth</source>
        <translation>Geburtsdatum</translation>
    </message>
    <message>
        <source>Month of birth</source>
        <translation>Geburtsmonat</translation>
    </message>
    <message>
        <source>Day of birth</source>
        <translation>Tag der Geburt</translation>
    </message>
    <message>
        <source>Year of birth</source>
        <translation>Geburtsjahr</translation>
    </message>
    <message>
        <source>Please Enter Your Name</source>
        <translation>Bitte gib deinen Namen ein</translation>
    </message>
    <message>
        <source>Please Select Tarot Card</source>
        <translation>Bitte wähle die Tarotkarten aus</translation>
    </message>
    <message>
        <source>Please Enter Correct Date Or Month!</source>
        <translation>Bitte gib einen gültigen Tag oder Monat an!</translation>
    </message>
    <message>
        <source>Please Enter Correct Date Or Month !</source>
        <translation>Bitte gib einen gültigen Tag oder Monat an!</translation>
    </message>
</context>
<context>
    <name>frmSave</name>
    <message>
        <source>The most popular tarot discussion forum</source>
        <translation>Das beliebteste Tarot-Forum</translation>
    </message>
    <message>
        <source>Visit our web site</source>
        <translation>Besuche unsere Website</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Bericht</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
</context>
<context>
    <name>modAstroTarot</name>
    <message>
        <source>Aries</source>
        <translation>Widder</translation>
    </message>
    <message>
        <source>Taurus</source>
        <translation>Stier</translation>
    </message>
    <message>
        <source>Gemini</source>
        <translation>Zwillinge</translation>
    </message>
    <message>
        <source>Cancer</source>
        <translation>Krebs</translation>
    </message>
    <message>
        <source>Leo</source>
        <translation>Löwe</translation>
    </message>
    <message>
        <source>Virgo</source>
        <translation>Jungfrau</translation>
    </message>
    <message>
        <source>Libra</source>
        <translation>Waage</translation>
    </message>
    <message>
        <source>Scorpio</source>
        <translation>Skorpion</translation>
    </message>
    <message>
        <source>Sagittarius</source>
        <translation>Schütze</translation>
    </message>
    <message>
        <source>Capricorn</source>
        <translation>Steinbock</translation>
    </message>
    <message>
        <source>Aquarius</source>
        <translation>Wassermann</translation>
    </message>
    <message>
        <source>Pisces</source>
        <translation>Fische</translation>
    </message>
    <message>
        <source>January</source>
        <extracomment>A month as the month list shows it, on its own; lower case where the language writes months so.</extracomment>
        <translation>Januar</translation>
    </message>
    <message>
        <source>February</source>
        <translation>Februar</translation>
    </message>
    <message>
        <source>March</source>
        <translation>März</translation>
    </message>
    <message>
        <source>April</source>
        <translation>April</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source>June</source>
        <translation>Juni</translation>
    </message>
    <message>
        <source>July</source>
        <translation>Juli</translation>
    </message>
    <message>
        <source>August</source>
        <translation>August</translation>
    </message>
    <message>
        <source>September</source>
        <translation>September</translation>
    </message>
    <message>
        <source>October</source>
        <translation>Oktober</translation>
    </message>
    <message>
        <source>November</source>
        <translation>November</translation>
    </message>
    <message>
        <source>December</source>
        <translation>Dezember</translation>
    </message>
    <message>
        <source>Major Arcana Tarot Cards</source>
        <translation>Große Arkana</translation>
    </message>
    <message>
        <source>Minor Arcana Tarot Cards</source>
        <translation>Kleine Arkana</translation>
    </message>
    <message>
        <source>Major And Minor Arcana Tarot Card</source>
        <translation>Große und Kleine Arkana</translation>
    </message>
    <message>
        <source>Sun Sign Details</source>
        <translation>Dein Sonnenzeichen</translation>
    </message>
    <message>
        <source>Tarot Card Associated With Sun Sign</source>
        <translation>Tarotkarte deines Sonnenzeichens</translation>
    </message>
    <message>
        <source>Tarot Suit Associated with Element</source>
        <translation>Tarotfarbe deines Elements</translation>
    </message>
    <message>
        <source>Tarot Card Associated with Ruling Planet</source>
        <translation>Tarotkarte deines Herrscherplaneten</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>Element</translation>
    </message>
    <message>
        <source>Element - </source>
        <translation>Element - </translation>
    </message>
    <message>
        <source>Ruling Planet</source>
        <translation>Herrscherplanet</translation>
    </message>
    <message>
        <source>Rulling Planet - </source>
        <extracomment>The English keeps the misspelling &quot;Rulling&quot; the report has always shown; spell it correctly: &quot;Ruling Planet - &quot;.</extracomment>
        <translation>Herrscherplanet - </translation>
    </message>
    <message>
        <source>Lucky Number</source>
        <translation>Glückszahl</translation>
    </message>
    <message>
        <source>Lucky Number - </source>
        <translation>Glückszahl - </translation>
    </message>
    <message>
        <source>Lucky Color</source>
        <translation>Glücksfarbe</translation>
    </message>
    <message>
        <source>Lucky Color - </source>
        <translation>Glücksfarbe - </translation>
    </message>
    <message>
        <source>Lucky Day</source>
        <translation>Glückstag</translation>
    </message>
    <message>
        <source>Lucky Day - </source>
        <translation>Glückstag - </translation>
    </message>
    <message>
        <source>Compatibility</source>
        <translation>Passende Zeichen</translation>
    </message>
    <message>
        <source>Compatibility - </source>
        <translation>Passende Zeichen - </translation>
    </message>
    <message>
        <source>Famous Personalities Born Under this Sign</source>
        <translation>Berühmte Menschen dieses Zeichens</translation>
    </message>
    <message>
        <source>Famous Personalities Born Under this Sign - </source>
        <translation>Berühmte Menschen dieses Zeichens - </translation>
    </message>
    <message>
        <source>BirthStone</source>
        <extracomment>The English runs the two words together as the program has always shown them; write your language&apos;s word for a birthstone.</extracomment>
        <translation>Geburtsstein</translation>
    </message>
    <message>
        <source>BirthStone - </source>
        <extracomment>As &quot;BirthStone&quot; above: your language&apos;s word for a birthstone.</extracomment>
        <translation>Geburtsstein - </translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualität</translation>
    </message>
    <message>
        <source>Quality - </source>
        <translation>Qualität - </translation>
    </message>
    <message>
        <source>Positive Traits</source>
        <translation>Stärken</translation>
    </message>
    <message>
        <source>Positive Traits - </source>
        <translation>Stärken - </translation>
    </message>
    <message>
        <source>Negative Traits</source>
        <translation>Schwächen</translation>
    </message>
    <message>
        <source>Negative Traits - </source>
        <translation>Schwächen - </translation>
    </message>
    <message>
        <source>Sun Sign - </source>
        <translation>Sonnenzeichen - </translation>
    </message>
    <message>
        <source>Card Name - </source>
        <translation>Kartenname - </translation>
    </message>
    <message>
        <source>Description - </source>
        <translation>Beschreibung - </translation>
    </message>
    <message>
        <source>Keywords - </source>
        <translation>Stichworte - </translation>
    </message>
    <message>
        <source>Sun Sign Element - </source>
        <translation>Element deines Sonnenzeichens - </translation>
    </message>
    <message>
        <source>Sun Sign Element Description - </source>
        <translation>Beschreibung des Elements deines Sonnenzeichens - </translation>
    </message>
    <message>
        <source>Direction - </source>
        <translation>Himmelsrichtung - </translation>
    </message>
    <message>
        <source>Season - </source>
        <translation>Jahreszeit - </translation>
    </message>
    <message>
        <source>Element Description - </source>
        <translation>Beschreibung des Elements - </translation>
    </message>
    <message>
        <source>Name - </source>
        <translation>Name - </translation>
    </message>
    <message>
        <source>Your Sun Sign Element is %1</source>
        <extracomment>The element page&apos;s heading: %1 is the element&apos;s name.</extracomment>
        <translation>Element deines Sonnenzeichens: %1</translation>
    </message>
    <message>
        <source>The Associated Tarot Suit is %1</source>
        <extracomment>The element page&apos;s suit line: %1 is the suit&apos;s name.</extracomment>
        <translation>Zugehörige Tarotfarbe: %1</translation>
    </message>
    <message>
        <source>The Ruling Planet of your Sun Sign is %1</source>
        <extracomment>The planet page&apos;s heading: %1 is the planet&apos;s name.</extracomment>
        <translation>Herrscherplanet deines Sonnenzeichens: %1</translation>
    </message>
    <message>
        <source>Keywords: %1</source>
        <extracomment>The planet card&apos;s keywords: %1 is the list of keywords.</extracomment>
        <translation>Stichworte: %1</translation>
    </message>
    <message>
        <source>Report Generated By %1</source>
        <extracomment>The line after every field&apos;s value: %1 is the address of the maker&apos;s home page.</extracomment>
        <translation>Bericht erstellt von %1</translation>
    </message>
</context>
<context>
    <name>modAstroTarot::data</name>
    <message>
        <source>Emperor</source>
        <translation>Der Herrscher</translation>
    </message>
    <message>
        <source>The Emperor upright is tied to the Hebrew letter Heh (Window), and it shows you looking out over your world with a commanding gaze. You build on solid foundations and you like to know the ground beneath you will hold. Others often see in you a father figure, someone who sets the rules, keeps order and takes responsibility when things get tough. Your authority comes from discipline and reason, not from passing moods, and you are confident enough to make firm decisions and stand by them. You value structure, clear plans and control over your affairs. At your best you protect those in your care and give them a stable home in which they can grow.</source>
        <translation>In aufrechter Lage ist der Herrscher mit dem hebräischen Buchstaben He (Fenster) verbunden und zeigt dich, wie du mit gebietendem Blick über deine Welt schaust. Du baust auf ein solides Fundament und willst wissen, dass der Boden unter dir trägt. Andere sehen in dir oft eine Vaterfigur, jemanden, der Regeln aufstellt, für Ordnung sorgt und Verantwortung übernimmt, wenn es schwierig wird. Deine Autorität beruht auf Disziplin und Vernunft, nicht auf flüchtigen Stimmungen, und du bist selbstsicher genug, feste Entscheidungen zu treffen und zu ihnen zu stehen. Du schätzt Struktur, klare Pläne und die Kontrolle über deine Angelegenheiten. In deinen besten Momenten beschützt du die Menschen, die dir anvertraut sind, und gibst ihnen ein stabiles Zuhause, in dem sie wachsen können.</translation>
    </message>
    <message>
        <source>Solid Foundation, Father- figure, Authority, Confident, Discipline, Control, Reason</source>
        <translation>Solides Fundament, Vaterfigur, Autorität, Selbstsicherheit, Disziplin, Kontrolle, Vernunft</translation>
    </message>
    <message>
        <source>Hierophant</source>
        <translation>Der Hierophant</translation>
    </message>
    <message>
        <source>The Hierophant appears upright under the Hebrew letter Vav (Nail), the peg that joins heaven to earth, and it speaks of the ties that hold you to your community. You respect tradition, established institutions and the wisdom handed down by those who came before you. Society, government and religion are not empty words to you, for you find meaning in shared beliefs and rituals. You learn well from a good teacher and you often become one yourself, passing on what you know with great patience. Your spiritual life matters to you, and you seek guidance within a trusted framework.</source>
        <translation>Der Hierophant erscheint aufrecht unter dem hebräischen Buchstaben Waw (Nagel), dem Pflock, der Himmel und Erde verbindet, und spricht von den Banden, die dich an deine Gemeinschaft knüpfen. Du achtest Traditionen, bewährte Institutionen und die Weisheit, die dir frühere Generationen überliefert haben. Gesellschaft, Staat und Religion sind für dich keine leeren Worte, denn du findest Sinn in gemeinsamen Überzeugungen und Ritualen. Von einem guten Lehrer lernst du viel, und oft wirst du selbst einer und gibst dein Wissen mit großer Geduld weiter. Dein spirituelles Leben ist dir wichtig, und du suchst Orientierung in einem vertrauten Rahmen.</translation>
    </message>
    <message>
        <source>Government, Society, Religion, Tradition, Teaching, Beliefs, Spiritual</source>
        <translation>Staat, Gesellschaft, Religion, Tradition, Lehre, Überzeugungen, Spiritualität</translation>
    </message>
    <message>
        <source>Lovers</source>
        <translation>Die Liebenden</translation>
    </message>
    <message>
        <source>The Lovers upright carry the Hebrew letter Zain (Sword), the blade that divides and so makes choice possible, and they show you at a moment of alignment between heart and mind. You are drawn to deep bonds and to unions that touch every part of you, from passion and sexuality to shared values. Relationships are central to your life, and you learn about yourself through the people you love. The card asks you to choose with honesty and to commit fully once you have chosen. Love for you is never a game but a path of growth. Once your inner desires agree with your outer actions, a rare harmony follows, and the people closest to you feel it too.</source>
        <translation>Die Liebenden tragen in aufrechter Lage den hebräischen Buchstaben Sajin (Schwert), die Klinge, die trennt und so die Wahl erst möglich macht, und sie zeigen dich in einem Moment, in dem Herz und Verstand im Einklang sind. Du fühlst dich zu tiefen Bindungen hingezogen und zu Verbindungen, die jeden Teil von dir berühren, von Leidenschaft und Sexualität bis zu gemeinsamen Werten. Beziehungen stehen im Mittelpunkt deines Lebens, und durch die Menschen, die du liebst, lernst du dich selbst kennen. Die Karte fordert dich auf, ehrlich zu wählen und dich ganz zu binden, sobald du gewählt hast. Liebe ist für dich nie ein Spiel, sondern ein Weg, an dem du wächst. Sobald deine inneren Wünsche mit deinem äußeren Handeln übereinstimmen, entsteht eine seltene Harmonie, und auch die Menschen, die dir am nächsten stehen, spüren sie.</translation>
    </message>
    <message>
        <source>Alignment, Bonds, Passion, Unions, Relationships, Sexuality, Harmony</source>
        <translation>Einklang, Bindungen, Leidenschaft, Vereinigung, Beziehungen, Sexualität, Harmonie</translation>
    </message>
    <message>
        <source>Chariot</source>
        <translation>Der Wagen</translation>
    </message>
    <message>
        <source>The Chariot upright is linked to the Hebrew letter Cheth (Fence), the enclosure that guards and directs, and it tells of victory won through will and control. You are driven forward by a strong sense of purpose, and you can be assertive, even aggressive, when something stands in your way. Life for you is a journey to be mastered, not merely endured. Like the charioteer who steers two opposing beasts, you hold conflicting forces together through discipline. Movement suits you, and you rarely stay still for long. Keep your goal clearly in sight, trust your strength, and you will reach it in the end.</source>
        <translation>Der Wagen ist in aufrechter Lage mit dem hebräischen Buchstaben Chet (Zaun) verbunden, der Umfriedung, die schützt und lenkt, und erzählt von einem Sieg, der durch Willenskraft und Beherrschung errungen wird. Ein starkes Zielbewusstsein treibt dich voran, und du kannst durchsetzungsstark, ja sogar aggressiv sein, wenn sich dir etwas in den Weg stellt. Das Leben ist für dich eine Reise, die es zu meistern gilt, nicht bloß zu ertragen. Wie der Wagenlenker, der zwei gegensätzliche Tiere zügelt, hältst du widerstreitende Kräfte durch Disziplin zusammen. Bewegung liegt dir, und selten hältst du lange still. Behalte dein Ziel klar im Blick, vertraue auf deine Kraft, und am Ende wirst du es erreichen.</translation>
    </message>
    <message>
        <source>Victory, Control, Aggressive, Journey, Assertion, Discipline, Movement</source>
        <translation>Sieg, Kontrolle, Aggressivität, Reise, Durchsetzungskraft, Disziplin, Bewegung</translation>
    </message>
    <message>
        <source>Moon</source>
        <translation>Der Mond</translation>
    </message>
    <message>
        <source>The Moon upright belongs to the Hebrew letter Qoph (Back of head), the seat of what lies behind conscious thought, and it leads you into the world of dream and shadow. Your subconscious mind is rich and active, and it speaks to you through images, symbols and vivid dreams. You have a powerful imagination, yet you can also be troubled by fears that have no clear source. Things are not always what they seem under this pale light, and illusions may cloud your judgment for a while. You are asked to trust your intuition and to move slowly and carefully through uncertain ground. Mystery attracts you, and you are not afraid to explore hidden feelings. Follow the path between the dog and the wolf, and the way through the night will slowly become clear.</source>
        <translation>In aufrechter Lage gehört der Mond zum hebräischen Buchstaben Qof (Hinterkopf), dem Sitz dessen, was hinter dem bewussten Denken liegt, und führt dich in die Welt der Träume und Schatten. Dein Unterbewusstsein ist reich und lebendig und spricht durch Bilder, Symbole und lebhafte Träume zu dir. Du hast eine starke Vorstellungskraft, doch dich können auch Ängste plagen, deren Ursprung im Dunkeln bleibt. In diesem fahlen Licht ist nicht alles so, wie es scheint, und Illusionen können dein Urteil eine Zeit lang trüben. Vertraue deiner Intuition und bewege dich langsam und behutsam über unsicheren Boden. Das Geheimnisvolle zieht dich an, und du scheust dich nicht, verborgenen Gefühlen nachzuspüren. Folge dem Pfad zwischen Hund und Wolf, und der Weg durch die Nacht wird sich allmählich klären.</translation>
    </message>
    <message>
        <source>Dream, Subconscious, Fear, Imagination, Illusions, Mystery, Intuition</source>
        <translation>Traum, Unterbewusstsein, Angst, Vorstellungskraft, Illusionen, Mysterium, Intuition</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Die Kraft</translation>
    </message>
    <message>
        <source>Strength upright is bound to the Hebrew letter Teth (serpent), the coiled force of life, and it shows you taming the lion with a gentle hand, never with brute force. Your courage is quiet but deep, and your strength rests on determination and patience. You know how to master your own impulses, and this self-control earns you the respect of others. Compassion is one of your greatest gifts, for you understand weakness without judging it. You meet hardship with calm acceptance and a steady heart, knowing that each trial will pass. When others lose their nerve, your soft but firm presence helps them to find their own.</source>
        <translation>Die Kraft ist in aufrechter Lage an den hebräischen Buchstaben Tet (Schlange) gebunden, das Sinnbild der zusammengerollten Lebenskraft, und zeigt dich, wie du den Löwen mit sanfter Hand zähmst, niemals mit roher Gewalt. Dein Mut ist leise, aber tief, und deine Stärke beruht auf Entschlossenheit und Geduld. Du weißt deine eigenen Impulse zu beherrschen, und diese Selbstbeherrschung verschafft dir den Respekt anderer. Mitgefühl ist eine deiner größten Gaben, denn du verstehst Schwäche, ohne sie zu verurteilen. Schweren Zeiten begegnest du mit gelassener Akzeptanz und ruhigem Herzen, im Wissen, dass jede Prüfung vorübergeht. Wenn andere die Nerven verlieren, hilft ihnen deine sanfte, aber feste Gegenwart, ihre eigene Fassung wiederzufinden.</translation>
    </message>
    <message>
        <source>Courage, Strength, Determination, Patience, Self Control, Compassion, Acceptance</source>
        <translation>Mut, Stärke, Entschlossenheit, Geduld, Selbstbeherrschung, Mitgefühl, Akzeptanz</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Die Sonne</translation>
    </message>
    <message>
        <source>The Sun upright shines through the Hebrew letter Resh (Head), the seat of clear awareness, and it fills your life with warmth and light. You radiate confidence, and your optimism is catching, so that even a gray day feels brighter in your company. This is a card of illumination, where doubts fade and the truth stands plain to see. You are likely to enjoy attainment and recognition for your efforts, and success comes to you in a natural and joyful way. Like the child riding the white horse on this card, you never lose your delight in fun and simple pleasures. Your energy renews itself like the rising sun each morning. There is greatness in you, and it grows the more freely you let it shine.</source>
        <translation>Die Sonne leuchtet in aufrechter Lage durch den hebräischen Buchstaben Resch (Kopf), den Sitz des klaren Bewusstseins, und erfüllt dein Leben mit Wärme und Licht. Du strahlst Selbstvertrauen aus, und dein Optimismus ist ansteckend, sodass sich selbst ein grauer Tag in deiner Gesellschaft heller anfühlt. Dies ist eine Karte der Erleuchtung, in der Zweifel verblassen und die Wahrheit klar zutage tritt. Wahrscheinlich erreichst du deine Ziele und findest Anerkennung für deine Mühen, und der Erfolg kommt auf natürliche, freudige Weise zu dir. Wie das Kind, das auf dieser Karte auf dem weißen Pferd reitet, verlierst du nie die Lust an Spaß und einfachen Freuden. Deine Energie erneuert sich wie die aufgehende Sonne an jedem Morgen. Es steckt Größe in dir, und sie wächst, je freier du sie strahlen lässt.</translation>
    </message>
    <message>
        <source>Confidence, Illumination, Optimism, Attainment, Fun, Energy Renewal, Greatness</source>
        <translation>Selbstvertrauen, Erleuchtung, Optimismus, Gelingen, Lebensfreude, neue Energie, Größe</translation>
    </message>
    <message>
        <source>Hermit</source>
        <translation>Der Eremit</translation>
    </message>
    <message>
        <source>The Hermit upright stands under the Hebrew letter Yod (Hand), the smallest letter, from whose stroke every other letter is formed, and it shows you holding up a lantern on a lonely path. You are drawn to contemplation and introspection, and you often need secluded time to hear your own thoughts. Searching for truth and meaning matters more to you than comfort or company. The light you find within becomes guidance for others, and you may serve as a wise teacher. Step back at times, look within and trust the quiet illumination that comes in stillness.</source>
        <translation>In aufrechter Lage steht der Eremit unter dem hebräischen Buchstaben Jod (Hand), dem kleinsten Buchstaben, aus dessen Strich alle anderen Buchstaben geformt sind, und zeigt dich, wie du auf einem einsamen Pfad eine Laterne emporhältst. Du neigst zu Besinnung und Innenschau, und oft brauchst du Zeit für dich allein, um deine eigenen Gedanken zu hören. Die Suche nach Wahrheit und Sinn ist dir wichtiger als Bequemlichkeit oder Gesellschaft. Das Licht, das du in dir findest, wird anderen zur Orientierung, und vielleicht wirst du ihnen ein weiser Lehrer. Tritt ab und zu einen Schritt zurück, schau nach innen und vertraue der leisen Erleuchtung, die in der Stille kommt.</translation>
    </message>
    <message>
        <source>Guidance, Teaching, Contemplation, Secluded, Illumination, Searching, Introspection</source>
        <translation>Orientierung, Lehre, Besinnung, Zurückgezogenheit, Erleuchtung, Suche, Innenschau</translation>
    </message>
    <message>
        <source>Justice</source>
        <translation>Die Gerechtigkeit</translation>
    </message>
    <message>
        <source>Balance, Justice, Fairness, Aspirations, Decision, Balance, Cause &amp;&amp; Effect</source>
        <translation>Gleichgewicht, Gerechtigkeit, Fairness, Streben, Entscheidung, Ausgleich, Ursache und Wirkung</translation>
    </message>
    <message>
        <source>Empress</source>
        <translation>Die Herrscherin</translation>
    </message>
    <message>
        <source>The Empress upright opens through the Hebrew letter Daleth (Door), the gate through which life enters the world, and it surrounds you with fertility and abundance. You are a natural creator, and ideas, projects and relationships flourish under your care. This card speaks of birth in every sense, whether of a child, a work of art or a new chapter in your life. You are deeply connected to nature and to the slow rhythms of the seasons, and you find peace in gardens and open skies. Your femininity, whether you are a woman or a man, shows itself in warmth, grace, sensuality and nurturing strength. Success comes to you through patience and care, never through force. The sign of Venus, her planet, is carved on the heart-shaped shield at her side, a reminder that love is the root of all she makes, and of all that you make too.</source>
        <translation>Zur Herrscherin gehört in aufrechter Lage der hebräische Buchstabe Dalet (Tür), das Tor, durch das alles Leben in die Welt tritt, und sie umgibt dich mit Fruchtbarkeit und Fülle. Du bist von Natur aus schöpferisch, und Ideen, Projekte und Beziehungen gedeihen unter deiner Fürsorge. Diese Karte spricht von Geburt in jedem Sinn, ob von einem Kind, einem Kunstwerk oder einem neuen Kapitel in deinem Leben. Du bist der Natur und den langsamen Rhythmen der Jahreszeiten tief verbunden, und du findest Frieden in Gärten und unter offenem Himmel. Deine Weiblichkeit, ob du Frau oder Mann bist, zeigt sich in Wärme, Anmut, Sinnlichkeit und nährender Stärke. Der Erfolg kommt durch Geduld und Fürsorge zu dir, niemals durch Zwang. Das Zeichen der Venus, ihres Planeten, ist in den herzförmigen Schild an ihrer Seite graviert – eine Erinnerung daran, dass die Liebe die Wurzel von allem ist, was sie erschafft, und auch von allem, was du erschaffst.</translation>
    </message>
    <message>
        <source>Fertility, Creativity, Birth, Abundance, Success, Feminity, Nature</source>
        <translation>Fruchtbarkeit, Kreativität, Geburt, Fülle, Erfolg, Weiblichkeit, Natur</translation>
    </message>
    <message>
        <source>Death</source>
        <translation>Der Tod</translation>
    </message>
    <message>
        <source>Death upright is linked to the Hebrew letter Nun (Fish), the creature that swims in the deep waters of change, and it tells of an ending that makes room for rebirth. This card seldom points to a physical death; it speaks of a complete change in the shape of your life. Something old must close so that something new can begin. You may resist at first, yet transformation is part of your nature, and you sense when a chapter is over. Every ending in your life cycle brings renewal and new possibilities. You understand that nothing stays the same forever, and this knowledge gives you depth and courage. The sun rising between two towers on the card shows that every night of loss is followed by a new day.</source>
        <translation>In aufrechter Lage ist der Tod mit dem hebräischen Buchstaben Nun (Fisch) verbunden, dem Geschöpf, das in den tiefen Wassern der Veränderung schwimmt, und erzählt von einem Ende, das Raum für Wiedergeburt schafft. Diese Karte weist nur selten auf einen körperlichen Tod hin; sie spricht von einem vollständigen Wandel in der Gestalt deines Lebens. Etwas Altes muss enden, damit etwas Neues beginnen kann. Vielleicht sträubst du dich zunächst, doch Verwandlung gehört zu deinem Wesen, und du spürst, wann ein Kapitel abgeschlossen ist. Jedes Ende in deinem Lebenszyklus bringt Erneuerung und neue Möglichkeiten. Du weißt, dass nichts für immer bleibt, wie es ist, und dieses Wissen verleiht dir Tiefe und Mut. Die Sonne, die auf der Karte zwischen zwei Türmen aufgeht, zeigt, dass auf jede Nacht des Verlusts ein neuer Tag folgt.</translation>
    </message>
    <message>
        <source>Rebirth, Transformation, Ending, Complete Change, Renewal, Transformations, Life Cycle</source>
        <translation>Wiedergeburt, Transformation, Ende, völliger Wandel, Erneuerung, Verwandlungen, Lebenszyklus</translation>
    </message>
    <message>
        <source>Temperance</source>
        <translation>Die Mäßigkeit</translation>
    </message>
    <message>
        <source>Balance, Addiction, Flexibility, Patience, Equality, Blending, Conservation</source>
        <translation>Gleichgewicht, Sucht, Flexibilität, Geduld, Gleichheit, Mischung, Haushalten</translation>
    </message>
    <message>
        <source>Devil</source>
        <translation>Der Teufel</translation>
    </message>
    <message>
        <source>The Devil upright carries the Hebrew letter Ayin (Eye), the eye that sees only the surface of things, and it shows two figures chained to his dark throne. This card speaks of materialism, jealousy and the pull of desires that can become addiction. Your sexuality is strong and may rule you if you are careless. At times you may feel despair or hopelessness, as if you were trapped in bondage. Yet the chains are loose, and you are freer than you think. The Devil wears the horns of the goat, the animal of your sign, as a reminder that ambition and appetite bind only as long as you let them.</source>
        <translation>Der Teufel steht in aufrechter Lage unter dem hebräischen Buchstaben Ajin (Auge), dem Auge, das nur die Oberfläche der Dinge sieht, und zeigt zwei Gestalten, die an seinen dunklen Thron gekettet sind. Die Karte spricht von Materialismus, Eifersucht und dem Sog von Begierden, die zur Sucht werden können. Deine Sexualität ist stark und kann dich beherrschen, wenn du unachtsam bist. Zuweilen fühlst du vielleicht Verzweiflung oder Hoffnungslosigkeit, als wärst du in Fesseln gefangen. Doch die Ketten sitzen locker, und du bist freier, als du denkst. Der Teufel trägt die Hörner des Bocks, des Tieres deines Zeichens, als Erinnerung daran, dass Ehrgeiz und Begierde dich nur so lange binden, wie du es zulässt.</translation>
    </message>
    <message>
        <source>Jealousy, Materialism, Despair, Bondage, Addiction, Hopelessness, Sexuality</source>
        <translation>Eifersucht, Materialismus, Verzweiflung, Unfreiheit, Sucht, Hoffnungslosigkeit, Sexualität</translation>
    </message>
    <message>
        <source>Star</source>
        <translation>Der Stern</translation>
    </message>
    <message>
        <source>The Star upright shines under the Hebrew letter Tzaddi (Fish hook), which draws up what lies hidden in the depths, and it brings you hope after a time of trouble. You have a deep faith in life and an optimism that helps you heal. This card promises good health, renewal and success in your aspirations. Your spirituality is gentle and sincere, and you feel guided by something greater than yourself. Like the woman pouring water under the night sky, you give freely of your gifts, and your calm presence soothes those who feel lost. Seven smaller stars surround the great one above her, each a hope that may still come true.</source>
        <translation>In aufrechter Lage leuchtet der Stern unter dem hebräischen Buchstaben Zade (Angelhaken), der heraufholt, was in der Tiefe verborgen liegt, und bringt dir nach einer schweren Zeit neue Hoffnung. Du hast ein tiefes Vertrauen ins Leben und einen Optimismus, der dir hilft zu heilen. Diese Karte verheißt gute Gesundheit, Erneuerung und Erfolg in deinem Streben. Deine Spiritualität ist sanft und aufrichtig, und du fühlst dich von etwas geführt, das größer ist als du selbst. Wie die Frau, die unter dem Nachthimmel Wasser ausgießt, teilst du deine Gaben großzügig, und deine ruhige Gegenwart tröstet alle, die sich verloren fühlen. Sieben kleinere Sterne umgeben den großen über ihr, jeder eine Hoffnung, die sich noch erfüllen kann.</translation>
    </message>
    <message>
        <source>Success, Hope, Optimism, Health, Aspirations, Faith, Spirituality</source>
        <translation>Erfolg, Hoffnung, Optimismus, Gesundheit, Streben, Glaube, Spiritualität</translation>
    </message>
    <message>
        <source>High Priestess</source>
        <translation>Die Hohepriesterin</translation>
    </message>
    <message>
        <source>The High Priestess upright is tied to the Hebrew letter Gimel (Camel), the beast that crosses the desert carrying what it needs within, and it shows you sitting at the threshold of hidden knowledge. Your intuition is strong, and you often know things without being able to explain how. Mystery surrounds you; others may find you hard to fathom. You pay close attention to your dreams, as they bring you messages from the deeper layers of your mind. You can keep secrets well, both your own and those entrusted to you. Your spirituality is quiet and inward; like the scroll half-hidden in her lap, your learning runs deeper than you let others see. Hidden forces are at work, so be still and listen. Answers tend to come to you in quiet moments, often just before you fall asleep. Sitting between the dark pillar and the light one, you learn to hold both.</source>
        <translation>Die Hohepriesterin ist in aufrechter Lage mit dem hebräischen Buchstaben Gimel (Kamel) verbunden, dem Tier, das die Wüste durchquert und alles, was es braucht, in sich trägt, und zeigt dich an der Schwelle zu verborgenem Wissen. Deine Intuition ist stark, und oft weißt du Dinge, ohne erklären zu können, woher. Dich umgibt etwas Geheimnisvolles; andere finden dich vielleicht schwer zu ergründen. Du achtest genau auf deine Träume, denn sie bringen dir Botschaften aus den tieferen Schichten deines Geistes. Du kannst Geheimnisse gut bewahren, deine eigenen ebenso wie die, die man dir anvertraut. Deine Spiritualität ist still und nach innen gewandt; wie die Schriftrolle, die halb verborgen in ihrem Schoß liegt, reicht dein Wissen tiefer, als du andere sehen lässt. Verborgene Kräfte sind am Werk, also werde still und lausche. Antworten kommen dir meist in ruhigen Momenten, oft kurz bevor du einschläfst. Da du zwischen der dunklen und der hellen Säule sitzt, lernst du, beides in dir zu vereinen.</translation>
    </message>
    <message>
        <source>Intuition, Mystery, Dreams, Secrets, Spirituality, Unseen Wisdom, Hidden Forces</source>
        <translation>Intuition, Mysterium, Träume, Geheimnisse, Spiritualität, innere Weisheit, verborgene Kräfte</translation>
    </message>
    <message>
        <source>Hanged Man</source>
        <translation>Der Gehängte</translation>
    </message>
    <message>
        <source>The Hanged Man upright belongs to the Hebrew letter Mem (Water), the element of surrender and reflection, and its figure hangs calmly upside down from a living tree. This card speaks of delays and of times when holding back is wiser than pushing forward. You may be asked to make sacrifices for a greater cause, and your devotion to it is deep. At times you may even feel like a martyr, giving more than you receive. Yet this reversal of your usual view brings new insight and a fresh look at old problems. By letting go of control you undergo a kind of initiation into a higher understanding. The pause you accept now will bring you wisdom that could have come no other way.</source>
        <translation>Der Gehängte gehört in aufrechter Lage zum hebräischen Buchstaben Mem (Wasser), dem Element des Loslassens und der Besinnung, und seine Gestalt hängt ruhig kopfüber an einem lebenden Baum. Diese Karte spricht von Verzögerungen und von Zeiten, in denen Zurückhaltung klüger ist als Vorwärtsdrängen. Vielleicht wirst du aufgefordert, für eine größere Sache Opfer zu bringen, und deine Hingabe an sie ist tief. Zuweilen fühlst du dich vielleicht sogar wie ein Märtyrer, der mehr gibt, als er bekommt. Doch diese Umkehr deiner gewohnten Sicht bringt neue Einsichten und einen frischen Blick auf alte Probleme. Indem du die Kontrolle aufgibst, erfährst du eine Art Einweihung in ein höheres Verständnis. Die Pause, die du jetzt annimmst, schenkt dir eine Weisheit, die auf keinem anderen Weg zu dir gekommen wäre.</translation>
    </message>
    <message>
        <source>Delays, Devotion, Sacrifices, Martyrdom, Reversal, Holding Back, Initiation</source>
        <translation>Verzögerungen, Hingabe, Opfer, Märtyrertum, Umkehr, Zurückhaltung, Einweihung</translation>
    </message>
    <message>
        <source>King of Wands</source>
        <translation>König der Stäbe</translation>
    </message>
    <message>
        <source>The King of Wands upright sits on a throne carved with lions and salamanders, a bold and natural leader full of vision and fire. You have the spirit of an entrepreneur and you love turning ideas into real, living projects. Your inspiration lights up everyone around you. You are mature enough to temper your passion with strong wisdom, and you rarely act without a clear sense of direction. Honor matters deeply to you, and you keep your promises. The salamander biting its own tail on his robe shows that a well-tended fire renews itself. Use your power to encourage others, and together you achieve great things.</source>
        <translation>In aufrechter Lage zeigt der König der Stäbe einen kühnen, geborenen Anführer voller Vision und Feuer auf einem Thron, in den Löwen und Salamander geschnitzt sind. Du hast Unternehmergeist und liebst es, Ideen in echte, lebendige Projekte zu verwandeln. Deine Inspiration steckt alle um dich herum an. Du bist reif genug, deine Leidenschaft mit großer Weisheit zu zügeln, und handelst selten ohne klare Richtung. Ehre bedeutet dir viel, und du hältst deine Versprechen. Der Salamander auf seinem Gewand, der sich in den eigenen Schwanz beißt, zeigt, dass ein gut gehütetes Feuer sich selbst erneuert. Nutze deine Macht, um andere zu ermutigen, und gemeinsam werdet ihr Großes erreichen.</translation>
    </message>
    <message>
        <source>Entrepreneur, Inspiration, Boldness, Leadership, Mature, Honor, Strong Wisdom</source>
        <translation>Unternehmergeist, Inspiration, Kühnheit, Führungsstärke, Reife, Ehre, große Weisheit</translation>
    </message>
    <message>
        <source>King of Pentacles</source>
        <translation>König der Münzen</translation>
    </message>
    <message>
        <source>The King of Pentacles upright sits among grapes and flowers, a mature and patient figure who has built lasting security through steady effort, just as you have done. You are enterprising and practical, and you know how to make a business thrive. Others see you as loyal and reliable, and they come to you when money or property is at stake. Your influence rests on results, not on words. Wealth does not make you idle; the castle behind him on the card was built stone by stone, and you know the worth of every one. Shared with those around you, your success makes you a pillar of your community.</source>
        <translation>In aufrechter Lage zeigt der König der Münzen inmitten von Trauben und Blumen eine reife und geduldige Gestalt, die sich durch stetige Mühe dauerhafte Sicherheit aufgebaut hat, so wie du. Du denkst unternehmerisch und praktisch und weißt, wie man ein Geschäft zum Blühen bringt. Andere halten dich für treu und zuverlässig und kommen zu dir, wenn es um Geld oder Besitz geht. Dein Einfluss beruht auf Ergebnissen, nicht auf Worten. Reichtum macht dich nicht träge; die Burg hinter ihm auf der Karte wurde Stein für Stein erbaut, und du kennst den Wert jedes einzelnen. Wenn du deinen Erfolg mit den Menschen um dich herum teilst, wirst du zu einer Säule deiner Gemeinschaft.</translation>
    </message>
    <message>
        <source>Mature, Patient, Security, Loyal, Influence, Reliable, Enterprising</source>
        <translation>Reife, Geduld, Sicherheit, Treue, Einfluss, Zuverlässigkeit, Unternehmungsgeist</translation>
    </message>
    <message>
        <source>Knight of Swords</source>
        <translation>Ritter der Schwerter</translation>
    </message>
    <message>
        <source>The Knight of Swords upright rides into the wind at full gallop, sword raised, and he mirrors your speed and sharp intelligence. You are direct, logical and authoritative, you say exactly what you think, and you love a good argument. Yet this card also carries a warning, for your impulsive actions can lead to disputes and bad blood. The torn clouds and bent trees behind him show the storm that haste can raise. You may seem aggressive when you only mean to be honest. Learn to pause before you strike, and your courage becomes a true force for good.</source>
        <translation>In aufrechter Lage reitet der Ritter der Schwerter in vollem Galopp gegen den Wind, das Schwert erhoben, und spiegelt deine Schnelligkeit und deinen scharfen Verstand. Du bist direkt, logisch und bestimmt, sagst genau, was du denkst, und liebst eine gute Auseinandersetzung. Doch diese Karte trägt auch eine Warnung in sich, denn dein impulsives Handeln kann zu Streit und bösem Blut führen. Die zerrissenen Wolken und gebeugten Bäume hinter ihm zeigen den Sturm, den Hast entfachen kann. Vielleicht wirkst du aggressiv, obwohl du nur ehrlich sein willst. Lerne innezuhalten, bevor du zuschlägst, und dein Mut wird zu einer echten Kraft des Guten.</translation>
    </message>
    <message>
        <source>Impulsive Actions, Disputes, Warning, Direct, Logical, Authoritative, Aggressive</source>
        <translation>Impulsives Handeln, Streit, Warnung, Direktheit, Logik, Autorität, Aggressivität</translation>
    </message>
    <message>
        <source>Queen of Cups</source>
        <translation>Königin der Kelche</translation>
    </message>
    <message>
        <source>The Queen of Cups upright is a mature woman of the heart, and she stands for you or for the feminine wisdom you carry within. You are loving, gentle and deeply intuitive, and your hunches about people are seldom wrong. Your spiritual life is rich, and some might call your gifts those of a psychic. You offer real emotional security to the people you love. You feel things deeply, yet you are not ruled by your own moods. Your compassion is sincere and your kindness quiet. She gazes at a closed and richly worked cup, the only covered cup in the whole deck, which holds what the unconscious has not yet revealed.</source>
        <translation>In aufrechter Lage ist die Königin der Kelche eine reife Frau des Herzens, und sie steht für dich oder für die weibliche Weisheit, die du in dir trägst. Du bist liebevoll, sanft und zutiefst intuitiv, und deine Ahnungen über Menschen täuschen dich selten. Dein spirituelles Leben ist reich, und manche würden deine Gaben hellseherisch nennen. Den Menschen, die du liebst, schenkst du echte emotionale Geborgenheit. Du fühlst tief, doch du lässt dich nicht von deinen Launen beherrschen. Dein Mitgefühl ist aufrichtig und deine Güte still. Sie blickt auf einen geschlossenen, reich verzierten Kelch, den einzigen bedeckten Kelch im ganzen Deck; er birgt, was das Unbewusste noch nicht offenbart hat.</translation>
    </message>
    <message>
        <source>Mature Woman, Feminine Wisdom, Spiritual, Loving, Intuitive, Emotional Security, Psychics</source>
        <translation>Reife Frau, weibliche Weisheit, Spiritualität, Liebe, Intuition, emotionale Geborgenheit, Hellsichtigkeit</translation>
    </message>
    <message>
        <source>Queen of Wands</source>
        <translation>Königin der Stäbe</translation>
    </message>
    <message>
        <source>The Queen of Wands upright holds a sunflower and a blooming wand, with a black cat at her feet, and she stands for your energetic, passionate and charming side. You are adventurous and you gladly welcome new experiences with warmth and courage. Your creativity flows freely, and you inspire those around you. You are mature and confident, and you know your own worth. You take care of many things at once, and with grace. Follow your passions boldly, and you light a fire that other people can hardly resist.</source>
        <translation>In aufrechter Lage hält die Königin der Stäbe eine Sonnenblume und einen blühenden Stab, eine schwarze Katze zu ihren Füßen, und sie steht für deine energiegeladene, leidenschaftliche und charmante Seite. Du bist abenteuerlustig und begrüßt neue Erfahrungen gern mit Wärme und Mut. Deine Kreativität fließt frei, und du inspirierst die Menschen um dich herum. Du bist reif und selbstsicher und kennst deinen Wert. Du kümmerst dich um vieles zugleich, und das mit Anmut. Folge mutig deinen Leidenschaften, und du entfachst ein Feuer, dem andere kaum widerstehen können.</translation>
    </message>
    <message>
        <source>Adventurous, Energetic, Passionate, Inspiration, Mature, Creativity, Charming</source>
        <translation>Abenteuerlust, Energie, Leidenschaft, Inspiration, Reife, Kreativität, Charme</translation>
    </message>
    <message>
        <source>Knight of Pentacles</source>
        <translation>Ritter der Münzen</translation>
    </message>
    <message>
        <source>The Knight of Pentacles upright sits on a heavy horse that stands quite still, and he describes you as a stable and thorough worker who sees every task through. You are efficient, reliable and patient, and you prefer a steady pace to hasty leaps. Others trust you because you keep your promises and finish what you start. You are confident in your abilities, yet you remain cautious and carefully weigh every risk. Your potential is great, and you unfold it slowly and surely over the years. When you persist, you turn small steps into lasting achievements.</source>
        <translation>In aufrechter Lage sitzt der Ritter der Münzen auf einem schweren Pferd, das ganz still steht, und beschreibt dich als beständigen, gründlichen Menschen, der jede Aufgabe zu Ende führt. Du bist effizient, zuverlässig und geduldig und ziehst ein stetiges Tempo hastigen Sprüngen vor. Andere vertrauen dir, weil du deine Versprechen hältst und vollendest, was du beginnst. Du vertraust auf deine Fähigkeiten, bleibst aber vorsichtig und wägst jedes Risiko sorgfältig ab. Dein Potenzial ist groß, und du entfaltest es über die Jahre langsam und sicher. Wenn du dranbleibst, machst du aus kleinen Schritten dauerhafte Erfolge.</translation>
    </message>
    <message>
        <source>Stable, Thorough, Efficient, Potential, Reliable, Confident, Cautious</source>
        <translation>Beständigkeit, Gründlichkeit, Effizienz, Potenzial, Zuverlässigkeit, Selbstvertrauen, Vorsicht</translation>
    </message>
    <message>
        <source>Queen of Swords</source>
        <translation>Königin der Schwerter</translation>
    </message>
    <message>
        <source>Mature, Intellectual Manipulations, Bold, Experienced, Mental Chaos, Perceptive, Witty</source>
        <translation>Reife, intellektuelle Manipulationen, Kühnheit, Erfahrung, Gedankenchaos, Scharfblick, Witz</translation>
    </message>
    <message>
        <source>King of Cups</source>
        <translation>König der Kelche</translation>
    </message>
    <message>
        <source>The King of Cups upright sits calmly on a throne that floats on a rough sea, a mature and balanced figure who has mastered the waters of feeling. You are empathetic and sensitive, yet you remain calm when emotions run high around you. Your wisdom comes from long and varied experience, and others often turn to you for advice and comfort. You are diplomatic by nature, and you know how to bring peace to the most difficult situations. Your honorable feelings guide your choices. You lead with kindness, not force. With heart and head in balance, you become a steady anchor for everyone around you.</source>
        <translation>In aufrechter Lage zeigt der König der Kelche eine reife, ausgeglichene Gestalt, die ruhig auf einem Thron inmitten eines aufgewühlten Meeres sitzt und die Wasser des Gefühls gemeistert hat. Du bist einfühlsam und sensibel und bleibst doch ruhig, wenn um dich herum die Wogen der Gefühle hochschlagen. Deine Weisheit stammt aus langer und vielfältiger Erfahrung, und andere suchen bei dir oft Rat und Trost. Du bist von Natur aus diplomatisch und weißt selbst in den schwierigsten Lagen Frieden zu stiften. Edle Gefühle leiten deine Entscheidungen. Du führst mit Güte, nicht mit Zwang. Wenn Herz und Kopf im Gleichgewicht sind, wirst du für alle um dich herum zu einem festen Anker.</translation>
    </message>
    <message>
        <source>Wisdom, Empathetic, Diplomatic, Sensitive, Mature, Honorable Feelings, Loyal</source>
        <translation>Weisheit, Einfühlungsvermögen, Diplomatie, Sensibilität, Reife, edle Gefühle, Treue</translation>
    </message>
    <message>
        <source>Knight of Wands</source>
        <translation>Ritter der Stäbe</translation>
    </message>
    <message>
        <source>Impulsive, Adventurous, Restless, Passionate, Hot Tempered, Energy, Flexible Intuition</source>
        <translation>Impulsivität, Abenteuerlust, Rastlosigkeit, Leidenschaft, Hitzköpfigkeit, Energie, bewegliche Intuition</translation>
    </message>
    <message>
        <source>Queen of Pentacles</source>
        <translation>Königin der Münzen</translation>
    </message>
    <message>
        <source>Mature, Material Security, Practical, Reliable, Resourceful, Good Hearted, Trustworthy</source>
        <translation>Reife, materielle Sicherheit, Praxissinn, Zuverlässigkeit, Einfallsreichtum, Herzensgüte, Vertrauenswürdigkeit</translation>
    </message>
    <message>
        <source>King of Swords</source>
        <translation>König der Schwerter</translation>
    </message>
    <message>
        <source>The King of Swords upright sits in judgment, a mature and commanding figure whose power, like yours, lies in the mind. You have real mental strength, and you can think clearly even under heavy pressure. You are analytical and intellectual, and you base your decisions on logic and evidence, not feelings. People respect your judgment because you are fair and honorable in your dealings. You would sooner hear a hard truth than a kind lie, and you speak it plainly yourself. Your authority rests on knowledge and clear principles, and you might serve as a judge, advisor or expert. At times your standards may seem severe, yet your intentions are just. Combine your sharp intellect with compassion, and you become a wise leader whom others trust to do what is right.</source>
        <translation>In aufrechter Lage sitzt der König der Schwerter zu Gericht, eine reife, gebieterische Gestalt, deren Macht – wie deine – im Geist liegt. Du hast echte geistige Stärke und kannst selbst unter großem Druck klar denken. Du bist analytisch und intellektuell und gründest deine Entscheidungen auf Logik und Belege, nicht auf Gefühle. Man respektiert dein Urteil, weil du fair und ehrenhaft handelst. Eine harte Wahrheit hörst du lieber als eine freundliche Lüge, und du sprichst sie selbst offen aus. Deine Autorität beruht auf Wissen und klaren Grundsätzen, und du könntest als Richter, Berater oder Experte wirken. Zuweilen erscheinen deine Maßstäbe streng, doch deine Absichten sind gerecht. Verbinde deinen scharfen Verstand mit Mitgefühl, und du wirst zu einer weisen Führungspersönlichkeit, der andere zutrauen, das Richtige zu tun.</translation>
    </message>
    <message>
        <source>Mature, Mental strength, Power, Analytical, Intellectual, Fair, Honorable</source>
        <translation>Reife, geistige Stärke, Macht, analytisches Denken, Intellekt, Fairness, Ehrenhaftigkeit</translation>
    </message>
    <message>
        <source>Knight of Cups</source>
        <translation>Ritter der Kelche</translation>
    </message>
    <message>
        <source>The Knight of Cups upright rides slowly, holding out a cup as if it were a gift, and he speaks of the romantic and refined spirit in you that follows the heart. This card often brings an offer of love, an invitation or a new emotional beginning. You are kind and charming, and you approach others with grace and sincerity. Your ideas are sometimes fanciful, and you may dream more than you act. You can also be temperamental, and when hurt, you may turn aggressive. When you balance your ideals with reality, your gentle nature brings joy to those you love.</source>
        <translation>In aufrechter Lage reitet der Ritter der Kelche gemächlich dahin und hält einen Kelch vor sich, als wäre er ein Geschenk, und er spricht von dem romantischen, feinsinnigen Geist in dir, der dem Herzen folgt. Diese Karte bringt oft ein Liebesangebot, eine Einladung oder einen emotionalen Neubeginn. Du bist freundlich und charmant und begegnest anderen mit Anmut und Aufrichtigkeit. Deine Ideen sind manchmal versponnen, und vielleicht träumst du mehr, als du handelst. Du kannst auch launisch sein, und wenn man dich verletzt, wirst du womöglich aggressiv. Wenn du deine Ideale mit der Wirklichkeit in Einklang bringst, schenkt dein sanftes Wesen den Menschen, die du liebst, viel Freude.</translation>
    </message>
    <message>
        <source>Offer of Love, Kindness, Temperamental, Aggressive, Fanciful, Refined, Romantic</source>
        <translation>Liebesangebot, Freundlichkeit, Launenhaftigkeit, Aggressivität, Schwärmerei, Feinsinn, Romantik</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>Feuer</translation>
    </message>
    <message>
        <source>Suit of Wands</source>
        <translation>Stäbe</translation>
    </message>
    <message>
        <source>Inspiration, Creativity</source>
        <translation>Inspiration, Kreativität</translation>
    </message>
    <message>
        <source>South</source>
        <translation>Süden</translation>
    </message>
    <message>
        <source>Spring and Summer</source>
        <translation>Frühling und Sommer</translation>
    </message>
    <message>
        <source>The Suit of Wands represents the element of Fire, the most active and outgoing of the four elements. Fire is warmth, light and movement; it stands for the spark of life, for will, ambition and the urge to create something new. People with a strong Fire element are enthusiastic, courageous and full of energy, and they like to take the lead. At its best Fire inspires and warms others, but left unchecked it can burn out quickly or turn into impatience and anger.</source>
        <translation>Die Stäbe stehen für das Element Feuer, das aktivste und nach außen gewandteste der vier Elemente. Feuer ist Wärme, Licht und Bewegung; es steht für den Lebensfunken, für Willen, Ehrgeiz und den Drang, etwas Neues zu erschaffen. Menschen mit einem starken Feuerelement sind begeisterungsfähig, mutig und voller Energie, und sie übernehmen gern die Führung. Im besten Fall inspiriert und wärmt das Feuer andere, doch ungezügelt kann es schnell ausbrennen oder in Ungeduld und Zorn umschlagen.</translation>
    </message>
    <message>
        <source>The Suit of Wands is one of the four suits of the Minor Arcana, the fifty-six cards of the tarot deck that sit beside the twenty-two trumps of the Major Arcana. Like every suit it holds fourteen cards: the numbered cards from Ace to Ten and the four court cards, the Page, Knight, Queen and King. In older decks the suit goes by many names, among them Rods, Staves, Staffs, Batons and Scepters, and in the ordinary pack of playing cards it became the suit of Clubs. Many Wands in a reading point to new ventures and journeys.<byte value="xd"/>
On the cards the wand is shown as a rough wooden club or staff, often freshly cut from a living tree, with small green leaves still sprouting from it. It is a simple tool, yet it carries great meaning: it can be a walking stick, a weapon or a torch, while the living shoots show that its power keeps on growing. The wand thus stands for the creative force of Fire, for new ideas and for the drive that turns a bare plan into action.</source>
        <translation>Die Stäbe sind eine der vier Farben der Kleinen Arkana, jener sechsundfünfzig Karten des Tarotdecks, die neben den zweiundzwanzig Trümpfen der Großen Arkana stehen. Wie jede Farbe umfassen sie vierzehn Karten: die Zahlenkarten vom Ass bis zur Zehn und die vier Hofkarten Bube, Ritter, Königin und König. In älteren Decks trägt diese Farbe viele Namen, darunter Ruten, Stecken, Keulen, Stöcke und Zepter, und im gewöhnlichen Kartenspiel wurde daraus Kreuz. Viele Stäbe in einer Legung weisen auf neue Unternehmungen und Reisen hin.<byte value="xd"/>
Auf den Karten erscheint der Stab als grobe hölzerne Keule oder als Stock, oft frisch von einem lebenden Baum geschnitten, an dem noch kleine grüne Blätter sprießen. Er ist ein einfaches Werkzeug und trägt doch eine große Bedeutung: Er kann Wanderstab, Waffe oder Fackel sein, während die lebendigen Triebe zeigen, dass seine Kraft immer weiter wächst. So steht der Stab für die schöpferische Kraft des Feuers, für neue Ideen und für den Antrieb, der einen bloßen Plan in die Tat umsetzt.</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>Erde</translation>
    </message>
    <message>
        <source>Suit of Pentacles</source>
        <translation>Münzen</translation>
    </message>
    <message>
        <source>Knowledge, Ability</source>
        <translation>Wissen, Können</translation>
    </message>
    <message>
        <source>North</source>
        <translation>Norden</translation>
    </message>
    <message>
        <source>Winter</source>
        <translation>Winter</translation>
    </message>
    <message>
        <source>The Suit of Pentacles represents the element of Earth, the most solid and stable of the four elements. Earth stands for the material world: the body, work, money, property and the fruits of patient effort. People with a strong Earth element are practical and trust what they can touch. Too much Earth makes a person heavy and slow, like a field under winter frosts.</source>
        <translation>Die Münzen stehen für das Element Erde, das festeste und beständigste der vier Elemente. Die Erde verkörpert die materielle Welt: den Körper, die Arbeit, Geld, Besitz und die Früchte geduldiger Mühe. Menschen mit einem starken Erdelement sind praktisch veranlagt und vertrauen dem, was sie anfassen können. Zu viel Erde macht einen Menschen schwer und träge wie ein Feld unter winterlichem Frost.</translation>
    </message>
    <message>
        <source>The Suit of Pentacles is one of the four suits of the Minor Arcana and is linked with the element of Earth. In older decks it is also called Coins, Disks or Deniers, and in the ordinary pack of playing cards it became the suit of Diamonds. Each card shows a golden coin marked with a five-pointed star, a symbol of the material world and of the human hand at work upon it. The cards of this suit deal with money, trade, property, health and the home, and with the skills and knowledge that bring steady reward. The Ace, a coin held out of a cloud, promises a new start.</source>
        <translation>Die Münzen sind eine der vier Farben der Kleinen Arkana und mit dem Element Erde verbunden. In älteren Decks heißen sie auch Scheiben oder Denare, in vielen neueren Pentakel, und im gewöhnlichen Kartenspiel wurde daraus Karo. Jede Karte zeigt eine goldene Münze mit einem fünfzackigen Stern, ein Symbol der materiellen Welt und der menschlichen Hand, die an ihr arbeitet. Die Karten dieser Farbe handeln von Geld, Handel, Besitz, Gesundheit und Zuhause sowie von den Fähigkeiten und dem Wissen, die beständigen Lohn bringen. Das Ass, eine Münze, die aus einer Wolke gereicht wird, verheißt einen Neuanfang.</translation>
    </message>
    <message>
        <source>Air</source>
        <translation>Luft</translation>
    </message>
    <message>
        <source>Suit of Swords</source>
        <translation>Schwerter</translation>
    </message>
    <message>
        <source>Courage, Strength, Truth, Justice</source>
        <translation>Mut, Stärke, Wahrheit, Gerechtigkeit</translation>
    </message>
    <message>
        <source>East</source>
        <translation>Osten</translation>
    </message>
    <message>
        <source>Autumn</source>
        <translation>Herbst</translation>
    </message>
    <message>
        <source>The Suit of Swords represents the element of Air, the element of the mind. Air stands for thought, reason, speech and the quest for truth and fairness. People with a strong Air element are quick, curious and clear in their thoughts, though they may live too much in their heads.</source>
        <translation>Die Schwerter stehen für das Element Luft, das Element des Geistes. Luft verkörpert Denken, Vernunft, Sprache und die Suche nach Wahrheit und Fairness. Menschen mit einem starken Luftelement sind schnell, neugierig und klar in ihren Gedanken, auch wenn sie manchmal zu sehr im Kopf leben.</translation>
    </message>
    <message>
        <source>The Suit of Swords is one of the four suits of the Minor Arcana and belongs to the element of Air. In some decks and traditions it is also known as Blades or Epees, and in the ordinary pack of playing cards it became the suit of Spades, a name that comes from the Spanish word espada. Each card shows one or more swords, upright or crossed. Its fourteen cards run from Ace to Ten and then to the Page, Knight, Queen and King. The suit deals with the mind, with thought, words and decisions, and with the courage, strength, truth and justice that a clear mind can bring.<byte value="xd"/>
The sword is a weapon, and so this suit is above all about struggle. Its cards show conflict, quarrels, worry and grief, but also the strength to face them. The sword cuts through confusion and falsehood, and it can clear a path through every obstacle that stands in the way. Many of the cards in this suit look harsh or even frightening, yet their message is seldom one of simple defeat: they remind us that difficulties are part of life and that they can be overcome with honesty, a sharp mind and a strong will. The sword is double-edged, and it may wound the one who carries it as easily as it protects.</source>
        <translation>Die Schwerter sind eine der vier Farben der Kleinen Arkana und gehören zum Element Luft. In manchen Decks und Traditionen heißen sie auch Klingen oder Degen, und im gewöhnlichen Kartenspiel wurde daraus Pik – auf Englisch „Spades“, ein Name, der auf das spanische Wort espada zurückgeht. Jede Karte zeigt ein oder mehrere Schwerter, aufrecht oder gekreuzt. Die vierzehn Karten reichen vom Ass bis zur Zehn und weiter zu Bube, Ritter, Königin und König. Die Farbe handelt vom Geist, von Gedanken, Worten und Entscheidungen und von Mut, Stärke, Wahrheit und Gerechtigkeit, die ein klarer Verstand mit sich bringen kann.<byte value="xd"/>
Das Schwert ist eine Waffe, und so geht es in dieser Farbe vor allem um Kampf. Ihre Karten zeigen Konflikte, Streit, Sorgen und Trauer, aber auch die Kraft, sich ihnen zu stellen. Das Schwert durchschneidet Verwirrung und Lüge und kann eine Schneise durch jedes Hindernis schlagen, das sich ihm entgegenstellt. Viele Karten dieser Farbe wirken hart oder sogar beängstigend, doch ihre Botschaft ist selten die einer bloßen Niederlage: Sie erinnern uns daran, dass Schwierigkeiten zum Leben gehören und dass man sie mit Ehrlichkeit, einem scharfen Verstand und einem starken Willen überwinden kann. Das Schwert ist zweischneidig, und es kann den, der es führt, ebenso leicht verwunden, wie es ihn schützt.</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>Wasser</translation>
    </message>
    <message>
        <source>Suit of Cups</source>
        <translation>Kelche</translation>
    </message>
    <message>
        <source>Creativity, Love, Emotional, Sensitive</source>
        <translation>Kreativität, Liebe, Gefühl, Sensibilität</translation>
    </message>
    <message>
        <source>West</source>
        <translation>Westen</translation>
    </message>
    <message>
        <source>Summer</source>
        <translation>Sommer</translation>
    </message>
    <message>
        <source>The Suit of Cups represents the element of Water, the element of feeling and of the inner life. Water stands for emotion, love, intuition and imagination, and like water it flows, adapts and reflects what is around it. People with a strong Water element are receptive and caring, and they recall how things felt, not what was said. Yet still water can grow stale, and too much of it may drown a person in their feelings.</source>
        <translation>Die Kelche stehen für das Element Wasser, das Element des Gefühls und des Innenlebens. Wasser verkörpert Emotionen, Liebe, Intuition und Fantasie, und wie jedes Wasser fließt es, passt sich an und spiegelt seine Umgebung. Menschen mit einem starken Wasserelement sind empfänglich und fürsorglich, und sie erinnern sich daran, wie sich etwas angefühlt hat, nicht daran, was gesagt wurde. Doch Wasser, das zu lange steht, wird abgestanden, und zu viel davon kann einen Menschen in seinen Gefühlen ertrinken lassen.</translation>
    </message>
    <message>
        <source>The Suit of Cups is one of the four suits of the Minor Arcana and is ruled by the element of Water. In older decks it is also called Chalices, Goblets, Grails or Vessels, and in the ordinary pack of playing cards it became the suit of Hearts, a fitting name for the suit of feeling. Its fourteen cards run from the Ace to the Ten and then to the four court cards. The suit speaks of love, friendship, family and relationships, of emotions, dreams and creativity, and of the gentle, sensitive side of our nature. Its cards often show joy and happy gatherings, but also longing, regrets and the wish for something more.<byte value="xd"/>
The Ace of Cups is the root of the whole suit. It shows a single cup held up by a hand that reaches out of a cloud, with five streams of water pouring over its rim and a white dove descending toward it. It stands for the beginnings of love, for an overflowing heart and for new emotional and spiritual joy. When it appears in a reading it may announce a new relationship, a birth, or a time of happiness and deep contentment.</source>
        <translation>Die Kelche sind eine der vier Farben der Kleinen Arkana und werden vom Element Wasser regiert. In älteren Decks heißen sie auch Pokale, Becher, Grale oder Gefäße, und im gewöhnlichen Kartenspiel wurde daraus Herz – ein passender Name für die Farbe des Gefühls. Ihre vierzehn Karten reichen vom Ass bis zur Zehn und weiter zu den vier Hofkarten. Die Farbe erzählt von Liebe, Freundschaft, Familie und Beziehungen, von Gefühlen, Träumen und Kreativität und von der sanften, empfindsamen Seite unseres Wesens. Ihre Karten zeigen oft Freude und fröhliche Zusammenkünfte, aber auch Sehnsucht, Reue und den Wunsch nach mehr.<byte value="xd"/>
Das Ass der Kelche ist die Wurzel der ganzen Farbe. Es zeigt einen einzelnen Kelch, gehalten von einer Hand, die aus einer Wolke ragt; fünf Wasserströme ergießen sich über seinen Rand, und eine weiße Taube schwebt auf ihn herab. Es steht für den Beginn der Liebe, für ein überfließendes Herz und für neue emotionale und spirituelle Freude. Erscheint es in einer Legung, kann es eine neue Beziehung, eine Geburt oder eine Zeit des Glücks und tiefer Zufriedenheit ankündigen.</translation>
    </message>
    <message>
        <source>Saturn</source>
        <translation>Saturn</translation>
    </message>
    <message>
        <source>The World</source>
        <translation>Die Welt</translation>
    </message>
    <message>
        <source>Expansion, Outcomes, Reward, Awareness, Perfection, Accomplishment, Integration</source>
        <translation>Weite, Ergebnisse, Belohnung, Bewusstsein, Vollkommenheit, Vollendung, Integration</translation>
    </message>
    <message>
        <source>Mars</source>
        <translation>Mars</translation>
    </message>
    <message>
        <source>The Tower</source>
        <translation>Der Turm</translation>
    </message>
    <message>
        <source>Shaken Foundation, Sudden Changes, Downfall, Release, Destruction, Upheaval, Revelation</source>
        <translation>Erschüttertes Fundament, plötzliche Veränderungen, Untergang, Befreiung, Zerstörung, Umbruch, Offenbarung</translation>
    </message>
    <message>
        <source>Mars, the red planet, is named after the Roman god of war, and in astrology it is the planet of energy, action, courage and desire. It shows how a person asserts themselves, how they fight for what they want and how they handle anger. Mars rules Aries and, in traditional astrology, Scorpio as well. Its metal is iron, its day Tuesday, and its glyph, a circle with an arrow, shows the shield and spear of war. Its red color comes from rust in the dust of its surface, and its two moons are named Phobos and Deimos, Fear and Dread, after the sons of the war god. People ruled by Mars are bold, energetic and competitive, and they often excel as soldiers, surgeons or athletes. In Aries the energy of Mars is open and fiery; in Scorpio it goes inward and becomes stamina and willpower. Unused Mars energy turns into friction; sport or hard physical work is its best outlet.<byte value="xd"/>
When Mars is well placed, its fire gives strength and daring; when badly placed, it brings conflict, accidents and sudden upheaval.</source>
        <translation>Mars, der rote Planet, ist nach dem römischen Kriegsgott benannt und in der Astrologie der Planet der Energie, der Tat, des Mutes und des Begehrens. Er zeigt, wie sich ein Mensch durchsetzt, wie er für das kämpft, was er will, und wie er mit Wut umgeht. Mars herrscht über den Widder und in der traditionellen Astrologie auch über den Skorpion. Sein Metall ist das Eisen, sein Tag der Dienstag, und sein Symbol, ein Kreis mit einem Pfeil, zeigt Schild und Speer des Krieges. Seine rote Farbe stammt vom Rost im Staub seiner Oberfläche, und seine beiden Monde heißen Phobos und Deimos, Furcht und Schrecken, nach den Söhnen des Kriegsgottes. Von Mars geprägte Menschen sind kühn, energiegeladen und kämpferisch, und oft glänzen sie als Soldaten, Chirurgen oder Sportler. Im Widder zeigt sich die Energie des Mars offen und feurig; im Skorpion wendet sie sich nach innen und wird zu Ausdauer und Willenskraft. Ungenutzte Marsenergie wird zu Reibung; Sport oder harte körperliche Arbeit sind ihr bestes Ventil.<byte value="xd"/>
Steht Mars gut, verleiht sein Feuer Kraft und Wagemut; steht er schlecht, bringt er Konflikte, Unfälle und plötzliche Umwälzungen.</translation>
    </message>
    <message>
        <source>The Sun</source>
        <translation>Die Sonne</translation>
    </message>
    <message>
        <source>The Sun is the center of our solar system and the source of all light and life on Earth. Strictly it is a star and not a planet, but astrology counts it among the planets, and it is the most important one of all, for the sign the Sun occupies at birth is the sun sign most people know as their star sign. The Sun stands for the self, the will, vitality and the wish to shine. It rules Leo, and it is exalted in Aries, the sign where its power is said to be greatest. It spends about a month in each sign, its metal is gold and its day is Sunday. A strong Sun gives a person a sense of purpose and a need to create something that bears their own name, from a family to a business or a work of art. Its glyph, a circle with a dot at its center, shows the spirit within the self.</source>
        <translation>Die Sonne ist das Zentrum unseres Sonnensystems und die Quelle allen Lichts und Lebens auf der Erde. Streng genommen ist sie ein Stern und kein Planet, doch die Astrologie zählt sie zu den Planeten, und zwar zum wichtigsten von allen, denn das Zeichen, in dem die Sonne bei der Geburt steht, ist das Sonnenzeichen, das die meisten Menschen als ihr Sternzeichen kennen. Die Sonne steht für das Selbst, den Willen, die Lebenskraft und den Wunsch zu strahlen. Sie herrscht über den Löwen und ist im Widder erhöht, dem Zeichen, in dem ihre Kraft am größten sein soll. Sie verweilt etwa einen Monat in jedem Zeichen, ihr Metall ist das Gold und ihr Tag der Sonntag. Eine starke Sonne schenkt einem Menschen ein Gefühl für seine Bestimmung und das Bedürfnis, etwas zu erschaffen, das seinen eigenen Namen trägt, von einer Familie bis zu einem Unternehmen oder einem Kunstwerk. Ihr Symbol, ein Kreis mit einem Punkt in der Mitte, zeigt den Geist im Inneren des Selbst.</translation>
    </message>
    <message>
        <source>Jupiter</source>
        <translation>Jupiter</translation>
    </message>
    <message>
        <source>Wheel of Fortune</source>
        <translation>Das Rad des Schicksals</translation>
    </message>
    <message>
        <source>Vision, Luck, Change, Karma, Destiny, Opportunity, Choices</source>
        <translation>Vision, Glück, Wandel, Karma, Schicksal, Gelegenheit, Entscheidungen</translation>
    </message>
    <message>
        <source>Jupiter is the largest planet of the solar system and is named after the king of the Roman gods. In astrology it is the great benefic, the planet of growth, luck, wisdom and abundance. It rules Sagittarius and, in traditional astrology, Pisces as well. Jupiter takes about twelve years to circle the zodiac, about a year in each sign, and each return to its place at birth opens a new cycle of growth. Its day is Thursday and its metal is tin. Those born under Jupiter look for meaning and like to see the big picture; under Sagittarius this turns outward into travel and study, under Pisces inward into faith. Its faults come from excess: too much food, too many plans and too little sense of when to stop.</source>
        <translation>Jupiter ist der größte Planet des Sonnensystems und nach dem König der römischen Götter benannt. In der Astrologie gilt er als der große Wohltäter, der Planet des Wachstums, des Glücks, der Weisheit und der Fülle. Er herrscht über den Schützen und in der traditionellen Astrologie auch über die Fische. Jupiter braucht etwa zwölf Jahre, um den Tierkreis zu umrunden, also etwa ein Jahr pro Zeichen, und jede Rückkehr an seinen Platz im Geburtshoroskop eröffnet einen neuen Zyklus des Wachstums. Sein Tag ist der Donnerstag und sein Metall das Zinn. Wer unter Jupiter geboren ist, sucht nach Sinn und sieht gern das große Ganze; im Schützen richtet sich dies nach außen, auf Reisen und Studium, in den Fischen nach innen, auf den Glauben. Seine Schwächen entspringen dem Übermaß: zu viel Essen, zu viele Pläne und zu wenig Gespür dafür, wann es genug ist.</translation>
    </message>
    <message>
        <source>Mercury</source>
        <translation>Merkur</translation>
    </message>
    <message>
        <source>The Magician</source>
        <translation>Der Magier</translation>
    </message>
    <message>
        <source>Knowledge, Power, Action, Individuality, Agent of Change, Skill, Unknown Abilities</source>
        <translation>Wissen, Macht, Tatkraft, Individualität, Motor des Wandels, Geschick, unbekannte Fähigkeiten</translation>
    </message>
    <message>
        <source>Mercury is the smallest planet and the one closest to the Sun, and no planet circles the Sun faster: its year lasts only eighty-eight days. It is named after the messenger of the Roman gods, and in astrology it rules the mind, speech, writing, learning, trade and travel. Mercury rules two signs, Gemini and Virgo. Under Gemini this energy is lively and sociable; under Virgo it becomes careful, precise and practical. People ruled by Mercury are clever with their hands as well as with their words, and they tend to keep a notebook, a list or a plan close at hand. About three times a year Mercury seems to move backward through the sky; astrologers link these retrograde weeks with delays, mix-ups and broken machines, and advise checking the small print before signing anything. Its day is Wednesday, mercredi in French, and its metal is quicksilver, the liquid metal that also bears its name.</source>
        <translation>Merkur ist der kleinste Planet und der sonnennächste, und kein Planet umkreist die Sonne schneller: Sein Jahr dauert nur achtundachtzig Tage. Er ist nach dem Götterboten der Römer benannt und regiert in der Astrologie den Verstand, die Sprache, das Schreiben, das Lernen, den Handel und das Reisen. Merkur herrscht über zwei Zeichen, die Zwillinge und die Jungfrau. In den Zwillingen ist diese Energie lebhaft und gesellig; in der Jungfrau wird sie sorgfältig, genau und praktisch. Von Merkur geprägte Menschen sind mit den Händen ebenso geschickt wie mit Worten, und meist haben sie ein Notizbuch, eine Liste oder einen Plan griffbereit. Etwa dreimal im Jahr scheint Merkur rückwärts über den Himmel zu wandern; Astrologen verbinden diese rückläufigen Wochen mit Verzögerungen, Missverständnissen und streikenden Geräten und raten, vor jeder Unterschrift das Kleingedruckte zu prüfen. Sein Tag ist der Mittwoch, auf Französisch mercredi, und sein Metall das Quecksilber, das flüssige Metall, das in vielen Sprachen seinen Namen trägt.</translation>
    </message>
    <message>
        <source>Venus</source>
        <translation>Venus</translation>
    </message>
    <message>
        <source>The Empress</source>
        <translation>Die Herrscherin</translation>
    </message>
    <message>
        <source>Venus is the brightest planet in the night sky and is named after the Roman goddess of love and beauty. Because it shines just before sunrise or just after sunset, it has long been called the morning star and the evening star. In astrology it is the planet of love, harmony, pleasure, art and the things we value. It rules two signs, Taurus and Libra: in Taurus it delights in the senses, in food, touch and the living earth, and in Libra in partnership, manners and the art of living well together. Its day is Friday, vendredi in French, its metal is copper, and it is exalted in Pisces, the sign of the fishes.</source>
        <translation>Venus ist der hellste Planet am Nachthimmel und nach der römischen Göttin der Liebe und der Schönheit benannt. Weil sie kurz vor Sonnenaufgang oder kurz nach Sonnenuntergang leuchtet, nennt man sie seit jeher Morgenstern und Abendstern. In der Astrologie ist sie der Planet der Liebe, der Harmonie, des Genusses, der Kunst und der Dinge, die uns wertvoll sind. Sie herrscht über zwei Zeichen, den Stier und die Waage: Im Stier erfreut sie sich an den Sinnen, an Essen, Berührung und der lebendigen Erde, in der Waage an Partnerschaft, guten Umgangsformen und der Kunst, gut miteinander zu leben. Ihr Tag ist der Freitag, auf Französisch vendredi, ihr Metall das Kupfer, und in den Fischen ist sie erhöht.</translation>
    </message>
    <message>
        <source>The Moon</source>
        <translation>Der Mond</translation>
    </message>
    <message>
        <source>The Moon is the Earth&apos;s only natural satellite and the closest of the heavenly bodies, and after the Sun it is the second great light of the sky. It has no light of its own but reflects that of the Sun, and its changing phases have always been linked with the tides, with fertility and with the rhythms of life. In astrology the Moon stands for the emotions, the instincts, memory, the home and the mother. It rules Cancer and is exalted in Taurus; its day is Monday, named after it, and its metal is silver. Those with a strong Moon need a settled base, familiar faces and regular habits, and they do their best work when they feel secure. Their lives tend to move in cycles, and many notice that their energy ebbs and flows with the lunar month. Its glyph is a crescent, the shape it shows after the new moon.<byte value="xd"/>
While the Sun shows who we want to be, the Moon shows what we need in order to feel safe and at peace. Its sign at birth reveals how a person reacts to the world, how they care for others and how they wish to be cared for in return. It crosses a sign in about sixty hours.</source>
        <translation>Der Mond ist der einzige natürliche Trabant der Erde und der erdnächste Himmelskörper, und nach der Sonne ist er das zweite große Licht am Himmel. Er hat kein eigenes Licht, sondern spiegelt das der Sonne, und seine wechselnden Phasen werden seit jeher mit den Gezeiten, mit der Fruchtbarkeit und mit den Rhythmen des Lebens in Verbindung gebracht. In der Astrologie steht der Mond für die Gefühle, die Instinkte, das Gedächtnis, das Zuhause und die Mutter. Er herrscht über den Krebs und ist im Stier erhöht; sein Tag ist der Montag, der nach ihm benannt ist, und sein Metall das Silber. Menschen mit einem starken Mond brauchen einen festen Heimathafen, vertraute Gesichter und regelmäßige Gewohnheiten, und sie leisten am meisten, wenn sie sich sicher fühlen. Ihr Leben verläuft oft in Zyklen, und viele bemerken, dass ihre Energie mit dem Mondmonat zu- und abnimmt. Sein Symbol ist eine Sichel, die Form, die er nach dem Neumond zeigt.<byte value="xd"/>
Während die Sonne zeigt, wer wir sein wollen, zeigt der Mond, was wir brauchen, um Geborgenheit und inneren Frieden zu spüren. Das Zeichen, in dem er bei der Geburt steht, verrät, wie ein Mensch auf die Welt reagiert, wie er für andere sorgt und wie er selbst umsorgt werden möchte. Er durchläuft ein Zeichen in etwa sechzig Stunden.</translation>
    </message>
    <message>
        <source>You may be pioneers in your fields, the first to try what others only talk about. Ruled by Mars and born at the start of the zodiac, you carry a natural drive to begin things, and you greet new challenges with courage and an open heart. You are energetic, enthusiastic and quick to act, and your confidence is infectious, so people gladly follow where you lead. You are honest and direct; what you think is what you say, and others always know where they stand with you. You love competition and rarely quit before the finish line. Your optimism helps you recover quickly from setbacks, and you seldom hold a grudge for long. Generous and warm, you will stand up for a friend or a cause you believe in without a second thought.</source>
        <translation>Auf deinem Gebiet gehst du oft als Pionier voran und probierst aus, wovon andere nur reden. Als Kind des Mars, geboren am Beginn des Tierkreises, trägst du einen natürlichen Drang in dir, Dinge anzustoßen, und begegnest neuen Herausforderungen mit Mut und offenem Herzen. Du bist energiegeladen, begeisterungsfähig und schnell entschlossen, und dein Selbstvertrauen steckt an, sodass dir andere gern folgen. Du bist ehrlich und direkt; was du denkst, sprichst du aus, und andere wissen bei dir immer, woran sie sind. Du liebst den Wettbewerb und gibst selten vor der Ziellinie auf. Dein Optimismus hilft dir, dich schnell von Rückschlägen zu erholen, und du bist selten lange nachtragend. Großzügig und herzlich, wie du bist, setzt du dich ohne zu zögern für einen Freund oder eine Sache ein, an die du glaubst.</translation>
    </message>
    <message>
        <source>You may be arrogant and domineering. Being so sure of your own way, you can brush aside the ideas of others and expect everyone to keep pace. Your patience is thin, and when things move too slowly you may lose interest or push ahead alone. You act first and think later, which leads to rash decisions and needless risks. Your temper flares quickly, and although it cools just as fast, words spoken in the heat of the moment can wound those around you. You may start many projects and leave others to finish them. Learning to listen, to wait and to share the credit would make you an even stronger leader.</source>
        <translation>Du kannst arrogant und herrisch sein. Weil du dir deines Weges so sicher bist, wischst du die Ideen anderer womöglich beiseite und erwartest, dass alle mit dir Schritt halten. Deine Geduld ist knapp bemessen, und wenn es dir zu langsam geht, verlierst du leicht das Interesse oder preschst allein voran. Du handelst zuerst und denkst später nach, was zu übereilten Entscheidungen und unnötigen Risiken führt. Dein Temperament flammt schnell auf, und auch wenn es ebenso schnell wieder abkühlt, können Worte, die im Eifer des Gefechts fallen, die Menschen um dich herum verletzen. Vielleicht beginnst du viele Projekte und überlässt es anderen, sie zu Ende zu bringen. Wenn du lernst zuzuhören, abzuwarten und die Anerkennung zu teilen, wirst du eine noch stärkere Führungspersönlichkeit.</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Dienstag</translation>
    </message>
    <message>
        <source>Leo &amp;&amp; Sagittarius</source>
        <translation>Löwe und Schütze</translation>
    </message>
    <message>
        <source>Francisco de Goya, Charlie Chaplin, Vincent van Gogh, Thomas Jefferson, Aretha Franklin</source>
        <translation>Francisco de Goya, Charlie Chaplin, Vincent van Gogh, Thomas Jefferson, Aretha Franklin</translation>
    </message>
    <message>
        <source>Diamond</source>
        <translation>Diamant</translation>
    </message>
    <message>
        <source>Cardinal</source>
        <translation>kardinal</translation>
    </message>
    <message>
        <source>You are patient and enduring in nature. Once you set yourself a goal, you work toward it steadily, and you are seldom discouraged by delays or obstacles. Ruled by Venus, you have a deep love of beauty, comfort and the good things of life: fine food, music, art and the quiet pleasures of nature. Your sign rules the throat, and many born under it have a clear voice for speech and song. You are reliable and practical, and friends and colleagues know that a promise from you will be kept. You are loyal and affectionate in love, and you offer your partner a calm and secure home. You handle money sensibly and build your wealth slowly and surely. Your steady manner has a soothing effect on others, and in a crisis you are the rock that everyone leans on.</source>
        <translation>Du bist von Natur aus geduldig und ausdauernd. Hast du dir einmal ein Ziel gesetzt, arbeitest du beharrlich darauf hin und lässt dich von Verzögerungen oder Hindernissen selten entmutigen. Venus, dein Herrscherplanet, schenkt dir eine tiefe Liebe zu Schönheit, Behaglichkeit und den angenehmen Dingen des Lebens: gutem Essen, Musik, Kunst und den stillen Freuden der Natur. Dein Zeichen regiert die Kehle, und viele, die unter ihm geboren sind, haben eine klare Stimme zum Sprechen und Singen. Du bist zuverlässig und praktisch, und Freunde wie Kollegen wissen, dass du ein Versprechen hältst. In der Liebe bist du treu und zärtlich, und du bietest dem Menschen an deiner Seite ein ruhiges, sicheres Zuhause. Mit Geld gehst du vernünftig um und baust dein Vermögen langsam, aber sicher auf. Deine gelassene Art wirkt beruhigend auf andere, und in einer Krise bist du der Fels, an den sich alle anlehnen.</translation>
    </message>
    <message>
        <source>You are very stubborn and inflexible. Once your mind is made up, no argument will move you, even when a change of course would serve you well. You dislike change and may cling to old habits long after they have stopped helping you. Your great love of comfort can slide into laziness or overindulgence, and your wish for security can make you possessive, both of your belongings and of the people you love.</source>
        <translation>Du bist sehr stur und unbeweglich. Ist deine Meinung einmal gefasst, bringt dich kein Argument mehr davon ab, selbst wenn dir ein Kurswechsel guttun würde. Veränderungen magst du nicht, und vielleicht hältst du an alten Gewohnheiten fest, lange nachdem sie dir nicht mehr nützen. Deine große Liebe zur Bequemlichkeit kann in Trägheit oder Maßlosigkeit umschlagen, und dein Wunsch nach Sicherheit kann dich besitzergreifend machen – gegenüber deinem Eigentum ebenso wie gegenüber den Menschen, die du liebst.</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Freitag</translation>
    </message>
    <message>
        <source>Capricorn &amp;&amp; Virgo</source>
        <translation>Steinbock und Jungfrau</translation>
    </message>
    <message>
        <source>Sigmund Freud, Audrey Hepburn, Salvador Dalí, Johannes Brahms, Harper Lee</source>
        <translation>Sigmund Freud, Audrey Hepburn, Salvador Dalí, Johannes Brahms, Harper Lee</translation>
    </message>
    <message>
        <source>Emerald</source>
        <translation>Smaragd</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>fix</translation>
    </message>
    <message>
        <source>You are very adjusting in nature and settle easily into new places, jobs and circles of friends. Ruled by Mercury, you have a quick, lively mind and a hunger for information, and you are curious about almost everything. You are a gifted talker and a witty companion, able to chat with anyone from a child to a professor. You learn fast, think on your feet and can juggle several tasks at once without losing your good humor. Your versatility makes you feel at home in writing, teaching, trade and the media, and in any varied work. You are youthful in spirit at every age, and your playful charm wins you many friends. You see both sides of a question, which makes you open-minded and fair, and you love to share ideas and bring people together.</source>
        <translation>Du bist von Natur aus sehr anpassungsfähig und findest dich leicht an neuen Orten, in neuen Jobs und Freundeskreisen zurecht. Merkur, dein Herrscherplanet, verleiht dir einen schnellen, lebhaften Verstand und einen Hunger nach Informationen, und du bist auf fast alles neugierig. Du bist ein begabter Redner und ein witziger Begleiter und kannst mit jedem plaudern, vom Kind bis zum Professor. Du lernst rasch, bist schlagfertig und kannst mehrere Aufgaben zugleich jonglieren, ohne deine gute Laune zu verlieren. Dank deiner Vielseitigkeit fühlst du dich im Schreiben, Unterrichten, im Handel und in den Medien zu Hause, ebenso in jeder abwechslungsreichen Arbeit. In jedem Alter bleibst du jung im Herzen, und dein verspielter Charme bringt dir viele Freunde. Du siehst beide Seiten einer Frage, was dich aufgeschlossen und fair macht, und du liebst es, Ideen auszutauschen und Menschen zusammenzubringen.</translation>
    </message>
    <message>
        <source>You are inconsistent in your performance. You can throw yourself into a task with great energy one day and lose all interest in it the next, leaving many things half-finished. Your restless mind is easily bored, and you may flit from one plan, hobby or person to another. You can be nervous and high-strung, and your moods can change as quickly as the weather. At times you may be superficial, knowing a little about many things but not much about any one of them, and your quick tongue can slip into gossip or small untruths.</source>
        <translation>Deine Leistungen sind unbeständig. An einem Tag stürzt du dich voller Energie in eine Aufgabe, am nächsten verlierst du jedes Interesse daran, sodass vieles halb fertig liegen bleibt. Dein rastloser Geist langweilt sich schnell, und du flatterst womöglich von einem Plan, einem Hobby oder einem Menschen zum nächsten. Du kannst nervös und überdreht sein, und deine Stimmungen wechseln so schnell wie das Wetter. Manchmal bist du oberflächlich und weißt ein wenig über vieles, aber nicht viel über eine einzelne Sache, und deine flinke Zunge gleitet leicht in Klatsch oder kleine Unwahrheiten ab.</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Mittwoch</translation>
    </message>
    <message>
        <source>Aquarius &amp;&amp; Libra</source>
        <translation>Wassermann und Waage</translation>
    </message>
    <message>
        <source>Marilyn Monroe, John F. Kennedy, Igor Stravinsky, Ralph Waldo Emerson, Frank Lloyd Wright</source>
        <translation>Marilyn Monroe, John F. Kennedy, Igor Strawinsky, Ralph Waldo Emerson, Frank Lloyd Wright</translation>
    </message>
    <message>
        <source>Agate</source>
        <translation>Achat</translation>
    </message>
    <message>
        <source>Mutable</source>
        <translation>veränderlich</translation>
    </message>
    <message>
        <source>You are very sensitive in nature and feel the moods of those around you as if they were your own. Ruled by the Moon, you have a deep emotional life and a strong intuition that rarely lets you down. Home and family mean everything to you, and you work tirelessly to make your home a warm and safe refuge. You are caring, protective and nurturing, and friends in trouble know they can always turn to you for comfort and wise advice. Your memory is excellent, and you treasure the past, old friends, family stories and keepsakes. You are loyal and devoted in love, and once you give your heart you give it completely. Like the crab of your sign, you have real tenacity; once you take hold of what counts, you never let it go. You are also shrewd with money and careful to save up for the future. Your imagination is rich, and your kindness makes people feel understood.</source>
        <translation>Du bist von Natur aus sehr sensibel und spürst die Stimmungen der Menschen um dich herum, als wären es deine eigenen. Der Mond, dein Herrscher, schenkt dir ein tiefes Gefühlsleben und eine starke Intuition, die dich selten im Stich lässt. Heim und Familie bedeuten dir alles, und du arbeitest unermüdlich daran, dein Zuhause zu einem warmen, sicheren Zufluchtsort zu machen. Du bist fürsorglich, beschützend und liebevoll, und Freunde in Not wissen, dass sie sich jederzeit an dich wenden können, wenn sie Trost oder einen klugen Rat brauchen. Du hast ein ausgezeichnetes Gedächtnis und hütest die Vergangenheit wie einen Schatz: alte Freunde, Familiengeschichten und Andenken. In der Liebe bist du treu und hingebungsvoll, und wenn du dein Herz verschenkst, dann ganz. Wie der Krebs deines Zeichens besitzt du echte Zähigkeit; hast du einmal festgehalten, was zählt, lässt du es nie wieder los. Außerdem gehst du klug mit Geld um und sparst sorgfältig für die Zukunft. Deine Fantasie ist reich, und deine Güte gibt anderen das Gefühl, verstanden zu werden.</translation>
    </message>
    <message>
        <source>You are very moody, and your feelings rise and fall like the tides of the Moon that rules you. A small slight can hurt you deeply, and when you are hurt you tend to withdraw into your shell instead of saying what is wrong. You may be overly cautious and suspicious of new people, and you can hold on to old wounds for years. Your protective love can turn clingy or possessive, and you may smother those you care for. You sometimes use self-pity or sulking to get your way, and your constant worry about the future can keep you from taking chances that would help you grow.</source>
        <translation>Du bist sehr launisch, und deine Gefühle kommen und gehen wie Ebbe und Flut unter dem Mond, der dich regiert. Eine kleine Kränkung kann dich tief verletzen, und wenn du verletzt bist, ziehst du dich eher in deinen Panzer zurück, statt zu sagen, was los ist. Vielleicht bist du übervorsichtig und neuen Menschen gegenüber misstrauisch, und alte Wunden trägst du mitunter jahrelang mit dir herum. Deine beschützende Liebe kann klammernd oder besitzergreifend werden, und womöglich erdrückst du die, die dir am Herzen liegen. Manchmal setzt du mit Selbstmitleid oder Schmollen deinen Willen durch, und deine ständige Sorge um die Zukunft kann dich davon abhalten, Chancen zu ergreifen, an denen du wachsen würdest.</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Silber</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Montag</translation>
    </message>
    <message>
        <source>Pisces &amp;&amp; Scorpio</source>
        <translation>Fische und Skorpion</translation>
    </message>
    <message>
        <source>Nelson Mandela, Nikola Tesla, Frida Kahlo, Helen Keller, George Orwell</source>
        <translation>Nelson Mandela, Nikola Tesla, Frida Kahlo, Helen Keller, George Orwell</translation>
    </message>
    <message>
        <source>Pearl</source>
        <translation>Perle</translation>
    </message>
    <message>
        <source>You are leaders and have a magnetic personality. Ruled by the Sun, you shine wherever you go, and people are drawn to your warmth, confidence and sense of fun. You are generous to a fault and love to give gifts, share your success and make others feel special. You have a flair for drama and a great creative gift, whether on the stage, in the arts or in the way you run a business. You are proud, dignified and honorable, and you hold yourself to high standards. Your courage is real; you face every difficulty head-on and shield the weak. You are loyal and big-hearted in love and friendship, and you expect the same loyalty in return. Your optimism and enthusiasm lift the spirits of everyone around you, and you have a rare ability to organize people and inspire them to do their best. You enjoy life to the fullest, love luxury and celebration, and know how to make any occasion memorable. When you believe in someone, you give them your full support and help them to believe in themselves too.</source>
        <translation>Du bist eine geborene Führungspersönlichkeit mit magnetischer Ausstrahlung. Von der Sonne regiert, strahlst du, wo immer du bist, und die Menschen fühlen sich von deiner Wärme, deinem Selbstvertrauen und deiner Lebensfreude angezogen. Du bist großzügig bis zum Übermaß, machst gern Geschenke, teilst deinen Erfolg und gibst anderen das Gefühl, etwas Besonderes zu sein. Du hast einen Sinn für Dramatik und eine große kreative Begabung, ob auf der Bühne, in der Kunst oder in der Art, wie du ein Unternehmen führst. Du bist stolz, würdevoll und ehrenhaft, und du stellst hohe Ansprüche an dich selbst. Dein Mut ist echt; du gehst jede Schwierigkeit direkt an und beschützt die Schwachen. In Liebe und Freundschaft bist du treu und großherzig, und du erwartest dieselbe Treue auch von anderen. Dein Optimismus und deine Begeisterung heben die Stimmung aller um dich herum, und du hast die seltene Gabe, Menschen zu organisieren und sie zu ihren besten Leistungen anzuspornen. Du genießt das Leben in vollen Zügen, liebst Luxus und Feste und weißt, wie man jeden Anlass unvergesslich macht. Wenn du an jemanden glaubst, gibst du ihm deine volle Unterstützung und hilfst ihm, auch selbst an sich zu glauben.</translation>
    </message>
    <message>
        <source>You have a violent temper. When your pride is hurt or your authority questioned, you can roar like the lion that stands for your sign. You love praise and attention, and without them you may sulk or feel unappreciated. You can be vain and boastful, and your need to be at the center of things may leave too little room for others. You are sometimes bossy and overbearing and find it hard to admit you are wrong. Your love of luxury can lead you to spend far more than you earn, and your taste for show can make you pompous or snobbish. Flattery works far too well on you, and you may trust people who praise you over those who tell you the truth.</source>
        <translation>Du hast ein aufbrausendes Temperament. Wenn dein Stolz verletzt oder deine Autorität infrage gestellt wird, kannst du brüllen wie der Löwe, der für dein Zeichen steht. Du liebst Lob und Aufmerksamkeit, und ohne sie schmollst du womöglich oder fühlst dich nicht gewürdigt. Du kannst eitel und prahlerisch sein, und dein Bedürfnis, im Mittelpunkt zu stehen, lässt anderen vielleicht zu wenig Raum. Manchmal bist du herrisch und anmaßend und kannst nur schwer zugeben, dass du im Unrecht bist. Deine Liebe zum Luxus verleitet dich womöglich dazu, weit mehr auszugeben, als du verdienst, und dein Hang zur Zurschaustellung kann dich aufgeblasen oder versnobt wirken lassen. Schmeicheleien wirken bei dir viel zu gut, und vielleicht vertraust du denen, die dich loben, mehr als denen, die dir die Wahrheit sagen.</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Gold</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Sonntag</translation>
    </message>
    <message>
        <source>Aries &amp;&amp; Sagittarius</source>
        <translation>Widder und Schütze</translation>
    </message>
    <message>
        <source>Napoleon Bonaparte, Barack Obama, Neil Armstrong, Coco Chanel, Carl Jung, Roger Federer</source>
        <translation>Napoleon Bonaparte, Barack Obama, Neil Armstrong, Coco Chanel, C. G. Jung, Roger Federer</translation>
    </message>
    <message>
        <source>Ruby</source>
        <translation>Rubin</translation>
    </message>
    <message>
        <source>You are very modest by nature. You do not seek the limelight, yet your careful, steady work earns you quiet respect. Ruled by Mercury, you have a sharp, analytical mind and a keen eye for detail, and little escapes your notice. You are practical, hardworking and reliable, and you take pride in doing each job properly. You love to be useful and are happiest when helping others, often behind the scenes. You are tidy, well-organized and health-conscious, and your honest advice is always sensible and well-meant.</source>
        <translation>Du bist von Natur aus sehr bescheiden. Du suchst nicht das Rampenlicht, doch deine sorgfältige, beständige Arbeit verschafft dir stillen Respekt. Unter der Herrschaft Merkurs besitzt du einen scharfen, analytischen Verstand und ein waches Auge für Details, und dir entgeht kaum etwas. Du bist praktisch, fleißig und zuverlässig und setzt deinen Stolz darein, jede Aufgabe gründlich zu erledigen. Du bist gern nützlich und am glücklichsten, wenn du anderen helfen kannst, oft hinter den Kulissen. Du hältst Ordnung, bist gut organisiert und gesundheitsbewusst, und dein ehrlicher Rat ist stets vernünftig und gut gemeint.</translation>
    </message>
    <message>
        <source>Your need for neatness and order can turn into fussiness, and you may be hard to live or work with. You are highly critical, of others and above all of yourself, and you spot flaws in anything. You worry a good deal, especially about your health, and you may struggle to relax. Your perfectionism can make you slow to finish tasks.</source>
        <translation>Dein Bedürfnis nach Sauberkeit und Ordnung kann in Pedanterie umschlagen, und vielleicht ist es nicht leicht, mit dir zu leben oder zu arbeiten. Du bist sehr kritisch, mit anderen und vor allem mit dir selbst, und entdeckst an allem einen Makel. Du machst dir viele Sorgen, besonders um deine Gesundheit, und es fällt dir womöglich schwer, dich zu entspannen. Dein Perfektionismus kann dazu führen, dass du Aufgaben nur langsam abschließt.</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Capricorn &amp;&amp; Taurus</source>
        <translation>Steinbock und Stier</translation>
    </message>
    <message>
        <source>Mother Teresa, Michael Jackson, Agatha Christie, Ingrid Bergman, Leo Tolstoy</source>
        <translation>Mutter Teresa, Michael Jackson, Agatha Christie, Ingrid Bergman, Leo Tolstoi</translation>
    </message>
    <message>
        <source>Sapphire</source>
        <translation>Saphir</translation>
    </message>
    <message>
        <source>You are highly diplomatic individuals. You have a gift for seeing every side of an argument, and you can calm a quarrel with a few well-chosen words. Ruled by Venus, you love harmony, beauty and elegance, and you have highly refined taste in art, music and dress. You are charming, gracious and easy to get along with, and you make friends wherever you go. A strong sense of justice guides you, and you cannot bear to see anyone treated unfairly. You are at your best in partnership, and you give much thought and care to your relationships. You are romantic and affectionate, and you know how to make the people you love feel cherished. Your sociable nature and good manners make you a welcome guest and a fine host.</source>
        <translation>Du bist ein ausgesprochen diplomatischer Mensch. Du hast die Gabe, jede Seite einer Auseinandersetzung zu sehen, und kannst einen Streit mit wenigen, gut gewählten Worten schlichten. Venus, deine Herrscherin, schenkt dir die Liebe zu Harmonie, Schönheit und Eleganz, und du hast einen sehr erlesenen Geschmack in Kunst, Musik und Kleidung. Du bist charmant, liebenswürdig und umgänglich und findest überall Freunde. Ein ausgeprägter Gerechtigkeitssinn leitet dich, und du kannst es nicht ertragen, wenn jemand ungerecht behandelt wird. In einer Partnerschaft blühst du auf, und deinen Beziehungen widmest du viel Aufmerksamkeit und Sorgfalt. Du bist romantisch und zärtlich und weißt, wie du den Menschen, die du liebst, das Gefühl gibst, von Herzen geliebt zu werden. Deine gesellige Art und deine guten Umgangsformen machen dich zu einem gern gesehenen Gast und einem vortrefflichen Gastgeber.</translation>
    </message>
    <message>
        <source>You cannot take make decisions easily, because you weigh every option so carefully that the moment to act may pass you by. You dislike conflict so much that you may agree to things you do not really want, just to keep the peace. You can be easily swayed by others and may depend far too much on their approval. At times you can be vain, lazy or too fond of pleasure.</source>
        <translation>Entscheidungen fallen dir nicht leicht, denn du wägst jede Möglichkeit so sorgfältig ab, dass der richtige Moment zum Handeln verstreichen kann. Konflikte sind dir so zuwider, dass du vielleicht Dingen zustimmst, die du eigentlich nicht willst, nur um den Frieden zu wahren. Du lässt dich leicht von anderen beeinflussen und bist womöglich viel zu sehr auf ihre Zustimmung angewiesen. Manchmal kannst du eitel, bequem oder allzu vergnügungssüchtig sein.</translation>
    </message>
    <message>
        <source>Aquarius and Gemini</source>
        <translation>Wassermann und Zwillinge</translation>
    </message>
    <message>
        <source>Mahatma Gandhi, Oscar Wilde, John Lennon, Eleanor Roosevelt, Serena Williams</source>
        <translation>Mahatma Gandhi, Oscar Wilde, John Lennon, Eleanor Roosevelt, Serena Williams</translation>
    </message>
    <message>
        <source>Opal</source>
        <translation>Opal</translation>
    </message>
    <message>
        <source>You are intense and strong willed people who do nothing by halves. Once you commit to a goal, a person or a cause, you pursue it with remarkable determination and staying power. You have a penetrating mind and a sharp intuition, and you can see through pretense and uncover hidden truths. You are resourceful and brave, and you have a rare capacity to rebuild your life after a loss. You are deeply loyal, and those you love can count on your fierce protection. Your emotions run deep, and your passion brings depth to your friendships and your romance. You keep secrets well and make a trusted confidant. Your magnetic presence and quiet power draw people to you, and you are at your best in a crisis.</source>
        <translation>Du bist ein intensiver, willensstarker Mensch, der nichts halb macht. Hast du dich einmal einem Ziel, einem Menschen oder einer Sache verschrieben, verfolgst du es mit bemerkenswerter Entschlossenheit und langem Atem. Du hast einen durchdringenden Verstand und eine scharfe Intuition, und du durchschaust Verstellung und deckst verborgene Wahrheiten auf. Du bist einfallsreich und mutig, und du hast die seltene Fähigkeit, dein Leben nach einem Verlust neu aufzubauen. Du bist zutiefst loyal, und die Menschen, die du liebst, können auf deinen entschlossenen Schutz zählen. Deine Gefühle reichen tief, und deine Leidenschaft gibt deinen Freundschaften und Liebesbeziehungen besondere Intensität. Du kannst Geheimnisse gut bewahren, und man kann sich dir bedenkenlos anvertrauen. Deine magnetische Ausstrahlung und deine stille Kraft ziehen Menschen an, und in einer Krise zeigst du dich von deiner besten Seite.</translation>
    </message>
    <message>
        <source>Your bluntness may hurt a lot of people. You say exactly what you think, and you can be cutting when annoyed. You are secretive and find it hard to trust, so you may keep even close friends at arm&apos;s length. Jealousy and possessiveness can creep into your relationships, and you may demand a loyalty you do not always show. When wronged, you find it very hard to forgive, and you may brood over a hurt or seek revenge. Your need for control can make you manipulative, and your moods can be dark and intense.</source>
        <translation>Deine Unverblümtheit kann viele Menschen verletzen. Du sagst genau, was du denkst, und wenn du verärgert bist, kannst du sehr scharf werden. Du bist verschlossen und tust dich schwer damit, anderen zu vertrauen, sodass du selbst enge Freunde womöglich auf Abstand hältst. Eifersucht und Besitzdenken können sich in deine Beziehungen einschleichen, und vielleicht forderst du eine Treue, die du selbst nicht immer zeigst. Wurde dir Unrecht getan, fällt es dir sehr schwer zu vergeben, und du brütest womöglich über einer Kränkung oder sinnst auf Rache. Dein Bedürfnis nach Kontrolle kann dich manipulativ machen, und deine Stimmungen können düster und heftig sein.</translation>
    </message>
    <message>
        <source>Burgundy and Black</source>
        <translation>Bordeauxrot und Schwarz</translation>
    </message>
    <message>
        <source>Cancer &amp;&amp; Pisces</source>
        <translation>Krebs und Fische</translation>
    </message>
    <message>
        <source>Marie Curie, Pablo Picasso, Bill Gates, Claude Monet, Robert Louis Stevenson</source>
        <translation>Marie Curie, Pablo Picasso, Bill Gates, Claude Monet, Robert Louis Stevenson</translation>
    </message>
    <message>
        <source>Topaz</source>
        <translation>Topas</translation>
    </message>
    <message>
        <source>You are a happy go lucky lot, cheerful and optimistic, and you seem to find good fortune wherever you go. Ruled by generous Jupiter, you have a big heart and a giving spirit. You love freedom, travel and adventure, and you are always eager to see new places, meet new people and try new things. Your mind is broad and curious, and you are drawn to philosophy, religion, higher learning and the big questions of life. You are honest and straightforward, and you value truth above comfort. Your sense of humor is lively, and your enthusiasm is catching, so you are good company at any gathering. You are open-minded and tolerant of other cultures and beliefs. You are a natural teacher, and you enjoy passing on what you have picked up on your travels. Even when things go wrong, your faith that tomorrow will be better helps you to bounce back quickly and go on with a smile.</source>
        <translation>Du bist ein unbeschwerter, fröhlicher und optimistischer Mensch und scheinst das Glück anzuziehen, wohin du auch gehst. Der großzügige Jupiter, dein Herrscher, schenkt dir ein großes Herz und eine freigebige Seele. Du liebst Freiheit, Reisen und Abenteuer und bist immer begierig darauf, neue Orte zu sehen, neue Menschen zu treffen und Neues auszuprobieren. Dein Geist ist weit und neugierig, und dich ziehen Philosophie, Religion, höhere Bildung und die großen Fragen des Lebens an. Du bist ehrlich und geradeheraus, und Wahrheit ist dir wichtiger als Bequemlichkeit. Dein Humor ist lebhaft und deine Begeisterung ansteckend, deshalb bist du in jeder Runde gern gesehen. Du bist aufgeschlossen und anderen Kulturen und Glaubensrichtungen gegenüber tolerant. Das Lehren fällt dir leicht, und du gibst gern weiter, was du auf deinen Reisen gelernt hast. Selbst wenn etwas schiefgeht, hilft dir dein Vertrauen darauf, dass morgen alles besser wird, schnell wieder auf die Beine zu kommen und mit einem Lächeln weiterzumachen.</translation>
    </message>
    <message>
        <source>You may be too outspoken, saying exactly what you think without pausing to consider how your words might land. Your restlessness makes it hard for you to settle down or to commit, and you may dislike routine and responsibility. You can be careless with money and details, and you too often promise more than you can deliver. At times you may seem preachy, tactless or impatient.</source>
        <translation>Vielleicht bist du zu freimütig und sagst genau, was du denkst, ohne innezuhalten und zu bedenken, wie deine Worte ankommen. Deine Rastlosigkeit macht es dir schwer, sesshaft zu werden oder dich festzulegen, und Routine und Verantwortung sind dir womöglich ein Gräuel. Mit Geld und Details gehst du mitunter leichtfertig um, und allzu oft versprichst du mehr, als du halten kannst. Manchmal wirkst du belehrend, taktlos oder ungeduldig.</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Purpur</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Donnerstag</translation>
    </message>
    <message>
        <source>Aries &amp;&amp; Leo</source>
        <translation>Widder und Löwe</translation>
    </message>
    <message>
        <source>Winston Churchill, Walt Disney, Mark Twain, Jane Austen, Frank Sinatra, Emily Dickinson, Steven Spielberg</source>
        <translation>Winston Churchill, Walt Disney, Mark Twain, Jane Austen, Frank Sinatra, Emily Dickinson, Steven Spielberg</translation>
    </message>
    <message>
        <source>Turquoise</source>
        <translation>Türkis</translation>
    </message>
    <message>
        <source>You are people with a traditional frame of mind. You respect experience, order and the lessons of the past, and you build your life on solid foundations. Ruled by Saturn, you are serious, disciplined and ambitious, and you climb toward your goals one patient step at a time. You are practical and responsible, and you are often the one who takes charge when others lose their heads. You have great powers of endurance and self-control, and hard work does not scare you. You are careful with money and plan wisely for the years ahead. Your dry, quiet sense of humor surprises those who think you stern. You are loyal, dependable and true to your word, and whatever you build, at work or at home, is made to last for many generations.</source>
        <translation>Du bist ein Mensch mit traditioneller Denkweise. Du achtest Erfahrung, Ordnung und die Lehren der Vergangenheit und baust dein Leben auf ein solides Fundament. Saturn, dein Herrscher, macht dich ernsthaft, diszipliniert und ehrgeizig, und du steigst geduldig Schritt für Schritt zu deinen Zielen empor. Du bist praktisch und verantwortungsbewusst, und oft übernimmst du das Ruder, wenn andere den Kopf verlieren. Du hast große Ausdauer und Selbstbeherrschung, und harte Arbeit schreckt dich nicht. Mit Geld gehst du sorgsam um und planst klug für die kommenden Jahre. Dein trockener, leiser Humor überrascht alle, die dich für streng halten. Du bist treu und verlässlich und stehst zu deinem Wort, und was du aufbaust, ob im Beruf oder zu Hause, ist dafür gemacht, viele Generationen zu überdauern.</translation>
    </message>
    <message>
        <source>You are very rigid in nature and slow to accept new ideas or methods that have not been tested. You can be pessimistic, expecting the worst and finding it hard to enjoy success once it arrives. Your ambition may become so strong that work crowds out friendship, love and rest. You can be cold, reserved and hard to get close to, and you may hide your feelings behind a stern face. At times you are too concerned with status and appearances, and you may judge others by their position rather than their nature. You can also be stingy and unforgiving.</source>
        <translation>Du bist von Natur aus sehr starr und nimmst neue Ideen oder unerprobte Methoden nur zögernd an. Du kannst pessimistisch sein, rechnest mit dem Schlimmsten und tust dich schwer, Erfolg zu genießen, wenn er sich endlich einstellt. Dein Ehrgeiz wird womöglich so stark, dass die Arbeit Freundschaft, Liebe und Erholung verdrängt. Du kannst kühl und zurückhaltend wirken, und es ist nicht leicht, dir nahezukommen; deine Gefühle versteckst du oft hinter einer strengen Miene. Manchmal sind dir Status und äußerer Schein zu wichtig, und du beurteilst andere vielleicht eher nach ihrer Stellung als nach ihrem Wesen. Außerdem kannst du geizig und unversöhnlich sein.</translation>
    </message>
    <message>
        <source>Brown</source>
        <translation>Braun</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Samstag</translation>
    </message>
    <message>
        <source>Taurus &amp;&amp; Virgo</source>
        <translation>Stier und Jungfrau</translation>
    </message>
    <message>
        <source>Isaac Newton, Martin Luther King Jr., Elvis Presley, Muhammad Ali, Louis Pasteur, Stephen Hawking, David Bowie</source>
        <translation>Isaac Newton, Martin Luther King Jr., Elvis Presley, Muhammad Ali, Louis Pasteur, Stephen Hawking, David Bowie</translation>
    </message>
    <message>
        <source>Garnet</source>
        <translation>Granat</translation>
    </message>
    <message>
        <source>You are magnetic in nature, and your originality and warmth attract people from every walk of life. You are independent and inventive, and you think for yourself instead of following the crowd. Ruled by Saturn, you combine bold, forward-looking ideas with the patience to work them out. You are humanitarian at heart and care deeply about fairness, freedom and the good of society. You are friendly, open-minded and tolerant, and you accept people exactly as they are. Your mind is logical and progressive, and you are often ahead of your time in science, technology, the arts or social causes. You are loyal to your ideals and to your friends, and you value honesty. Your unusual point of view helps others to see old problems in a completely new light.</source>
        <translation>Du hast eine magnetische Ausstrahlung, und deine Originalität und Wärme ziehen Menschen aus allen Gesellschaftsschichten an. Du bist unabhängig und erfinderisch und denkst selbst, statt der Masse zu folgen. Unter dem Einfluss Saturns verbindest du kühne, zukunftsweisende Ideen mit der Geduld, sie auszuarbeiten. Du bist ein Menschenfreund und setzt dich mit ganzem Herzen für Gerechtigkeit, Freiheit und das Wohl der Gesellschaft ein. Du bist freundlich, aufgeschlossen und tolerant und nimmst Menschen genau so, wie sie sind. Dein Denken ist logisch und fortschrittlich, und in Wissenschaft, Technik, Kunst oder sozialen Anliegen bist du deiner Zeit oft voraus. Du bleibst deinen Idealen und deinen Freunden treu und schätzt Ehrlichkeit. Dein ungewöhnlicher Blickwinkel hilft anderen, alte Probleme in einem völlig neuen Licht zu sehen.</translation>
    </message>
    <message>
        <source>You do not make friends very easily, at least not truly close ones. Though you get along well with many people, you keep most of them at a polite distance and rarely let anyone see your deepest feelings. You can seem cool, detached and aloof, more interested in humanity as a whole than in the person in front of you. You are fiercely independent and may resist advice, rules and authority simply on principle. Your opinions can become fixed, and you may be stubborn and contrary when challenged. At times you are unpredictable and eccentric to the point of being hard to follow. You may also love an idea more than the practical work of making it happen.</source>
        <translation>Du schließt nicht leicht Freundschaften, zumindest keine wirklich engen. Zwar kommst du mit vielen Menschen gut aus, doch die meisten hältst du auf höflichem Abstand, und kaum jemand darf deine tiefsten Gefühle sehen. Du kannst kühl, distanziert und unnahbar wirken, mehr an der Menschheit als Ganzes interessiert als an dem Menschen, der vor dir steht. Du bist äußerst unabhängig und sträubst dich womöglich schon aus Prinzip gegen Ratschläge, Regeln und Autoritäten. Deine Meinungen können sich verhärten, und wenn man dich herausfordert, bist du vielleicht stur und widerspenstig. Manchmal bist du so unberechenbar und exzentrisch, dass man dir kaum folgen kann. Vielleicht liebst du auch eine Idee mehr als die praktische Arbeit, sie umzusetzen.</translation>
    </message>
    <message>
        <source>Violet</source>
        <translation>Violett</translation>
    </message>
    <message>
        <source>Wolfgang Amadeus Mozart, Abraham Lincoln, Charles Darwin, Charles Dickens, Bob Marley</source>
        <translation>Wolfgang Amadeus Mozart, Abraham Lincoln, Charles Darwin, Charles Dickens, Bob Marley</translation>
    </message>
    <message>
        <source>Amethyst</source>
        <translation>Amethyst</translation>
    </message>
    <message>
        <source>You are very adjusting, friendly and good- natured people. You flow easily around obstacles, like the water that is your element, and you fit in with any group. You are deeply compassionate and feel the pain of others as if it were your own, so you are always ready to help anyone in need. Ruled by Jupiter, you are generous and kind, giving without expecting anything in return. You have a rich imagination and a strong artistic gift, and music, poetry and dance come naturally to you. You are quick to forgive, and you can see the good in those others have given up on. You are gentle, romantic and selfless in love, and your spiritual outlook brings comfort to those around you.</source>
        <translation>Du bist ein sehr anpassungsfähiger, freundlicher und gutmütiger Mensch. Wie das Wasser, dein Element, fließt du mühelos um Hindernisse herum und fügst dich in jede Gruppe ein. Du bist zutiefst mitfühlend und spürst den Schmerz anderer, als wäre es dein eigener, und so bist du stets bereit, jedem zu helfen, der in Not ist. Unter der Herrschaft Jupiters bist du großzügig und gütig und gibst, ohne etwas zurückzuerwarten. Du hast eine reiche Fantasie und eine starke künstlerische Begabung, und Musik, Dichtung und Tanz liegen dir im Blut. Du verzeihst schnell und siehst das Gute in Menschen, die andere längst aufgegeben haben. In der Liebe bist du sanft, romantisch und selbstlos, und deine spirituelle Sicht auf das Leben spendet den Menschen um dich herum Trost.</translation>
    </message>
    <message>
        <source>You want people to sympathize with your troubles, and you may slip into the role of the victim whenever life gets hard. You are easily hurt and easily led, and your trusting nature can be used by others. You tend to escape from harsh reality into daydreams, and you may put off difficult decisions. You can be vague, disorganized and impractical, and your moods may swing between hope and gloom without any warning.</source>
        <translation>Du wünschst dir, dass andere an deinen Sorgen Anteil nehmen, und wenn das Leben schwer wird, schlüpfst du womöglich in die Opferrolle. Du bist leicht verletzlich und leicht zu beeinflussen, und andere können deine Vertrauensseligkeit ausnutzen. Du neigst dazu, aus der harten Wirklichkeit in Tagträume zu flüchten, und schiebst schwierige Entscheidungen womöglich auf. Du kannst vage, unorganisiert und unpraktisch sein, und deine Stimmungen schwanken vielleicht ohne jede Vorwarnung zwischen Hoffnung und Schwermut.</translation>
    </message>
    <message>
        <source>Sea green</source>
        <translation>Meergrün</translation>
    </message>
    <message>
        <source>Albert Einstein, Michelangelo, Alexander Graham Bell, Ruth Bader Ginsburg, Elizabeth Taylor</source>
        <translation>Albert Einstein, Michelangelo, Alexander Graham Bell, Ruth Bader Ginsburg, Elizabeth Taylor</translation>
    </message>
    <message>
        <source>Aquamarine</source>
        <translation>Aquamarin</translation>
    </message>
    <message>
        <source>Justice upright is tied to the Hebrew letter Lamed (Ox Goad), the staff that keeps the ox on its straight furrow, and it holds up the scales of balance in your life. Like the figure on the card, with scales in one hand and a sword in the other, you join clear judgment to a resolute will. You weigh every decision with care, looking at the facts before you act. This card reminds you that cause and effect rule all things, and that what you give out will sooner or later return to you. Your aspirations are best reached through honesty and integrity. You value truth and the law, and you expect others to keep their word as you keep yours. Contracts, lawsuits and fair settlements are favored under this card.</source>
        <translation>Die Gerechtigkeit ist in aufrechter Lage mit dem hebräischen Buchstaben Lamed (Ochsenstachel) verbunden, dem Stab, der den Ochsen in seiner geraden Furche hält, und sie hebt in deinem Leben die Waage des Gleichgewichts empor. Wie die Gestalt auf der Karte, mit der Waage in der einen und dem Schwert in der anderen Hand, verbindest du ein klares Urteil mit einem entschlossenen Willen. Du wägst jede Entscheidung sorgfältig ab und prüfst die Fakten, bevor du handelst. Diese Karte erinnert dich daran, dass Ursache und Wirkung alle Dinge bestimmen und dass das, was du gibst, früher oder später zu dir zurückkehrt. Deine Ziele erreichst du am besten mit Ehrlichkeit und Integrität. Du schätzt die Wahrheit und das Recht, und du erwartest von anderen, dass sie ihr Wort halten, so wie du deines hältst. Verträge, Prozesse und faire Vergleiche stehen bei dieser Karte unter einem guten Stern.</translation>
    </message>
    <message>
        <source>Temperance upright rests on the Hebrew letter Samekh (Prop hand), the support that holds things steady, and it shows an angel pouring water between two cups. You seek balance in all things and know how to blend opposing forces into something whole. Flexibility and patience are your strengths, and you rarely swing to extremes. This card warns you to guard against addiction and excess, for moderation is the key to your well-being. You value equality and fairness in your dealings with others. Conservation of your energy and resources helps you thrive in the long run. The path winds from the pool toward a crown of light, and so the middle way leads somewhere worth reaching.</source>
        <translation>Die Mäßigkeit ruht in aufrechter Lage auf dem hebräischen Buchstaben Samech (Stütze), der alles Wankende festhält, und zeigt einen Engel, der Wasser zwischen zwei Kelchen hin- und hergießt. Du suchst in allen Dingen das Gleichgewicht und verstehst es, gegensätzliche Kräfte zu einem Ganzen zu verbinden. Flexibilität und Geduld sind deine Stärken, und du schlägst selten ins Extreme aus. Diese Karte warnt dich vor Sucht und Übermaß, denn Maßhalten ist der Schlüssel zu deinem Wohlbefinden. Im Umgang mit anderen schätzt du Gleichheit und Fairness. Wenn du mit deiner Energie und deinen Mitteln haushältst, wirst du auf lange Sicht gedeihen. Der Pfad windet sich vom Teich zu einer Krone aus Licht, und so führt der Mittelweg an ein Ziel, das es wert ist, erreicht zu werden.</translation>
    </message>
    <message>
        <source>The Queen of Swords upright sits high among the clouds with her sword held straight, and she reflects a mature and experienced person with a sharp and perceptive mind. You are bold and witty, and you see through pretense easily. Your intellect is your greatest strength, and you use it to cut through confusion and find the truth. You have known sorrow, and it has made you wise, not bitter. Yet you must beware of intellectual manipulations, both your own and those of others, and of the mental chaos that comes from thinking too much. Her raised hand welcomes everyone who speaks plainly to her.</source>
        <translation>In aufrechter Lage thront die Königin der Schwerter hoch oben zwischen den Wolken, das Schwert gerade erhoben, und spiegelt einen reifen, erfahrenen Menschen mit scharfem, wachem Verstand. Du bist kühn und geistreich und durchschaust Verstellung mühelos. Dein Intellekt ist deine größte Stärke, und du nutzt ihn, um Verwirrung zu durchschneiden und die Wahrheit zu finden. Du hast Kummer gekannt, und er hat dich weise gemacht, nicht verbittert. Doch hüte dich vor intellektuellen Manipulationen, deinen eigenen wie denen anderer, und vor dem Gedankenchaos, das entsteht, wenn du zu viel grübelst. Ihre erhobene Hand heißt alle willkommen, die offen zu ihr sprechen.</translation>
    </message>
    <message>
        <source>The Knight of Wands upright sits boldly on a rearing horse, and he stands for the passionate and adventurous spirit in you, always eager for the next challenge. Your energy seems endless, and you rush toward new horizons with great enthusiasm. You may be impulsive, restless or hot-tempered, and you find it hard to wait. Yet your flexible intuition helps you adapt quickly when plans change. You inspire others with your courage and your love of action. When you learn to channel your fire wisely, you can achieve remarkable things in a short time.</source>
        <translation>In aufrechter Lage sitzt der Ritter der Stäbe kühn auf einem sich aufbäumenden Pferd, und er steht für den leidenschaftlichen, abenteuerlustigen Geist in dir, der stets auf die nächste Herausforderung brennt. Deine Energie scheint grenzenlos, und mit großer Begeisterung stürmst du neuen Horizonten entgegen. Vielleicht bist du impulsiv, rastlos oder hitzköpfig, und das Warten fällt dir schwer. Doch deine bewegliche Intuition hilft dir, dich schnell anzupassen, wenn sich Pläne ändern. Mit deinem Mut und deiner Lust am Handeln inspirierst du andere. Wenn du lernst, dein Feuer klug zu lenken, kannst du in kurzer Zeit Bemerkenswertes erreichen.</translation>
    </message>
    <message>
        <source>The Queen of Pentacles upright sits in a flowering garden with a gold coin in her lap, and she speaks of a mature, practical and good-hearted nature like yours. You value material security, and you work hard to build a safe and welcoming home. You are resourceful and can make much from little. Others see you as reliable and trustworthy, someone to count on in times of need. You balance work and family with grace, and you enjoy the simple pleasures of nature and good food shared with friends. Your care is practical, seldom sentimental. Nurture yourself as well as others, and your life becomes abundant.</source>
        <translation>In aufrechter Lage sitzt die Königin der Münzen in einem blühenden Garten, eine Goldmünze im Schoß, und spricht von einem reifen, praktischen und warmherzigen Wesen wie deinem. Materielle Sicherheit ist dir wichtig, und du arbeitest hart für ein geborgenes und einladendes Zuhause. Du bist einfallsreich und kannst aus wenig viel machen. Andere halten dich für zuverlässig und vertrauenswürdig, für jemanden, auf den man in der Not zählen kann. Arbeit und Familie bringst du mit Anmut ins Gleichgewicht, und du genießt die einfachen Freuden der Natur und gutes Essen im Kreis von Freunden. Deine Fürsorge ist praktisch, selten sentimental. Sorge für dich selbst ebenso wie für andere, und dein Leben wird reich und erfüllt.</translation>
    </message>
    <message>
        <source>Saturn is the sixth planet from the Sun and the most distant of the classical planets that the ancients knew of, and so in traditional astrology it marks the outer boundary of the known world. It takes about twenty-nine and a half years to travel once through the zodiac, and its slow, steady course has made it the planet of time, duty, discipline and limits. Saturn rules Capricorn and, in traditional astrology, Aquarius as well. People ruled by Saturn take the long view: they accept that good things take time, and they do not expect anything to be given to them for free. They often mature early and grow more relaxed with age, and the success they reach late in life is solid and lasting. When Saturn returns to the place it held at birth, around the ages of twenty-nine and fifty-eight, life often calls for a reckoning and a new level of maturity. Saturn teaches through hardship and delay, but it rewards those who persevere.</source>
        <translation>Saturn ist der sechste Planet von der Sonne aus und der fernste der klassischen Planeten, die schon in der Antike bekannt waren, und so markiert er in der traditionellen Astrologie die äußere Grenze der bekannten Welt. Er braucht etwa neunundzwanzigeinhalb Jahre, um einmal den Tierkreis zu durchlaufen, und sein langsamer, stetiger Lauf hat ihn zum Planeten der Zeit, der Pflicht, der Disziplin und der Grenzen gemacht. Saturn herrscht über den Steinbock und in der traditionellen Astrologie auch über den Wassermann. Von Saturn geprägte Menschen denken langfristig: Sie wissen, dass Gutes Zeit braucht, und erwarten nicht, dass ihnen etwas geschenkt wird. Oft werden sie früh reif und mit den Jahren gelassener, und der Erfolg, den sie spät im Leben erreichen, ist solide und von Dauer. Wenn Saturn an seinen Platz im Geburtshoroskop zurückkehrt, etwa mit neunundzwanzig und mit achtundfünfzig Jahren, verlangt das Leben oft eine Bilanz und eine neue Stufe der Reife. Saturn lehrt durch Härte und Verzögerung, doch er belohnt alle, die durchhalten.</translation>
    </message>
</context>
<context>
    <name>modAstroTarot::date</name>
    <message>
        <source>%1 %2, %3</source>
        <extracomment>A date of birth: %1 is the month&apos;s name as it stands in a date, %2 the day and %3 the year, as in &quot;March 5, 1990&quot;. Give the order and the words around them your language writes a date in.</extracomment>
        <translation>%2. %1 %3</translation>
    </message>
    <message>
        <source>%1 1, %3</source>
        <extracomment>The first day of a month, which some languages write apart (&quot;1er mars 1990&quot;, &quot;1º de março de 1990&quot;): %1 is the month&apos;s name as it stands in a date, %3 the year; the day, 1, is written in the pattern itself.</extracomment>
        <translation>1. %1 %3</translation>
    </message>
    <message>
        <source>January</source>
        <extracomment>A month&apos;s name as it stands in a date of birth, after the day (in the genitive where your language declines it there).</extracomment>
        <translation>Januar</translation>
    </message>
    <message>
        <source>February</source>
        <translation>Februar</translation>
    </message>
    <message>
        <source>March</source>
        <translation>März</translation>
    </message>
    <message>
        <source>April</source>
        <translation>April</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source>June</source>
        <translation>Juni</translation>
    </message>
    <message>
        <source>July</source>
        <translation>Juli</translation>
    </message>
    <message>
        <source>August</source>
        <translation>August</translation>
    </message>
    <message>
        <source>September</source>
        <translation>September</translation>
    </message>
    <message>
        <source>October</source>
        <translation>Oktober</translation>
    </message>
    <message>
        <source>November</source>
        <translation>November</translation>
    </message>
    <message>
        <source>December</source>
        <translation>Dezember</translation>
    </message>
</context>
</TS>
