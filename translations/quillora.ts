<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en">
<context>
    <name>CardPage</name>
    <message>
        <source>Keywords</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;&lt; Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next &gt;&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have reached the last card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are at the first card</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Shows this help and ends.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows the version and ends.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gives an astrology-and-tarot character reading from a date of birth.
A reading file given as FILE opens as &quot;Open Previously Saved Reading&quot; opens it.
Qt&apos;s own options, such as -platform and -style, are understood as well.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A saved reading (%1) to open.</source>
        <extracomment>%1 is the reading files&apos; suffix, &quot;.atr&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only one reading file can be opened at a time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speaks the language CODE for this run: %1.</source>
        <extracomment>%1 lists the codes, &quot;en, es, pt_BR, de, fr&quot;. CODE stays as it is.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown language &quot;%1&quot;: choose one of %2.</source>
        <extracomment>%1 is the code given, %2 the codes Quillora knows.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ElementSuitPage</name>
    <message>
        <source>Keywords: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Direction: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Season: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Lettering</name>
    <message>
        <source>The Emperor</source>
        <extracomment>The title on a tarot card&apos;s picture, as the card is printed in your language&apos;s common decks.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Hierophant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Lovers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Chariot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Moon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strength</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Sun</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Hermit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Justice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Empress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Death</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Devil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Star</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The High Priestess</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Hanged Man</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The World</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Tower</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wheel of Fortune</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Magician</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>King of
Wands</source>
        <extracomment>A court card&apos;s title on its picture, in two lines: the first drawn small, the second large. Break it where your language reads best.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wands</source>
        <extracomment>A suit&apos;s name in the header of its court cards and aces, drawn in capitals.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>King of
Pentacles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pentacles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Knight of
Swords</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swords</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Queen of
Cups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Queen of
Wands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Knight of
Pentacles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Queen of
Swords</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>King of
Cups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Knight of
Wands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Queen of
Pentacles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>King of
Swords</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Knight of
Cups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ace of
Wands</source>
        <extracomment>An ace&apos;s title on its picture, in two lines as a court card&apos;s.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ace of
Pentacles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ace of
Swords</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ace of
Cups</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Look</name>
    <message>
        <source>%1 v%2</source>
        <extracomment>The main windows&apos; and the about box&apos;s title: the program&apos;s name and its version.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainMenus</name>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Online Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Visit Us Online</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check for Software &amp;Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About Software</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Donate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make Money &amp;Online</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OpenWebPage</name>
    <message>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click here for more details.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PictureNames</name>
    <message>
        <source>%1, tarot card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, sun sign emblem</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReadingFile</name>
    <message>
        <source>It is not a file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Check The File.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rich Text Format (%1)</source>
        <extracomment>The type of Quillora&apos;s own reading files. The English name is a long-standing misnomer (they are not Rich Text): call them what they are, &quot;Quillora reading&quot;. %1 is their pattern, &quot;*.atr&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The reading could not be saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the source file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Astrology Tarot (%1)</source>
        <extracomment>The type of the files Open lists; %1 is their pattern, &quot;*.atr&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The reading file &quot;%1&quot; could not be opened.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReadingPdf</name>
    <message>
        <source>Quillora reading for</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date of birth: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sun sign: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quillora reading for %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ResultPage</name>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Application is already running</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SunSignPage</name>
    <message>
        <source>Your Date of Birth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your Zodiac Sign</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click Here To Get The Details Positive Traits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click Here To Get The Details Negative Traits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click Here To Go Back To Main Screen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UpdateReminder</name>
    <message>
        <source>There maybe an update to this software available</source>
        <extracomment>The English keeps the slip &quot;maybe&quot; for &quot;may be&quot; as the program has always shown it; write it correctly: &quot;There may be an update ...&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to check for an update?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>Quillora program icon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Astrology and tarot are among the most popular forms of divination, and both have been used for centuries to read human nature and fate. From the date of birth, Quillora determines the zodiac sign and the character traits tied to it, and it gives an overview of what the near future may hold. All rights to Quillora are held by its maker.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visit our web site for more astrology and tarot</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmAstroTarotResult</name>
    <message>
        <source>The most popular astrology and tarot discussion forum: visit our web site</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Cards only from Major Arcana</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cards only from Minor Arcana</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cards from both Major Arcana and Minor Arcana</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Welcome to Quillora. It helps you understand a person&apos;s character from the date of birth. Astrology and tarot are combined here: each sun sign is associated with an equivalent tarot card. The cards and their meanings come from the Quillora tarot deck, drawn for this program after the classic tarot.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Co-brand this software for your site. Give your visitors free astrology and tarot readings under your own name. Click Here for more info on co-branding.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get &amp;Astrology Tarot Result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visit the most popular astrology forum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click here to visit our web site</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open Previously Saved Reading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get the tarot card from one of the following options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Personal Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date of Birth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Month of birth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day of birth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Year of birth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Enter Your Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Select Tarot Card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Enter Correct Date Or Month!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Enter Correct Date Or Month !</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmSave</name>
    <message>
        <source>The most popular tarot discussion forum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visit our web site</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>modAstroTarot</name>
    <message>
        <source>Major Arcana Tarot Cards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minor Arcana Tarot Cards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Major And Minor Arcana Tarot Card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sun Sign Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tarot Card Associated With Sun Sign</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tarot Suit Associated with Element</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tarot Card Associated with Ruling Planet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Element</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Element - </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ruling Planet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rulling Planet - </source>
        <extracomment>The English keeps the misspelling &quot;Rulling&quot; the report has always shown; spell it correctly: &quot;Ruling Planet - &quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lucky Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lucky Number - </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lucky Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lucky Color - </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lucky Day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lucky Day - </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compatibility</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compatibility - </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Famous Personalities Born Under this Sign</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Famous Personalities Born Under this Sign - </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BirthStone</source>
        <extracomment>The English runs the two words together as the program has always shown them; write your language&apos;s word for a birthstone.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BirthStone - </source>
        <extracomment>As &quot;BirthStone&quot; above: your language&apos;s word for a birthstone.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quality</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quality - </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Positive Traits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Positive Traits - </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Negative Traits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Negative Traits - </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sun Sign - </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Card Name - </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description - </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keywords - </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sun Sign Element - </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sun Sign Element Description - </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Direction - </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Season - </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Element Description - </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name - </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aries</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Taurus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gemini</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Virgo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Libra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scorpio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sagittarius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capricorn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aquarius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pisces</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>January</source>
        <extracomment>A month as the month list shows it, on its own; lower case where the language writes months so.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>February</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>March</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>April</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>May</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>June</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>July</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>August</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>September</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>October</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>November</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>December</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your Sun Sign Element is %1</source>
        <extracomment>The element page&apos;s heading: %1 is the element&apos;s name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Associated Tarot Suit is %1</source>
        <extracomment>The element page&apos;s suit line: %1 is the suit&apos;s name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Ruling Planet of your Sun Sign is %1</source>
        <extracomment>The planet page&apos;s heading: %1 is the planet&apos;s name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keywords: %1</source>
        <extracomment>The planet card&apos;s keywords: %1 is the list of keywords.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report Generated By %1</source>
        <extracomment>The line after every field&apos;s value: %1 is the address of the maker&apos;s home page.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>modAstroTarot::data</name>
    <message>
        <source>Emperor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Emperor upright is tied to the Hebrew letter Heh (Window), and it shows you looking out over your world with a commanding gaze. You build on solid foundations and you like to know the ground beneath you will hold. Others often see in you a father figure, someone who sets the rules, keeps order and takes responsibility when things get tough. Your authority comes from discipline and reason, not from passing moods, and you are confident enough to make firm decisions and stand by them. You value structure, clear plans and control over your affairs. At your best you protect those in your care and give them a stable home in which they can grow.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solid Foundation, Father- figure, Authority, Confident, Discipline, Control, Reason</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hierophant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Hierophant appears upright under the Hebrew letter Vav (Nail), the peg that joins heaven to earth, and it speaks of the ties that hold you to your community. You respect tradition, established institutions and the wisdom handed down by those who came before you. Society, government and religion are not empty words to you, for you find meaning in shared beliefs and rituals. You learn well from a good teacher and you often become one yourself, passing on what you know with great patience. Your spiritual life matters to you, and you seek guidance within a trusted framework.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Government, Society, Religion, Tradition, Teaching, Beliefs, Spiritual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lovers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Lovers upright carry the Hebrew letter Zain (Sword), the blade that divides and so makes choice possible, and they show you at a moment of alignment between heart and mind. You are drawn to deep bonds and to unions that touch every part of you, from passion and sexuality to shared values. Relationships are central to your life, and you learn about yourself through the people you love. The card asks you to choose with honesty and to commit fully once you have chosen. Love for you is never a game but a path of growth. Once your inner desires agree with your outer actions, a rare harmony follows, and the people closest to you feel it too.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alignment, Bonds, Passion, Unions, Relationships, Sexuality, Harmony</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chariot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Chariot upright is linked to the Hebrew letter Cheth (Fence), the enclosure that guards and directs, and it tells of victory won through will and control. You are driven forward by a strong sense of purpose, and you can be assertive, even aggressive, when something stands in your way. Life for you is a journey to be mastered, not merely endured. Like the charioteer who steers two opposing beasts, you hold conflicting forces together through discipline. Movement suits you, and you rarely stay still for long. Keep your goal clearly in sight, trust your strength, and you will reach it in the end.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Victory, Control, Aggressive, Journey, Assertion, Discipline, Movement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Moon upright belongs to the Hebrew letter Qoph (Back of head), the seat of what lies behind conscious thought, and it leads you into the world of dream and shadow. Your subconscious mind is rich and active, and it speaks to you through images, symbols and vivid dreams. You have a powerful imagination, yet you can also be troubled by fears that have no clear source. Things are not always what they seem under this pale light, and illusions may cloud your judgment for a while. You are asked to trust your intuition and to move slowly and carefully through uncertain ground. Mystery attracts you, and you are not afraid to explore hidden feelings. Follow the path between the dog and the wolf, and the way through the night will slowly become clear.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dream, Subconscious, Fear, Imagination, Illusions, Mystery, Intuition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strength</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strength upright is bound to the Hebrew letter Teth (serpent), the coiled force of life, and it shows you taming the lion with a gentle hand, never with brute force. Your courage is quiet but deep, and your strength rests on determination and patience. You know how to master your own impulses, and this self-control earns you the respect of others. Compassion is one of your greatest gifts, for you understand weakness without judging it. You meet hardship with calm acceptance and a steady heart, knowing that each trial will pass. When others lose their nerve, your soft but firm presence helps them to find their own.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Courage, Strength, Determination, Patience, Self Control, Compassion, Acceptance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sun</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Sun upright shines through the Hebrew letter Resh (Head), the seat of clear awareness, and it fills your life with warmth and light. You radiate confidence, and your optimism is catching, so that even a gray day feels brighter in your company. This is a card of illumination, where doubts fade and the truth stands plain to see. You are likely to enjoy attainment and recognition for your efforts, and success comes to you in a natural and joyful way. Like the child riding the white horse on this card, you never lose your delight in fun and simple pleasures. Your energy renews itself like the rising sun each morning. There is greatness in you, and it grows the more freely you let it shine.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confidence, Illumination, Optimism, Attainment, Fun, Energy Renewal, Greatness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hermit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Hermit upright stands under the Hebrew letter Yod (Hand), the smallest letter, from whose stroke every other letter is formed, and it shows you holding up a lantern on a lonely path. You are drawn to contemplation and introspection, and you often need secluded time to hear your own thoughts. Searching for truth and meaning matters more to you than comfort or company. The light you find within becomes guidance for others, and you may serve as a wise teacher. Step back at times, look within and trust the quiet illumination that comes in stillness.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guidance, Teaching, Contemplation, Secluded, Illumination, Searching, Introspection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Justice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balance, Justice, Fairness, Aspirations, Decision, Balance, Cause &amp;&amp; Effect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Empress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Empress upright opens through the Hebrew letter Daleth (Door), the gate through which life enters the world, and it surrounds you with fertility and abundance. You are a natural creator, and ideas, projects and relationships flourish under your care. This card speaks of birth in every sense, whether of a child, a work of art or a new chapter in your life. You are deeply connected to nature and to the slow rhythms of the seasons, and you find peace in gardens and open skies. Your femininity, whether you are a woman or a man, shows itself in warmth, grace, sensuality and nurturing strength. Success comes to you through patience and care, never through force. The sign of Venus, her planet, is carved on the heart-shaped shield at her side, a reminder that love is the root of all she makes, and of all that you make too.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fertility, Creativity, Birth, Abundance, Success, Feminity, Nature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Death</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Death upright is linked to the Hebrew letter Nun (Fish), the creature that swims in the deep waters of change, and it tells of an ending that makes room for rebirth. This card seldom points to a physical death; it speaks of a complete change in the shape of your life. Something old must close so that something new can begin. You may resist at first, yet transformation is part of your nature, and you sense when a chapter is over. Every ending in your life cycle brings renewal and new possibilities. You understand that nothing stays the same forever, and this knowledge gives you depth and courage. The sun rising between two towers on the card shows that every night of loss is followed by a new day.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rebirth, Transformation, Ending, Complete Change, Renewal, Transformations, Life Cycle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balance, Addiction, Flexibility, Patience, Equality, Blending, Conservation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Devil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Devil upright carries the Hebrew letter Ayin (Eye), the eye that sees only the surface of things, and it shows two figures chained to his dark throne. This card speaks of materialism, jealousy and the pull of desires that can become addiction. Your sexuality is strong and may rule you if you are careless. At times you may feel despair or hopelessness, as if you were trapped in bondage. Yet the chains are loose, and you are freer than you think. The Devil wears the horns of the goat, the animal of your sign, as a reminder that ambition and appetite bind only as long as you let them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jealousy, Materialism, Despair, Bondage, Addiction, Hopelessness, Sexuality</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Star</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Star upright shines under the Hebrew letter Tzaddi (Fish hook), which draws up what lies hidden in the depths, and it brings you hope after a time of trouble. You have a deep faith in life and an optimism that helps you heal. This card promises good health, renewal and success in your aspirations. Your spirituality is gentle and sincere, and you feel guided by something greater than yourself. Like the woman pouring water under the night sky, you give freely of your gifts, and your calm presence soothes those who feel lost. Seven smaller stars surround the great one above her, each a hope that may still come true.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Success, Hope, Optimism, Health, Aspirations, Faith, Spirituality</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High Priestess</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The High Priestess upright is tied to the Hebrew letter Gimel (Camel), the beast that crosses the desert carrying what it needs within, and it shows you sitting at the threshold of hidden knowledge. Your intuition is strong, and you often know things without being able to explain how. Mystery surrounds you; others may find you hard to fathom. You pay close attention to your dreams, as they bring you messages from the deeper layers of your mind. You can keep secrets well, both your own and those entrusted to you. Your spirituality is quiet and inward; like the scroll half-hidden in her lap, your learning runs deeper than you let others see. Hidden forces are at work, so be still and listen. Answers tend to come to you in quiet moments, often just before you fall asleep. Sitting between the dark pillar and the light one, you learn to hold both.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intuition, Mystery, Dreams, Secrets, Spirituality, Unseen Wisdom, Hidden Forces</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hanged Man</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Hanged Man upright belongs to the Hebrew letter Mem (Water), the element of surrender and reflection, and its figure hangs calmly upside down from a living tree. This card speaks of delays and of times when holding back is wiser than pushing forward. You may be asked to make sacrifices for a greater cause, and your devotion to it is deep. At times you may even feel like a martyr, giving more than you receive. Yet this reversal of your usual view brings new insight and a fresh look at old problems. By letting go of control you undergo a kind of initiation into a higher understanding. The pause you accept now will bring you wisdom that could have come no other way.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delays, Devotion, Sacrifices, Martyrdom, Reversal, Holding Back, Initiation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>King of Wands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The King of Wands upright sits on a throne carved with lions and salamanders, a bold and natural leader full of vision and fire. You have the spirit of an entrepreneur and you love turning ideas into real, living projects. Your inspiration lights up everyone around you. You are mature enough to temper your passion with strong wisdom, and you rarely act without a clear sense of direction. Honor matters deeply to you, and you keep your promises. The salamander biting its own tail on his robe shows that a well-tended fire renews itself. Use your power to encourage others, and together you achieve great things.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entrepreneur, Inspiration, Boldness, Leadership, Mature, Honor, Strong Wisdom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>King of Pentacles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The King of Pentacles upright sits among grapes and flowers, a mature and patient figure who has built lasting security through steady effort, just as you have done. You are enterprising and practical, and you know how to make a business thrive. Others see you as loyal and reliable, and they come to you when money or property is at stake. Your influence rests on results, not on words. Wealth does not make you idle; the castle behind him on the card was built stone by stone, and you know the worth of every one. Shared with those around you, your success makes you a pillar of your community.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mature, Patient, Security, Loyal, Influence, Reliable, Enterprising</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Knight of Swords</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Knight of Swords upright rides into the wind at full gallop, sword raised, and he mirrors your speed and sharp intelligence. You are direct, logical and authoritative, you say exactly what you think, and you love a good argument. Yet this card also carries a warning, for your impulsive actions can lead to disputes and bad blood. The torn clouds and bent trees behind him show the storm that haste can raise. You may seem aggressive when you only mean to be honest. Learn to pause before you strike, and your courage becomes a true force for good.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impulsive Actions, Disputes, Warning, Direct, Logical, Authoritative, Aggressive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Queen of Cups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Queen of Cups upright is a mature woman of the heart, and she stands for you or for the feminine wisdom you carry within. You are loving, gentle and deeply intuitive, and your hunches about people are seldom wrong. Your spiritual life is rich, and some might call your gifts those of a psychic. You offer real emotional security to the people you love. You feel things deeply, yet you are not ruled by your own moods. Your compassion is sincere and your kindness quiet. She gazes at a closed and richly worked cup, the only covered cup in the whole deck, which holds what the unconscious has not yet revealed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mature Woman, Feminine Wisdom, Spiritual, Loving, Intuitive, Emotional Security, Psychics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Queen of Wands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Queen of Wands upright holds a sunflower and a blooming wand, with a black cat at her feet, and she stands for your energetic, passionate and charming side. You are adventurous and you gladly welcome new experiences with warmth and courage. Your creativity flows freely, and you inspire those around you. You are mature and confident, and you know your own worth. You take care of many things at once, and with grace. Follow your passions boldly, and you light a fire that other people can hardly resist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adventurous, Energetic, Passionate, Inspiration, Mature, Creativity, Charming</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Knight of Pentacles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Knight of Pentacles upright sits on a heavy horse that stands quite still, and he describes you as a stable and thorough worker who sees every task through. You are efficient, reliable and patient, and you prefer a steady pace to hasty leaps. Others trust you because you keep your promises and finish what you start. You are confident in your abilities, yet you remain cautious and carefully weigh every risk. Your potential is great, and you unfold it slowly and surely over the years. When you persist, you turn small steps into lasting achievements.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stable, Thorough, Efficient, Potential, Reliable, Confident, Cautious</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Queen of Swords</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mature, Intellectual Manipulations, Bold, Experienced, Mental Chaos, Perceptive, Witty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>King of Cups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The King of Cups upright sits calmly on a throne that floats on a rough sea, a mature and balanced figure who has mastered the waters of feeling. You are empathetic and sensitive, yet you remain calm when emotions run high around you. Your wisdom comes from long and varied experience, and others often turn to you for advice and comfort. You are diplomatic by nature, and you know how to bring peace to the most difficult situations. Your honorable feelings guide your choices. You lead with kindness, not force. With heart and head in balance, you become a steady anchor for everyone around you.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wisdom, Empathetic, Diplomatic, Sensitive, Mature, Honorable Feelings, Loyal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Knight of Wands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impulsive, Adventurous, Restless, Passionate, Hot Tempered, Energy, Flexible Intuition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Queen of Pentacles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mature, Material Security, Practical, Reliable, Resourceful, Good Hearted, Trustworthy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>King of Swords</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The King of Swords upright sits in judgment, a mature and commanding figure whose power, like yours, lies in the mind. You have real mental strength, and you can think clearly even under heavy pressure. You are analytical and intellectual, and you base your decisions on logic and evidence, not feelings. People respect your judgment because you are fair and honorable in your dealings. You would sooner hear a hard truth than a kind lie, and you speak it plainly yourself. Your authority rests on knowledge and clear principles, and you might serve as a judge, advisor or expert. At times your standards may seem severe, yet your intentions are just. Combine your sharp intellect with compassion, and you become a wise leader whom others trust to do what is right.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mature, Mental strength, Power, Analytical, Intellectual, Fair, Honorable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Knight of Cups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Knight of Cups upright rides slowly, holding out a cup as if it were a gift, and he speaks of the romantic and refined spirit in you that follows the heart. This card often brings an offer of love, an invitation or a new emotional beginning. You are kind and charming, and you approach others with grace and sincerity. Your ideas are sometimes fanciful, and you may dream more than you act. You can also be temperamental, and when hurt, you may turn aggressive. When you balance your ideals with reality, your gentle nature brings joy to those you love.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offer of Love, Kindness, Temperamental, Aggressive, Fanciful, Refined, Romantic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suit of Wands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inspiration, Creativity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>South</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spring and Summer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Suit of Wands represents the element of Fire, the most active and outgoing of the four elements. Fire is warmth, light and movement; it stands for the spark of life, for will, ambition and the urge to create something new. People with a strong Fire element are enthusiastic, courageous and full of energy, and they like to take the lead. At its best Fire inspires and warms others, but left unchecked it can burn out quickly or turn into impatience and anger.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Suit of Wands is one of the four suits of the Minor Arcana, the fifty-six cards of the tarot deck that sit beside the twenty-two trumps of the Major Arcana. Like every suit it holds fourteen cards: the numbered cards from Ace to Ten and the four court cards, the Page, Knight, Queen and King. In older decks the suit goes by many names, among them Rods, Staves, Staffs, Batons and Scepters, and in the ordinary pack of playing cards it became the suit of Clubs. Many Wands in a reading point to new ventures and journeys.<byte value="xd"/>
On the cards the wand is shown as a rough wooden club or staff, often freshly cut from a living tree, with small green leaves still sprouting from it. It is a simple tool, yet it carries great meaning: it can be a walking stick, a weapon or a torch, while the living shoots show that its power keeps on growing. The wand thus stands for the creative force of Fire, for new ideas and for the drive that turns a bare plan into action.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Earth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suit of Pentacles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Knowledge, Ability</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>North</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Winter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Suit of Pentacles represents the element of Earth, the most solid and stable of the four elements. Earth stands for the material world: the body, work, money, property and the fruits of patient effort. People with a strong Earth element are practical and trust what they can touch. Too much Earth makes a person heavy and slow, like a field under winter frosts.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Suit of Pentacles is one of the four suits of the Minor Arcana and is linked with the element of Earth. In older decks it is also called Coins, Disks or Deniers, and in the ordinary pack of playing cards it became the suit of Diamonds. Each card shows a golden coin marked with a five-pointed star, a symbol of the material world and of the human hand at work upon it. The cards of this suit deal with money, trade, property, health and the home, and with the skills and knowledge that bring steady reward. The Ace, a coin held out of a cloud, promises a new start.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Air</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suit of Swords</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Courage, Strength, Truth, Justice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>East</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Autumn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Suit of Swords represents the element of Air, the element of the mind. Air stands for thought, reason, speech and the quest for truth and fairness. People with a strong Air element are quick, curious and clear in their thoughts, though they may live too much in their heads.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Suit of Swords is one of the four suits of the Minor Arcana and belongs to the element of Air. In some decks and traditions it is also known as Blades or Epees, and in the ordinary pack of playing cards it became the suit of Spades, a name that comes from the Spanish word espada. Each card shows one or more swords, upright or crossed. Its fourteen cards run from Ace to Ten and then to the Page, Knight, Queen and King. The suit deals with the mind, with thought, words and decisions, and with the courage, strength, truth and justice that a clear mind can bring.<byte value="xd"/>
The sword is a weapon, and so this suit is above all about struggle. Its cards show conflict, quarrels, worry and grief, but also the strength to face them. The sword cuts through confusion and falsehood, and it can clear a path through every obstacle that stands in the way. Many of the cards in this suit look harsh or even frightening, yet their message is seldom one of simple defeat: they remind us that difficulties are part of life and that they can be overcome with honesty, a sharp mind and a strong will. The sword is double-edged, and it may wound the one who carries it as easily as it protects.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Water</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suit of Cups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Creativity, Love, Emotional, Sensitive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>West</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Summer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Suit of Cups represents the element of Water, the element of feeling and of the inner life. Water stands for emotion, love, intuition and imagination, and like water it flows, adapts and reflects what is around it. People with a strong Water element are receptive and caring, and they recall how things felt, not what was said. Yet still water can grow stale, and too much of it may drown a person in their feelings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Suit of Cups is one of the four suits of the Minor Arcana and is ruled by the element of Water. In older decks it is also called Chalices, Goblets, Grails or Vessels, and in the ordinary pack of playing cards it became the suit of Hearts, a fitting name for the suit of feeling. Its fourteen cards run from the Ace to the Ten and then to the four court cards. The suit speaks of love, friendship, family and relationships, of emotions, dreams and creativity, and of the gentle, sensitive side of our nature. Its cards often show joy and happy gatherings, but also longing, regrets and the wish for something more.<byte value="xd"/>
The Ace of Cups is the root of the whole suit. It shows a single cup held up by a hand that reaches out of a cloud, with five streams of water pouring over its rim and a white dove descending toward it. It stands for the beginnings of love, for an overflowing heart and for new emotional and spiritual joy. When it appears in a reading it may announce a new relationship, a birth, or a time of happiness and deep contentment.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saturn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The World</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expansion, Outcomes, Reward, Awareness, Perfection, Accomplishment, Integration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mars</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Tower</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shaken Foundation, Sudden Changes, Downfall, Release, Destruction, Upheaval, Revelation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mars, the red planet, is named after the Roman god of war, and in astrology it is the planet of energy, action, courage and desire. It shows how a person asserts themselves, how they fight for what they want and how they handle anger. Mars rules Aries and, in traditional astrology, Scorpio as well. Its metal is iron, its day Tuesday, and its glyph, a circle with an arrow, shows the shield and spear of war. Its red color comes from rust in the dust of its surface, and its two moons are named Phobos and Deimos, Fear and Dread, after the sons of the war god. People ruled by Mars are bold, energetic and competitive, and they often excel as soldiers, surgeons or athletes. In Aries the energy of Mars is open and fiery; in Scorpio it goes inward and becomes stamina and willpower. Unused Mars energy turns into friction; sport or hard physical work is its best outlet.<byte value="xd"/>
When Mars is well placed, its fire gives strength and daring; when badly placed, it brings conflict, accidents and sudden upheaval.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Sun</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Sun is the center of our solar system and the source of all light and life on Earth. Strictly it is a star and not a planet, but astrology counts it among the planets, and it is the most important one of all, for the sign the Sun occupies at birth is the sun sign most people know as their star sign. The Sun stands for the self, the will, vitality and the wish to shine. It rules Leo, and it is exalted in Aries, the sign where its power is said to be greatest. It spends about a month in each sign, its metal is gold and its day is Sunday. A strong Sun gives a person a sense of purpose and a need to create something that bears their own name, from a family to a business or a work of art. Its glyph, a circle with a dot at its center, shows the spirit within the self.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jupiter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wheel of Fortune</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vision, Luck, Change, Karma, Destiny, Opportunity, Choices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jupiter is the largest planet of the solar system and is named after the king of the Roman gods. In astrology it is the great benefic, the planet of growth, luck, wisdom and abundance. It rules Sagittarius and, in traditional astrology, Pisces as well. Jupiter takes about twelve years to circle the zodiac, about a year in each sign, and each return to its place at birth opens a new cycle of growth. Its day is Thursday and its metal is tin. Those born under Jupiter look for meaning and like to see the big picture; under Sagittarius this turns outward into travel and study, under Pisces inward into faith. Its faults come from excess: too much food, too many plans and too little sense of when to stop.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mercury</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Magician</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Knowledge, Power, Action, Individuality, Agent of Change, Skill, Unknown Abilities</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mercury is the smallest planet and the one closest to the Sun, and no planet circles the Sun faster: its year lasts only eighty-eight days. It is named after the messenger of the Roman gods, and in astrology it rules the mind, speech, writing, learning, trade and travel. Mercury rules two signs, Gemini and Virgo. Under Gemini this energy is lively and sociable; under Virgo it becomes careful, precise and practical. People ruled by Mercury are clever with their hands as well as with their words, and they tend to keep a notebook, a list or a plan close at hand. About three times a year Mercury seems to move backward through the sky; astrologers link these retrograde weeks with delays, mix-ups and broken machines, and advise checking the small print before signing anything. Its day is Wednesday, mercredi in French, and its metal is quicksilver, the liquid metal that also bears its name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Venus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Empress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Venus is the brightest planet in the night sky and is named after the Roman goddess of love and beauty. Because it shines just before sunrise or just after sunset, it has long been called the morning star and the evening star. In astrology it is the planet of love, harmony, pleasure, art and the things we value. It rules two signs, Taurus and Libra: in Taurus it delights in the senses, in food, touch and the living earth, and in Libra in partnership, manners and the art of living well together. Its day is Friday, vendredi in French, its metal is copper, and it is exalted in Pisces, the sign of the fishes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Moon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Moon is the Earth&apos;s only natural satellite and the closest of the heavenly bodies, and after the Sun it is the second great light of the sky. It has no light of its own but reflects that of the Sun, and its changing phases have always been linked with the tides, with fertility and with the rhythms of life. In astrology the Moon stands for the emotions, the instincts, memory, the home and the mother. It rules Cancer and is exalted in Taurus; its day is Monday, named after it, and its metal is silver. Those with a strong Moon need a settled base, familiar faces and regular habits, and they do their best work when they feel secure. Their lives tend to move in cycles, and many notice that their energy ebbs and flows with the lunar month. Its glyph is a crescent, the shape it shows after the new moon.<byte value="xd"/>
While the Sun shows who we want to be, the Moon shows what we need in order to feel safe and at peace. Its sign at birth reveals how a person reacts to the world, how they care for others and how they wish to be cared for in return. It crosses a sign in about sixty hours.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You may be pioneers in your fields, the first to try what others only talk about. Ruled by Mars and born at the start of the zodiac, you carry a natural drive to begin things, and you greet new challenges with courage and an open heart. You are energetic, enthusiastic and quick to act, and your confidence is infectious, so people gladly follow where you lead. You are honest and direct; what you think is what you say, and others always know where they stand with you. You love competition and rarely quit before the finish line. Your optimism helps you recover quickly from setbacks, and you seldom hold a grudge for long. Generous and warm, you will stand up for a friend or a cause you believe in without a second thought.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You may be arrogant and domineering. Being so sure of your own way, you can brush aside the ideas of others and expect everyone to keep pace. Your patience is thin, and when things move too slowly you may lose interest or push ahead alone. You act first and think later, which leads to rash decisions and needless risks. Your temper flares quickly, and although it cools just as fast, words spoken in the heat of the moment can wound those around you. You may start many projects and leave others to finish them. Learning to listen, to wait and to share the credit would make you an even stronger leader.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leo &amp;&amp; Sagittarius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Francisco de Goya, Charlie Chaplin, Vincent van Gogh, Thomas Jefferson, Aretha Franklin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diamond</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cardinal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are patient and enduring in nature. Once you set yourself a goal, you work toward it steadily, and you are seldom discouraged by delays or obstacles. Ruled by Venus, you have a deep love of beauty, comfort and the good things of life: fine food, music, art and the quiet pleasures of nature. Your sign rules the throat, and many born under it have a clear voice for speech and song. You are reliable and practical, and friends and colleagues know that a promise from you will be kept. You are loyal and affectionate in love, and you offer your partner a calm and secure home. You handle money sensibly and build your wealth slowly and surely. Your steady manner has a soothing effect on others, and in a crisis you are the rock that everyone leans on.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are very stubborn and inflexible. Once your mind is made up, no argument will move you, even when a change of course would serve you well. You dislike change and may cling to old habits long after they have stopped helping you. Your great love of comfort can slide into laziness or overindulgence, and your wish for security can make you possessive, both of your belongings and of the people you love.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Friday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capricorn &amp;&amp; Virgo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sigmund Freud, Audrey Hepburn, Salvador Dalí, Johannes Brahms, Harper Lee</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Emerald</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are very adjusting in nature and settle easily into new places, jobs and circles of friends. Ruled by Mercury, you have a quick, lively mind and a hunger for information, and you are curious about almost everything. You are a gifted talker and a witty companion, able to chat with anyone from a child to a professor. You learn fast, think on your feet and can juggle several tasks at once without losing your good humor. Your versatility makes you feel at home in writing, teaching, trade and the media, and in any varied work. You are youthful in spirit at every age, and your playful charm wins you many friends. You see both sides of a question, which makes you open-minded and fair, and you love to share ideas and bring people together.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are inconsistent in your performance. You can throw yourself into a task with great energy one day and lose all interest in it the next, leaving many things half-finished. Your restless mind is easily bored, and you may flit from one plan, hobby or person to another. You can be nervous and high-strung, and your moods can change as quickly as the weather. At times you may be superficial, knowing a little about many things but not much about any one of them, and your quick tongue can slip into gossip or small untruths.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aquarius &amp;&amp; Libra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marilyn Monroe, John F. Kennedy, Igor Stravinsky, Ralph Waldo Emerson, Frank Lloyd Wright</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Agate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mutable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are very sensitive in nature and feel the moods of those around you as if they were your own. Ruled by the Moon, you have a deep emotional life and a strong intuition that rarely lets you down. Home and family mean everything to you, and you work tirelessly to make your home a warm and safe refuge. You are caring, protective and nurturing, and friends in trouble know they can always turn to you for comfort and wise advice. Your memory is excellent, and you treasure the past, old friends, family stories and keepsakes. You are loyal and devoted in love, and once you give your heart you give it completely. Like the crab of your sign, you have real tenacity; once you take hold of what counts, you never let it go. You are also shrewd with money and careful to save up for the future. Your imagination is rich, and your kindness makes people feel understood.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are very moody, and your feelings rise and fall like the tides of the Moon that rules you. A small slight can hurt you deeply, and when you are hurt you tend to withdraw into your shell instead of saying what is wrong. You may be overly cautious and suspicious of new people, and you can hold on to old wounds for years. Your protective love can turn clingy or possessive, and you may smother those you care for. You sometimes use self-pity or sulking to get your way, and your constant worry about the future can keep you from taking chances that would help you grow.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Silver</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pisces &amp;&amp; Scorpio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nelson Mandela, Nikola Tesla, Frida Kahlo, Helen Keller, George Orwell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pearl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are leaders and have a magnetic personality. Ruled by the Sun, you shine wherever you go, and people are drawn to your warmth, confidence and sense of fun. You are generous to a fault and love to give gifts, share your success and make others feel special. You have a flair for drama and a great creative gift, whether on the stage, in the arts or in the way you run a business. You are proud, dignified and honorable, and you hold yourself to high standards. Your courage is real; you face every difficulty head-on and shield the weak. You are loyal and big-hearted in love and friendship, and you expect the same loyalty in return. Your optimism and enthusiasm lift the spirits of everyone around you, and you have a rare ability to organize people and inspire them to do their best. You enjoy life to the fullest, love luxury and celebration, and know how to make any occasion memorable. When you believe in someone, you give them your full support and help them to believe in themselves too.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have a violent temper. When your pride is hurt or your authority questioned, you can roar like the lion that stands for your sign. You love praise and attention, and without them you may sulk or feel unappreciated. You can be vain and boastful, and your need to be at the center of things may leave too little room for others. You are sometimes bossy and overbearing and find it hard to admit you are wrong. Your love of luxury can lead you to spend far more than you earn, and your taste for show can make you pompous or snobbish. Flattery works far too well on you, and you may trust people who praise you over those who tell you the truth.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aries &amp;&amp; Sagittarius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Napoleon Bonaparte, Barack Obama, Neil Armstrong, Coco Chanel, Carl Jung, Roger Federer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ruby</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are very modest by nature. You do not seek the limelight, yet your careful, steady work earns you quiet respect. Ruled by Mercury, you have a sharp, analytical mind and a keen eye for detail, and little escapes your notice. You are practical, hardworking and reliable, and you take pride in doing each job properly. You love to be useful and are happiest when helping others, often behind the scenes. You are tidy, well-organized and health-conscious, and your honest advice is always sensible and well-meant.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your need for neatness and order can turn into fussiness, and you may be hard to live or work with. You are highly critical, of others and above all of yourself, and you spot flaws in anything. You worry a good deal, especially about your health, and you may struggle to relax. Your perfectionism can make you slow to finish tasks.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capricorn &amp;&amp; Taurus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mother Teresa, Michael Jackson, Agatha Christie, Ingrid Bergman, Leo Tolstoy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sapphire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are highly diplomatic individuals. You have a gift for seeing every side of an argument, and you can calm a quarrel with a few well-chosen words. Ruled by Venus, you love harmony, beauty and elegance, and you have highly refined taste in art, music and dress. You are charming, gracious and easy to get along with, and you make friends wherever you go. A strong sense of justice guides you, and you cannot bear to see anyone treated unfairly. You are at your best in partnership, and you give much thought and care to your relationships. You are romantic and affectionate, and you know how to make the people you love feel cherished. Your sociable nature and good manners make you a welcome guest and a fine host.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You cannot take make decisions easily, because you weigh every option so carefully that the moment to act may pass you by. You dislike conflict so much that you may agree to things you do not really want, just to keep the peace. You can be easily swayed by others and may depend far too much on their approval. At times you can be vain, lazy or too fond of pleasure.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aquarius and Gemini</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mahatma Gandhi, Oscar Wilde, John Lennon, Eleanor Roosevelt, Serena Williams</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are intense and strong willed people who do nothing by halves. Once you commit to a goal, a person or a cause, you pursue it with remarkable determination and staying power. You have a penetrating mind and a sharp intuition, and you can see through pretense and uncover hidden truths. You are resourceful and brave, and you have a rare capacity to rebuild your life after a loss. You are deeply loyal, and those you love can count on your fierce protection. Your emotions run deep, and your passion brings depth to your friendships and your romance. You keep secrets well and make a trusted confidant. Your magnetic presence and quiet power draw people to you, and you are at your best in a crisis.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your bluntness may hurt a lot of people. You say exactly what you think, and you can be cutting when annoyed. You are secretive and find it hard to trust, so you may keep even close friends at arm&apos;s length. Jealousy and possessiveness can creep into your relationships, and you may demand a loyalty you do not always show. When wronged, you find it very hard to forgive, and you may brood over a hurt or seek revenge. Your need for control can make you manipulative, and your moods can be dark and intense.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Burgundy and Black</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancer &amp;&amp; Pisces</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marie Curie, Pablo Picasso, Bill Gates, Claude Monet, Robert Louis Stevenson</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Topaz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are a happy go lucky lot, cheerful and optimistic, and you seem to find good fortune wherever you go. Ruled by generous Jupiter, you have a big heart and a giving spirit. You love freedom, travel and adventure, and you are always eager to see new places, meet new people and try new things. Your mind is broad and curious, and you are drawn to philosophy, religion, higher learning and the big questions of life. You are honest and straightforward, and you value truth above comfort. Your sense of humor is lively, and your enthusiasm is catching, so you are good company at any gathering. You are open-minded and tolerant of other cultures and beliefs. You are a natural teacher, and you enjoy passing on what you have picked up on your travels. Even when things go wrong, your faith that tomorrow will be better helps you to bounce back quickly and go on with a smile.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You may be too outspoken, saying exactly what you think without pausing to consider how your words might land. Your restlessness makes it hard for you to settle down or to commit, and you may dislike routine and responsibility. You can be careless with money and details, and you too often promise more than you can deliver. At times you may seem preachy, tactless or impatient.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Purple</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aries &amp;&amp; Leo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Winston Churchill, Walt Disney, Mark Twain, Jane Austen, Frank Sinatra, Emily Dickinson, Steven Spielberg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turquoise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are people with a traditional frame of mind. You respect experience, order and the lessons of the past, and you build your life on solid foundations. Ruled by Saturn, you are serious, disciplined and ambitious, and you climb toward your goals one patient step at a time. You are practical and responsible, and you are often the one who takes charge when others lose their heads. You have great powers of endurance and self-control, and hard work does not scare you. You are careful with money and plan wisely for the years ahead. Your dry, quiet sense of humor surprises those who think you stern. You are loyal, dependable and true to your word, and whatever you build, at work or at home, is made to last for many generations.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are very rigid in nature and slow to accept new ideas or methods that have not been tested. You can be pessimistic, expecting the worst and finding it hard to enjoy success once it arrives. Your ambition may become so strong that work crowds out friendship, love and rest. You can be cold, reserved and hard to get close to, and you may hide your feelings behind a stern face. At times you are too concerned with status and appearances, and you may judge others by their position rather than their nature. You can also be stingy and unforgiving.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Taurus &amp;&amp; Virgo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Isaac Newton, Martin Luther King Jr., Elvis Presley, Muhammad Ali, Louis Pasteur, Stephen Hawking, David Bowie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Garnet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are magnetic in nature, and your originality and warmth attract people from every walk of life. You are independent and inventive, and you think for yourself instead of following the crowd. Ruled by Saturn, you combine bold, forward-looking ideas with the patience to work them out. You are humanitarian at heart and care deeply about fairness, freedom and the good of society. You are friendly, open-minded and tolerant, and you accept people exactly as they are. Your mind is logical and progressive, and you are often ahead of your time in science, technology, the arts or social causes. You are loyal to your ideals and to your friends, and you value honesty. Your unusual point of view helps others to see old problems in a completely new light.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You do not make friends very easily, at least not truly close ones. Though you get along well with many people, you keep most of them at a polite distance and rarely let anyone see your deepest feelings. You can seem cool, detached and aloof, more interested in humanity as a whole than in the person in front of you. You are fiercely independent and may resist advice, rules and authority simply on principle. Your opinions can become fixed, and you may be stubborn and contrary when challenged. At times you are unpredictable and eccentric to the point of being hard to follow. You may also love an idea more than the practical work of making it happen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Violet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wolfgang Amadeus Mozart, Abraham Lincoln, Charles Darwin, Charles Dickens, Bob Marley</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amethyst</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are very adjusting, friendly and good- natured people. You flow easily around obstacles, like the water that is your element, and you fit in with any group. You are deeply compassionate and feel the pain of others as if it were your own, so you are always ready to help anyone in need. Ruled by Jupiter, you are generous and kind, giving without expecting anything in return. You have a rich imagination and a strong artistic gift, and music, poetry and dance come naturally to you. You are quick to forgive, and you can see the good in those others have given up on. You are gentle, romantic and selfless in love, and your spiritual outlook brings comfort to those around you.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You want people to sympathize with your troubles, and you may slip into the role of the victim whenever life gets hard. You are easily hurt and easily led, and your trusting nature can be used by others. You tend to escape from harsh reality into daydreams, and you may put off difficult decisions. You can be vague, disorganized and impractical, and your moods may swing between hope and gloom without any warning.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sea green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Albert Einstein, Michelangelo, Alexander Graham Bell, Ruth Bader Ginsburg, Elizabeth Taylor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aquamarine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Justice upright is tied to the Hebrew letter Lamed (Ox Goad), the staff that keeps the ox on its straight furrow, and it holds up the scales of balance in your life. Like the figure on the card, with scales in one hand and a sword in the other, you join clear judgment to a resolute will. You weigh every decision with care, looking at the facts before you act. This card reminds you that cause and effect rule all things, and that what you give out will sooner or later return to you. Your aspirations are best reached through honesty and integrity. You value truth and the law, and you expect others to keep their word as you keep yours. Contracts, lawsuits and fair settlements are favored under this card.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperance upright rests on the Hebrew letter Samekh (Prop hand), the support that holds things steady, and it shows an angel pouring water between two cups. You seek balance in all things and know how to blend opposing forces into something whole. Flexibility and patience are your strengths, and you rarely swing to extremes. This card warns you to guard against addiction and excess, for moderation is the key to your well-being. You value equality and fairness in your dealings with others. Conservation of your energy and resources helps you thrive in the long run. The path winds from the pool toward a crown of light, and so the middle way leads somewhere worth reaching.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Queen of Swords upright sits high among the clouds with her sword held straight, and she reflects a mature and experienced person with a sharp and perceptive mind. You are bold and witty, and you see through pretense easily. Your intellect is your greatest strength, and you use it to cut through confusion and find the truth. You have known sorrow, and it has made you wise, not bitter. Yet you must beware of intellectual manipulations, both your own and those of others, and of the mental chaos that comes from thinking too much. Her raised hand welcomes everyone who speaks plainly to her.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Knight of Wands upright sits boldly on a rearing horse, and he stands for the passionate and adventurous spirit in you, always eager for the next challenge. Your energy seems endless, and you rush toward new horizons with great enthusiasm. You may be impulsive, restless or hot-tempered, and you find it hard to wait. Yet your flexible intuition helps you adapt quickly when plans change. You inspire others with your courage and your love of action. When you learn to channel your fire wisely, you can achieve remarkable things in a short time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Queen of Pentacles upright sits in a flowering garden with a gold coin in her lap, and she speaks of a mature, practical and good-hearted nature like yours. You value material security, and you work hard to build a safe and welcoming home. You are resourceful and can make much from little. Others see you as reliable and trustworthy, someone to count on in times of need. You balance work and family with grace, and you enjoy the simple pleasures of nature and good food shared with friends. Your care is practical, seldom sentimental. Nurture yourself as well as others, and your life becomes abundant.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saturn is the sixth planet from the Sun and the most distant of the classical planets that the ancients knew of, and so in traditional astrology it marks the outer boundary of the known world. It takes about twenty-nine and a half years to travel once through the zodiac, and its slow, steady course has made it the planet of time, duty, discipline and limits. Saturn rules Capricorn and, in traditional astrology, Aquarius as well. People ruled by Saturn take the long view: they accept that good things take time, and they do not expect anything to be given to them for free. They often mature early and grow more relaxed with age, and the success they reach late in life is solid and lasting. When Saturn returns to the place it held at birth, around the ages of twenty-nine and fifty-eight, life often calls for a reckoning and a new level of maturity. Saturn teaches through hardship and delay, but it rewards those who persevere.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>modAstroTarot::date</name>
    <message>
        <source>%1 %2, %3</source>
        <extracomment>A date of birth: %1 is the month&apos;s name as it stands in a date, %2 the day and %3 the year, as in &quot;March 5, 1990&quot;. Give the order and the words around them your language writes a date in.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 1, %3</source>
        <extracomment>The first day of a month, which some languages write apart (&quot;1er mars 1990&quot;, &quot;1º de março de 1990&quot;): %1 is the month&apos;s name as it stands in a date, %3 the year; the day, 1, is written in the pattern itself.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>January</source>
        <extracomment>A month&apos;s name as it stands in a date of birth, after the day (in the genitive where your language declines it there).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>February</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>March</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>April</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>May</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>June</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>July</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>August</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>September</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>October</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>November</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>December</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
