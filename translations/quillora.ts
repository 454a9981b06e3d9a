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
        <source>A saved reading (.atr) to open.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only one reading file can be opened at a time.</source>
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
    <name>Look</name>
    <message>
        <source>Quillora v%1</source>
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
        <source>Ace of %1</source>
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
        <source>Rich Text Format (*.atr)</source>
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
        <source>Astrology Tarot (*.atr)</source>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BirthStone - </source>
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
        <source>Your Sun Sign Element is </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Associated Tarot Suit is </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Ruling Planet of your Sun Sign is </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keywords: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report Generated By </source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
