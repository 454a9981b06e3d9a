<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name>CardPage</name>
    <message>
        <source>Keywords</source>
        <translation>Słowa kluczowe</translation>
    </message>
    <message>
        <source>&lt;&lt; Back</source>
        <translation>&lt;&lt; Poprzednia</translation>
    </message>
    <message>
        <source>Next &gt;&gt;</source>
        <translation>Następna &gt;&gt;</translation>
    </message>
    <message>
        <source>You have reached the last card</source>
        <translation>To już ostatnia karta</translation>
    </message>
    <message>
        <source>You are at the first card</source>
        <translation>To już pierwsza karta</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Shows this help and ends.</source>
        <translation>Wyświetla tę pomoc i kończy działanie.</translation>
    </message>
    <message>
        <source>Shows the version and ends.</source>
        <translation>Wyświetla numer wersji i kończy działanie.</translation>
    </message>
    <message>
        <source>Gives an astrology-and-tarot character reading from a date of birth.
A reading file given as FILE opens as &quot;Open Previously Saved Reading&quot; opens it.
Qt&apos;s own options, such as -platform and -style, are understood as well.</source>
        <translation>Przygotowuje astrologiczno-tarotowy odczyt charakteru na podstawie daty urodzenia.
Plik odczytu podany jako FILE otwiera się tak samo jak przez „Otwórz zapisany odczyt”.
Rozpoznawane są też opcje samego Qt, na przykład -platform i -style.</translation>
    </message>
    <message>
        <source>A saved reading (%1) to open.</source>
        <extracomment>%1 is the reading files&apos; suffix, &quot;.atr&quot;.</extracomment>
        <translation>Zapisany odczyt (%1) do otwarcia.</translation>
    </message>
    <message>
        <source>Only one reading file can be opened at a time.</source>
        <translation>Naraz można otworzyć tylko jeden plik odczytu.</translation>
    </message>
    <message>
        <source>Speaks the language CODE for this run: %1.</source>
        <extracomment>%1 lists the codes, &quot;en, es, pt_BR, de, fr&quot;. CODE stays as it is.</extracomment>
        <translation>Na czas tego uruchomienia używa języka CODE: %1.</translation>
    </message>
    <message>
        <source>Unknown language &quot;%1&quot;: choose one of %2.</source>
        <extracomment>%1 is the code given, %2 the codes Quillora knows.</extracomment>
        <translation>Nieznany język „%1”: wybierz jeden spośród %2.</translation>
    </message>
</context>
<context>
    <name>ElementSuitPage</name>
    <message>
        <source>Keywords: </source>
        <translation>Słowa kluczowe: </translation>
    </message>
    <message>
        <source>Direction: </source>
        <translation>Strona świata: </translation>
    </message>
    <message>
        <source>Season: </source>
        <translation>Pora roku: </translation>
    </message>
</context>
<context>
    <name>Lettering</name>
    <message>
        <source>The Emperor</source>
        <extracomment>The title on a tarot card&apos;s picture, as the card is printed in your language&apos;s common decks.</extracomment>
        <translation>Cesarz</translation>
    </message>
    <message>
        <source>The Hierophant</source>
        <translation>Kapłan</translation>
    </message>
    <message>
        <source>The Lovers</source>
        <translation>Kochankowie</translation>
    </message>
    <message>
        <source>The Chariot</source>
        <translation>Rydwan</translation>
    </message>
    <message>
        <source>The Moon</source>
        <translation>Księżyc</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Moc</translation>
    </message>
    <message>
        <source>The Sun</source>
        <translation>Słońce</translation>
    </message>
    <message>
        <source>The Hermit</source>
        <translation>Pustelnik</translation>
    </message>
    <message>
        <source>Justice</source>
        <translation>Sprawiedliwość</translation>
    </message>
    <message>
        <source>The Empress</source>
        <translation>Cesarzowa</translation>
    </message>
    <message>
        <source>Death</source>
        <translation>Śmierć</translation>
    </message>
    <message>
        <source>Temperance</source>
        <translation>Umiarkowanie</translation>
    </message>
    <message>
        <source>The Devil</source>
        <translation>Diabeł</translation>
    </message>
    <message>
        <source>The Star</source>
        <translation>Gwiazda</translation>
    </message>
    <message>
        <source>The High Priestess</source>
        <translation>Kapłanka</translation>
    </message>
    <message>
        <source>The Hanged Man</source>
        <translation>Wisielec</translation>
    </message>
    <message>
        <source>The World</source>
        <translation>Świat</translation>
    </message>
    <message>
        <source>The Tower</source>
        <translation>Wieża</translation>
    </message>
    <message>
        <source>Wheel of Fortune</source>
        <translation>Koło Fortuny</translation>
    </message>
    <message>
        <source>The Magician</source>
        <translation>Mag</translation>
    </message>
    <message>
        <source>King of
Wands</source>
        <extracomment>A court card&apos;s title on its picture, in two lines: the first drawn small, the second large. Break it where your language reads best.</extracomment>
        <translation>Król
Buław</translation>
    </message>
    <message>
        <source>Wands</source>
        <extracomment>A suit&apos;s name in the header of its court cards and aces, drawn in capitals.</extracomment>
        <translation>Buławy</translation>
    </message>
    <message>
        <source>King of
Pentacles</source>
        <translation>Król
Denarów</translation>
    </message>
    <message>
        <source>Pentacles</source>
        <translation>Denary</translation>
    </message>
    <message>
        <source>Knight of
Swords</source>
        <translation>Rycerz
Mieczy</translation>
    </message>
    <message>
        <source>Swords</source>
        <translation>Miecze</translation>
    </message>
    <message>
        <source>Queen of
Cups</source>
        <translation>Królowa
Pucharów</translation>
    </message>
    <message>
        <source>Cups</source>
        <translation>Puchary</translation>
    </message>
    <message>
        <source>Queen of
Wands</source>
        <translation>Królowa
Buław</translation>
    </message>
    <message>
        <source>Knight of
Pentacles</source>
        <translation>Rycerz
Denarów</translation>
    </message>
    <message>
        <source>Queen of
Swords</source>
        <translation>Królowa
Mieczy</translation>
    </message>
    <message>
        <source>King of
Cups</source>
        <translation>Król
Pucharów</translation>
    </message>
    <message>
        <source>Knight of
Wands</source>
        <translation>Rycerz
Buław</translation>
    </message>
    <message>
        <source>Queen of
Pentacles</source>
        <translation>Królowa
Denarów</translation>
    </message>
    <message>
        <source>King of
Swords</source>
        <translation>Król
Mieczy</translation>
    </message>
    <message>
        <source>Knight of
Cups</source>
        <translation>Rycerz
Pucharów</translation>
    </message>
    <message>
        <source>Ace of
Wands</source>
        <extracomment>An ace&apos;s title on its picture, in two lines as a court card&apos;s.</extracomment>
        <translation>As
Buław</translation>
    </message>
    <message>
        <source>Ace of
Pentacles</source>
        <translation>As
Denarów</translation>
    </message>
    <message>
        <source>Ace of
Swords</source>
        <translation>As
Mieczy</translation>
    </message>
    <message>
        <source>Ace of
Cups</source>
        <translation>As
Pucharów</translation>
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
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Zakończ</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>&amp;Online Help</source>
        <translation>&amp;Pomoc online</translation>
    </message>
    <message>
        <source>&amp;Visit Us Online</source>
        <translation>Odwiedź naszą &amp;stronę</translation>
    </message>
    <message>
        <source>Check for Software &amp;Update</source>
        <translation>Sprawdź &amp;aktualizacje</translation>
    </message>
    <message>
        <source>&amp;About Software</source>
        <translation>&amp;O programie</translation>
    </message>
    <message>
        <source>&amp;Donate</source>
        <translation>&amp;Wesprzyj</translation>
    </message>
    <message>
        <source>Make Money &amp;Online</source>
        <translation>Zarabiaj &amp;online</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Język</translation>
    </message>
</context>
<context>
    <name>OpenWebPage</name>
    <message>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website.</source>
        <translation>Pomysł na biznes w domu. Załóż własną firmę internetową i zarabiaj online. Zamów wersję tego programu w całości pod marką twojej strony.</translation>
    </message>
    <message>
        <source>Click here for more details.</source>
        <translation>Kliknij, aby poznać szczegóły.</translation>
    </message>
</context>
<context>
    <name>PictureNames</name>
    <message>
        <source>%1, tarot card</source>
        <translation>%1, karta tarota</translation>
    </message>
    <message>
        <source>%1, sun sign emblem</source>
        <translation>%1, symbol znaku słonecznego</translation>
    </message>
</context>
<context>
    <name>ReadingFile</name>
    <message>
        <source>It is not a file.</source>
        <translation>To nie jest plik.</translation>
    </message>
    <message>
        <source>Please Check The File.</source>
        <translation>Sprawdź ten plik.</translation>
    </message>
    <message>
        <source>Rich Text Format (%1)</source>
        <extracomment>The type of Quillora&apos;s own reading files. The English name is a long-standing misnomer (they are not Rich Text): call them what they are, &quot;Quillora reading&quot;. %1 is their pattern, &quot;*.atr&quot;.</extracomment>
        <translation>Odczyt Quillora (%1)</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>Dokument PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The reading could not be saved.</source>
        <translation>Nie udało się zapisać odczytu.</translation>
    </message>
    <message>
        <source>Select the source file</source>
        <translation>Wybierz plik odczytu</translation>
    </message>
    <message>
        <source>Astrology Tarot (%1)</source>
        <extracomment>The type of the files Open lists; %1 is their pattern, &quot;*.atr&quot;.</extracomment>
        <translation>Odczyt Quillora (%1)</translation>
    </message>
    <message>
        <source>The reading file &quot;%1&quot; could not be opened.</source>
        <translation>Nie udało się otworzyć pliku odczytu „%1”.</translation>
    </message>
</context>
<context>
    <name>ReadingPdf</name>
    <message>
        <source>Quillora reading for</source>
        <translation>Odczyt Quillora</translation>
    </message>
    <message>
        <source>Date of birth: %1</source>
        <translation>Data urodzenia: %1</translation>
    </message>
    <message>
        <source>Sun sign: %1</source>
        <translation>Znak słoneczny: %1</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Strona %1 z %2</translation>
    </message>
    <message>
        <source>Quillora reading for %1</source>
        <translation>Odczyt Quillora: %1</translation>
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
        <translation>Program jest już uruchomiony</translation>
    </message>
</context>
<context>
    <name>SunSignPage</name>
    <message>
        <source>Your Date of Birth</source>
        <translation>Twoja data urodzenia</translation>
    </message>
    <message>
        <source>Your Zodiac Sign</source>
        <translation>Twój znak zodiaku</translation>
    </message>
    <message>
        <source>Click Here To Get The Details Positive Traits</source>
        <translation>Kliknij, aby poznać swoje zalety</translation>
    </message>
    <message>
        <source>Click Here To Get The Details Negative Traits</source>
        <translation>Kliknij, aby poznać swoje wady</translation>
    </message>
    <message>
        <source>Click Here To Go Back To Main Screen</source>
        <translation>Kliknij, aby wrócić do ekranu głównego</translation>
    </message>
</context>
<context>
    <name>UpdateReminder</name>
    <message>
        <source>There maybe an update to this software available</source>
        <extracomment>The English keeps the slip &quot;maybe&quot; for &quot;may be&quot; as the program has always shown it; write it correctly: &quot;There may be an update ...&quot;.</extracomment>
        <translation>Być może jest dostępna aktualizacja tego programu</translation>
    </message>
    <message>
        <source>Do you want to check for an update?</source>
        <translation>Czy chcesz poszukać aktualizacji?</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>Quillora program icon</source>
        <translation>Ikona programu Quillora</translation>
    </message>
    <message>
        <source>Astrology and tarot are among the most popular forms of divination, and both have been used for centuries to read human nature and fate. From the date of birth, Quillora determines the zodiac sign and the character traits tied to it, and it gives an overview of what the near future may hold. All rights to Quillora are held by its maker.</source>
        <translation>Astrologia i tarot należą do najpopularniejszych sztuk wróżebnych i od stuleci pomagają zgłębiać ludzką naturę i los. Na podstawie daty urodzenia Quillora ustala znak zodiaku i związane z nim cechy charakteru, a także podpowiada, co może przynieść najbliższa przyszłość. Wszelkie prawa do programu Quillora należą do jego twórcy.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Visit our web site for more astrology and tarot</source>
        <translation>Więcej astrologii i tarota na naszej stronie</translation>
    </message>
</context>
<context>
    <name>frmAstroTarotResult</name>
    <message>
        <source>The most popular astrology and tarot discussion forum: visit our web site</source>
        <translation>Najpopularniejsze forum o astrologii i tarocie: odwiedź naszą stronę</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>W&amp;róć</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Zapisz</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Cards only from Major Arcana</source>
        <translation>Tylko karty Arkanów Wielkich</translation>
    </message>
    <message>
        <source>Cards only from Minor Arcana</source>
        <translation>Tylko karty Arkanów Małych</translation>
    </message>
    <message>
        <source>Cards from both Major Arcana and Minor Arcana</source>
        <translation>Karty Arkanów Wielkich i Małych</translation>
    </message>
    <message>
        <source>Welcome to Quillora. It helps you understand a person&apos;s character from the date of birth. Astrology and tarot are combined here: each sun sign is associated with an equivalent tarot card. The cards and their meanings come from the Quillora tarot deck, drawn for this program after the classic tarot.</source>
        <translation>Witaj w programie Quillora. Pomaga on zrozumieć charakter człowieka na podstawie daty urodzenia. Łączy astrologię z tarotem: każdemu znakowi słonecznemu odpowiada właściwa mu karta tarota. Karty i ich znaczenia pochodzą z talii tarota Quillora, narysowanej dla tego programu na wzór klasycznego tarota.</translation>
    </message>
    <message>
        <source>Co-brand this software for your site. Give your visitors free astrology and tarot readings under your own name. Click Here for more info on co-branding.</source>
        <translation>Udostępnij ten program na swojej stronie pod własną marką i zapewnij odwiedzającym bezpłatne odczyty astrologiczne i tarotowe. Kliknij tutaj, aby dowiedzieć się więcej o co-brandingu.</translation>
    </message>
    <message>
        <source>Get &amp;Astrology Tarot Result</source>
        <translation>Odczytaj &amp;gwiazdy i karty</translation>
    </message>
    <message>
        <source>Visit the most popular astrology forum</source>
        <translation>Odwiedź najpopularniejsze forum astrologiczne</translation>
    </message>
    <message>
        <source>Click here to visit our web site</source>
        <translation>Kliknij, aby odwiedzić naszą stronę</translation>
    </message>
    <message>
        <source>&amp;Open Previously Saved Reading</source>
        <translation>&amp;Otwórz zapisany odczyt</translation>
    </message>
    <message>
        <source>Get the tarot card from one of the following options</source>
        <translation>Wybierz zestaw kart do odczytu</translation>
    </message>
    <message>
        <source>Personal Details</source>
        <translation>Dane osobowe</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Imię</translation>
    </message>
    <message>
        <source>Date of Birth</source>
        <translation>Data urodzenia</translation>
    </message>
    <message>
        <source>Month of birth</source>
        <translation>Miesiąc urodzenia</translation>
    </message>
    <message>
        <source>Day of birth</source>
        <translation>Dzień urodzenia</translation>
    </message>
    <message>
        <source>Year of birth</source>
        <translation>Rok urodzenia</translation>
    </message>
    <message>
        <source>Please Enter Your Name</source>
        <translation>Wpisz swoje imię</translation>
    </message>
    <message>
        <source>Please Select Tarot Card</source>
        <translation>Wybierz zestaw kart</translation>
    </message>
    <message>
        <source>Please Enter Correct Date Or Month!</source>
        <translation>Podaj prawidłowy dzień lub miesiąc!</translation>
    </message>
    <message>
        <source>Please Enter Correct Date Or Month !</source>
        <translation>Podaj prawidłowy dzień lub miesiąc!</translation>
    </message>
</context>
<context>
    <name>frmSave</name>
    <message>
        <source>The most popular tarot discussion forum</source>
        <translation>Najpopularniejsze forum o tarocie</translation>
    </message>
    <message>
        <source>Visit our web site</source>
        <translation>Odwiedź naszą stronę</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Raport</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Zapisz</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drukuj</translation>
    </message>
</context>
<context>
    <name>modAstroTarot</name>
    <message>
        <source>Major Arcana Tarot Cards</source>
        <translation>Arkana Wielkie</translation>
    </message>
    <message>
        <source>Minor Arcana Tarot Cards</source>
        <translation>Arkana Małe</translation>
    </message>
    <message>
        <source>Major And Minor Arcana Tarot Card</source>
        <translation>Arkana Wielkie i Małe</translation>
    </message>
    <message>
        <source>Sun Sign Details</source>
        <translation>Znak słoneczny</translation>
    </message>
    <message>
        <source>Tarot Card Associated With Sun Sign</source>
        <translation>Karta tarota twojego znaku</translation>
    </message>
    <message>
        <source>Tarot Suit Associated with Element</source>
        <translation>Kolor tarota twojego żywiołu</translation>
    </message>
    <message>
        <source>Tarot Card Associated with Ruling Planet</source>
        <translation>Karta tarota planety władającej</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>Żywioł</translation>
    </message>
    <message>
        <source>Element - </source>
        <translation>Żywioł - </translation>
    </message>
    <message>
        <source>Ruling Planet</source>
        <translation>Planeta władająca</translation>
    </message>
    <message>
        <source>Rulling Planet - </source>
        <extracomment>The English keeps the misspelling &quot;Rulling&quot; the report has always shown; spell it correctly: &quot;Ruling Planet - &quot;.</extracomment>
        <translation>Planeta władająca - </translation>
    </message>
    <message>
        <source>Lucky Number</source>
        <translation>Szczęśliwa liczba</translation>
    </message>
    <message>
        <source>Lucky Number - </source>
        <translation>Szczęśliwa liczba - </translation>
    </message>
    <message>
        <source>Lucky Color</source>
        <translation>Szczęśliwy kolor</translation>
    </message>
    <message>
        <source>Lucky Color - </source>
        <translation>Szczęśliwy kolor - </translation>
    </message>
    <message>
        <source>Lucky Day</source>
        <translation>Szczęśliwy dzień</translation>
    </message>
    <message>
        <source>Lucky Day - </source>
        <translation>Szczęśliwy dzień - </translation>
    </message>
    <message>
        <source>Compatibility</source>
        <translation>Zgodne znaki</translation>
    </message>
    <message>
        <source>Compatibility - </source>
        <translation>Zgodne znaki - </translation>
    </message>
    <message>
        <source>Famous Personalities Born Under this Sign</source>
        <translation>Sławni ludzie spod tego znaku</translation>
    </message>
    <message>
        <source>Famous Personalities Born Under this Sign - </source>
        <translation>Sławni ludzie spod tego znaku - </translation>
    </message>
    <message>
        <source>BirthStone</source>
        <extracomment>The English runs the two words together as the program has always shown them; write your language&apos;s word for a birthstone.</extracomment>
        <translation>Kamień zodiakalny</translation>
    </message>
    <message>
        <source>BirthStone - </source>
        <extracomment>As &quot;BirthStone&quot; above: your language&apos;s word for a birthstone.</extracomment>
        <translation>Kamień zodiakalny - </translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Krzyż</translation>
    </message>
    <message>
        <source>Quality - </source>
        <translation>Krzyż - </translation>
    </message>
    <message>
        <source>Positive Traits</source>
        <translation>Zalety</translation>
    </message>
    <message>
        <source>Positive Traits - </source>
        <translation>Zalety - </translation>
    </message>
    <message>
        <source>Negative Traits</source>
        <translation>Wady</translation>
    </message>
    <message>
        <source>Negative Traits - </source>
        <translation>Wady - </translation>
    </message>
    <message>
        <source>Sun Sign - </source>
        <translation>Znak słoneczny - </translation>
    </message>
    <message>
        <source>Card Name - </source>
        <translation>Nazwa karty - </translation>
    </message>
    <message>
        <source>Description - </source>
        <translation>Opis - </translation>
    </message>
    <message>
        <source>Keywords - </source>
        <translation>Słowa kluczowe - </translation>
    </message>
    <message>
        <source>Sun Sign Element - </source>
        <translation>Żywioł znaku słonecznego - </translation>
    </message>
    <message>
        <source>Sun Sign Element Description - </source>
        <translation>Opis żywiołu znaku słonecznego - </translation>
    </message>
    <message>
        <source>Direction - </source>
        <translation>Strona świata - </translation>
    </message>
    <message>
        <source>Season - </source>
        <translation>Pora roku - </translation>
    </message>
    <message>
        <source>Element Description - </source>
        <translation>Opis żywiołu - </translation>
    </message>
    <message>
        <source>Name - </source>
        <translation>Nazwa - </translation>
    </message>
    <message>
        <source>Aries</source>
        <translation>Baran</translation>
    </message>
    <message>
        <source>Taurus</source>
        <translation>Byk</translation>
    </message>
    <message>
        <source>Gemini</source>
        <translation>Bliźnięta</translation>
    </message>
    <message>
        <source>Cancer</source>
        <translation>Rak</translation>
    </message>
    <message>
        <source>Leo</source>
        <translation>Lew</translation>
    </message>
    <message>
        <source>Virgo</source>
        <translation>Panna</translation>
    </message>
    <message>
        <source>Libra</source>
        <translation>Waga</translation>
    </message>
    <message>
        <source>Scorpio</source>
        <translation>Skorpion</translation>
    </message>
    <message>
        <source>Sagittarius</source>
        <translation>Strzelec</translation>
    </message>
    <message>
        <source>Capricorn</source>
        <translation>Koziorożec</translation>
    </message>
    <message>
        <source>Aquarius</source>
        <translation>Wodnik</translation>
    </message>
    <message>
        <source>Pisces</source>
        <translation>Ryby</translation>
    </message>
    <message>
        <source>January</source>
        <extracomment>A month as the month list shows it, on its own; lower case where the language writes months so.</extracomment>
        <translation>styczeń</translation>
    </message>
    <message>
        <source>February</source>
        <translation>luty</translation>
    </message>
    <message>
        <source>March</source>
        <translation>marzec</translation>
    </message>
    <message>
        <source>April</source>
        <translation>kwiecień</translation>
    </message>
    <message>
        <source>May</source>
        <translation>maj</translation>
    </message>
    <message>
        <source>June</source>
        <translation>czerwiec</translation>
    </message>
    <message>
        <source>July</source>
        <translation>lipiec</translation>
    </message>
    <message>
        <source>August</source>
        <translation>sierpień</translation>
    </message>
    <message>
        <source>September</source>
        <translation>wrzesień</translation>
    </message>
    <message>
        <source>October</source>
        <translation>październik</translation>
    </message>
    <message>
        <source>November</source>
        <translation>listopad</translation>
    </message>
    <message>
        <source>December</source>
        <translation>grudzień</translation>
    </message>
    <message>
        <source>Your Sun Sign Element is %1</source>
        <extracomment>The element page&apos;s heading: %1 is the element&apos;s name.</extracomment>
        <translation>Żywioł twojego znaku: %1</translation>
    </message>
    <message>
        <source>The Associated Tarot Suit is %1</source>
        <extracomment>The element page&apos;s suit line: %1 is the suit&apos;s name.</extracomment>
        <translation>Kolor tarota dla tego żywiołu: %1</translation>
    </message>
    <message>
        <source>The Ruling Planet of your Sun Sign is %1</source>
        <extracomment>The planet page&apos;s heading: %1 is the planet&apos;s name.</extracomment>
        <translation>Planeta władająca twoim znakiem: %1</translation>
    </message>
    <message>
        <source>Keywords: %1</source>
        <extracomment>The planet card&apos;s keywords: %1 is the list of keywords.</extracomment>
        <translation>Słowa kluczowe: %1</translation>
    </message>
    <message>
        <source>Report Generated By %1</source>
        <extracomment>The line after every field&apos;s value: %1 is the address of the maker&apos;s home page.</extracomment>
        <translation>Raport przygotowany przez %1</translation>
    </message>
</context>
<context>
    <name>modAstroTarot::data</name>
    <message>
        <source>Emperor</source>
        <translation>Cesarz</translation>
    </message>
    <message>
        <source>The Emperor upright is tied to the Hebrew letter Heh (Window), and it shows you looking out over your world with a commanding gaze. You build on solid foundations and you like to know the ground beneath you will hold. Others often see in you a father figure, someone who sets the rules, keeps order and takes responsibility when things get tough. Your authority comes from discipline and reason, not from passing moods, and you are confident enough to make firm decisions and stand by them. You value structure, clear plans and control over your affairs. At your best you protect those in your care and give them a stable home in which they can grow.</source>
        <translation>Cesarz w pozycji prostej łączy się z hebrajską literą He (okno) i pokazuje cię, gdy władczym spojrzeniem ogarniasz swój świat. Budujesz na solidnych fundamentach i lubisz mieć pewność, że grunt pod stopami się nie osunie. Inni często widzą w tobie postać ojca – kogoś, kto ustala zasady, pilnuje porządku i bierze na siebie odpowiedzialność, gdy robi się trudno. Twój autorytet wyrasta z dyscypliny i rozsądku, a nie z przelotnych nastrojów, a pewność siebie pozwala ci podejmować stanowcze decyzje i przy nich trwać. Cenisz porządek, jasne plany i kontrolę nad własnymi sprawami. W najlepszym wydaniu chronisz tych, którzy są pod twoją opieką, i dajesz im stabilny dom, w którym mogą się rozwijać.</translation>
    </message>
    <message>
        <source>Solid Foundation, Father- figure, Authority, Confident, Discipline, Control, Reason</source>
        <translation>Solidne fundamenty, postać ojca, autorytet, pewność siebie, dyscyplina, kontrola, rozsądek</translation>
    </message>
    <message>
        <source>Hierophant</source>
        <translation>Kapłan</translation>
    </message>
    <message>
        <source>The Hierophant appears upright under the Hebrew letter Vav (Nail), the peg that joins heaven to earth, and it speaks of the ties that hold you to your community. You respect tradition, established institutions and the wisdom handed down by those who came before you. Society, government and religion are not empty words to you, for you find meaning in shared beliefs and rituals. You learn well from a good teacher and you often become one yourself, passing on what you know with great patience. Your spiritual life matters to you, and you seek guidance within a trusted framework.</source>
        <translation>Kapłan w pozycji prostej stoi pod hebrajską literą Waw (gwóźdź) – kołkiem, który łączy niebo z ziemią – i mówi o więziach łączących cię z twoją wspólnotą. Szanujesz tradycję, uznane instytucje i mądrość przekazaną przez tych, którzy żyli przed tobą. Społeczeństwo, państwo i religia nie są dla ciebie pustymi słowami, bo we wspólnych wierzeniach i obrzędach odnajdujesz sens. Chętnie uczysz się od dobrego nauczyciela, a z czasem często to ty przejmujesz tę rolę i z wielką cierpliwością przekazujesz innym swoją wiedzę. Życie duchowe wiele dla ciebie znaczy, a wskazówek szukasz w ramach, którym ufasz.</translation>
    </message>
    <message>
        <source>Government, Society, Religion, Tradition, Teaching, Beliefs, Spiritual</source>
        <translation>Państwo, społeczeństwo, religia, tradycja, nauczanie, wierzenia, duchowość</translation>
    </message>
    <message>
        <source>Lovers</source>
        <translation>Kochankowie</translation>
    </message>
    <message>
        <source>The Lovers upright carry the Hebrew letter Zain (Sword), the blade that divides and so makes choice possible, and they show you at a moment of alignment between heart and mind. You are drawn to deep bonds and to unions that touch every part of you, from passion and sexuality to shared values. Relationships are central to your life, and you learn about yourself through the people you love. The card asks you to choose with honesty and to commit fully once you have chosen. Love for you is never a game but a path of growth. Once your inner desires agree with your outer actions, a rare harmony follows, and the people closest to you feel it too.</source>
        <translation>Kochankowie w pozycji prostej niosą hebrajską literę Zajin (miecz) – ostrze, które dzieli i właśnie dlatego umożliwia wybór – i ukazują cię w chwili, gdy serce i rozum zmierzają w jednym kierunku. Pociągają cię głębokie więzi i związki, które obejmują całą twoją istotę, od namiętności i seksualności po wspólne wartości. Relacje z ludźmi są w twoim życiu najważniejsze, a najwięcej o sobie dowiadujesz się dzięki tym, których kochasz. Ta karta wzywa do szczerego wyboru i do pełnego zaangażowania, gdy już go dokonasz. Miłość nigdy nie jest dla ciebie grą, lecz drogą rozwoju. Gdy twoje wewnętrzne pragnienia zgodzą się z tym, co robisz, przychodzi rzadka harmonia, którą czują także najbliżsi ci ludzie.</translation>
    </message>
    <message>
        <source>Alignment, Bonds, Passion, Unions, Relationships, Sexuality, Harmony</source>
        <translation>Zgoda serca i rozumu, więzi, namiętność, związki, relacje, seksualność, harmonia</translation>
    </message>
    <message>
        <source>Chariot</source>
        <translation>Rydwan</translation>
    </message>
    <message>
        <source>The Chariot upright is linked to the Hebrew letter Cheth (Fence), the enclosure that guards and directs, and it tells of victory won through will and control. You are driven forward by a strong sense of purpose, and you can be assertive, even aggressive, when something stands in your way. Life for you is a journey to be mastered, not merely endured. Like the charioteer who steers two opposing beasts, you hold conflicting forces together through discipline. Movement suits you, and you rarely stay still for long. Keep your goal clearly in sight, trust your strength, and you will reach it in the end.</source>
        <translation>Rydwan w pozycji prostej łączy się z hebrajską literą Chet (płot) – ogrodzeniem, które strzeże i wyznacza kierunek – i opowiada o zwycięstwie zdobytym siłą woli i panowaniem nad sobą. Naprzód pcha cię silne poczucie celu, a gdy coś staje ci na drodze, potrafisz działać stanowczo, a nawet agresywnie. Życie jest dla ciebie podróżą, nad którą trzeba zapanować, a nie tylko ją przetrwać. Jak woźnica, który kieruje dwoma zwierzętami ciągnącymi w przeciwne strony, dzięki dyscyplinie utrzymujesz w ryzach sprzeczne siły. Ruch ci służy i rzadko długo usiedzisz w miejscu. Trzymaj cel wyraźnie przed oczami, ufaj swojej sile, a w końcu go osiągniesz.</translation>
    </message>
    <message>
        <source>Victory, Control, Aggressive, Journey, Assertion, Discipline, Movement</source>
        <translation>Zwycięstwo, kontrola, agresja, podróż, asertywność, dyscyplina, ruch</translation>
    </message>
    <message>
        <source>Moon</source>
        <translation>Księżyc</translation>
    </message>
    <message>
        <source>The Moon upright belongs to the Hebrew letter Qoph (Back of head), the seat of what lies behind conscious thought, and it leads you into the world of dream and shadow. Your subconscious mind is rich and active, and it speaks to you through images, symbols and vivid dreams. You have a powerful imagination, yet you can also be troubled by fears that have no clear source. Things are not always what they seem under this pale light, and illusions may cloud your judgment for a while. You are asked to trust your intuition and to move slowly and carefully through uncertain ground. Mystery attracts you, and you are not afraid to explore hidden feelings. Follow the path between the dog and the wolf, and the way through the night will slowly become clear.</source>
        <translation>Księżyc w pozycji prostej należy do hebrajskiej litery Kof (tył głowy) – siedziby tego, co kryje się za świadomą myślą – i prowadzi cię w świat snów i cieni. Twoja podświadomość jest bogata i żywa; przemawia do ciebie obrazami, symbolami i wyrazistymi snami. Masz potężną wyobraźnię, ale potrafią cię też nękać lęki bez wyraźnego źródła. W tym bladym świetle rzeczy nie zawsze są tym, czym się wydają, a złudzenia mogą na jakiś czas przyćmić twój osąd. Karta prosi, by zaufać intuicji i stąpać powoli i ostrożnie po niepewnym gruncie. Pociąga cię tajemnica i nie boisz się zgłębiać ukrytych uczuć. Idź ścieżką między psem a wilkiem, a droga przez noc z wolna stanie się jasna.</translation>
    </message>
    <message>
        <source>Dream, Subconscious, Fear, Imagination, Illusions, Mystery, Intuition</source>
        <translation>Sen, podświadomość, lęk, wyobraźnia, złudzenia, tajemnica, intuicja</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Moc</translation>
    </message>
    <message>
        <source>Strength upright is bound to the Hebrew letter Teth (serpent), the coiled force of life, and it shows you taming the lion with a gentle hand, never with brute force. Your courage is quiet but deep, and your strength rests on determination and patience. You know how to master your own impulses, and this self-control earns you the respect of others. Compassion is one of your greatest gifts, for you understand weakness without judging it. You meet hardship with calm acceptance and a steady heart, knowing that each trial will pass. When others lose their nerve, your soft but firm presence helps them to find their own.</source>
        <translation>Moc w pozycji prostej związana jest z hebrajską literą Tet (wąż) – zwiniętą siłą życia – i pokazuje cię, jak poskramiasz lwa łagodną ręką, a nigdy brutalną siłą. Twoja odwaga jest cicha, ale głęboka, a siła opiera się na determinacji i cierpliwości. Umiesz panować nad własnymi odruchami, a to opanowanie zjednuje ci szacunek innych. Współczucie to jeden z twoich największych darów, bo rozumiesz słabość, nie osądzając jej. Przeciwności przyjmujesz ze spokojem i niezachwianym sercem, wiedząc, że każda próba minie. Gdy inni tracą odwagę, twoja łagodna, lecz stanowcza obecność pomaga im ją odnaleźć.</translation>
    </message>
    <message>
        <source>Courage, Strength, Determination, Patience, Self Control, Compassion, Acceptance</source>
        <translation>Odwaga, siła, determinacja, cierpliwość, panowanie nad sobą, współczucie, akceptacja</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Słońce</translation>
    </message>
    <message>
        <source>The Sun upright shines through the Hebrew letter Resh (Head), the seat of clear awareness, and it fills your life with warmth and light. You radiate confidence, and your optimism is catching, so that even a gray day feels brighter in your company. This is a card of illumination, where doubts fade and the truth stands plain to see. You are likely to enjoy attainment and recognition for your efforts, and success comes to you in a natural and joyful way. Like the child riding the white horse on this card, you never lose your delight in fun and simple pleasures. Your energy renews itself like the rising sun each morning. There is greatness in you, and it grows the more freely you let it shine.</source>
        <translation>Słońce w pozycji prostej świeci przez hebrajską literę Resz (głowa) – siedzibę jasnej świadomości – i wypełnia twoje życie ciepłem i światłem. Promieniejesz pewnością siebie, a twój optymizm jest zaraźliwy, więc w twoim towarzystwie nawet szary dzień wydaje się jaśniejszy. To karta oświecenia, przy której wątpliwości bledną, a prawda staje się oczywista. Prawdopodobnie zaznasz spełnienia i uznania za swoje starania, a sukces przyjdzie do ciebie w naturalny, radosny sposób. Jak dziecko jadące na białym koniu na tej karcie, nigdy nie tracisz radości z zabawy i prostych przyjemności. Twoja energia odnawia się każdego ranka jak wschodzące słońce. Jest w tobie wielkość, która rośnie tym bardziej, im swobodniej pozwalasz jej świecić.</translation>
    </message>
    <message>
        <source>Confidence, Illumination, Optimism, Attainment, Fun, Energy Renewal, Greatness</source>
        <translation>Pewność siebie, oświecenie, optymizm, spełnienie, radość, odnowa energii, wielkość</translation>
    </message>
    <message>
        <source>Hermit</source>
        <translation>Pustelnik</translation>
    </message>
    <message>
        <source>The Hermit upright stands under the Hebrew letter Yod (Hand), the smallest letter, from whose stroke every other letter is formed, and it shows you holding up a lantern on a lonely path. You are drawn to contemplation and introspection, and you often need secluded time to hear your own thoughts. Searching for truth and meaning matters more to you than comfort or company. The light you find within becomes guidance for others, and you may serve as a wise teacher. Step back at times, look within and trust the quiet illumination that comes in stillness.</source>
        <translation>Pustelnik w pozycji prostej stoi pod hebrajską literą Jod (ręka) – najmniejszą z liter, z której kreski powstaje każda inna – i pokazuje cię, jak unosisz latarnię na samotnej ścieżce. Pociąga cię kontemplacja i zagłębianie się w siebie, a często potrzebujesz odosobnienia, by usłyszeć własne myśli. Poszukiwanie prawdy i sensu znaczy dla ciebie więcej niż wygoda czy towarzystwo. Światło, które odnajdujesz w sobie, staje się drogowskazem dla innych, a ty możesz stać się dla nich źródłem mądrości. Czasem zrób krok w tył, spójrz w głąb siebie i zaufaj cichemu oświeceniu, które przychodzi w bezruchu.</translation>
    </message>
    <message>
        <source>Guidance, Teaching, Contemplation, Secluded, Illumination, Searching, Introspection</source>
        <translation>Przewodnictwo, nauczanie, kontemplacja, odosobnienie, oświecenie, poszukiwanie, introspekcja</translation>
    </message>
    <message>
        <source>Justice</source>
        <translation>Sprawiedliwość</translation>
    </message>
    <message>
        <source>Balance, Justice, Fairness, Aspirations, Decision, Balance, Cause &amp;&amp; Effect</source>
        <translation>Równowaga, sprawiedliwość, uczciwość, dążenia, decyzja, wyważenie, przyczyna i skutek</translation>
    </message>
    <message>
        <source>Empress</source>
        <translation>Cesarzowa</translation>
    </message>
    <message>
        <source>The Empress upright opens through the Hebrew letter Daleth (Door), the gate through which life enters the world, and it surrounds you with fertility and abundance. You are a natural creator, and ideas, projects and relationships flourish under your care. This card speaks of birth in every sense, whether of a child, a work of art or a new chapter in your life. You are deeply connected to nature and to the slow rhythms of the seasons, and you find peace in gardens and open skies. Your femininity, whether you are a woman or a man, shows itself in warmth, grace, sensuality and nurturing strength. Success comes to you through patience and care, never through force. The sign of Venus, her planet, is carved on the heart-shaped shield at her side, a reminder that love is the root of all she makes, and of all that you make too.</source>
        <translation>Cesarzowa w pozycji prostej otwiera się przez hebrajską literę Dalet (drzwi) – bramę, przez którą życie wchodzi na świat – i otacza cię płodnością i obfitością. Tworzenie przychodzi ci naturalnie, a pomysły, przedsięwzięcia i związki rozkwitają pod twoją opieką. Ta karta mówi o narodzinach w każdym sensie – dziecka, dzieła sztuki czy nowego rozdziału w twoim życiu. Łączy cię głęboka więź z naturą i powolnym rytmem pór roku, a spokój odnajdujesz w ogrodach i pod otwartym niebem. Twoja kobiecość – bez względu na to, czy jesteś kobietą, czy mężczyzną – przejawia się w cieple, wdzięku, zmysłowości i opiekuńczej sile. Sukces przychodzi do ciebie dzięki cierpliwości i trosce, nigdy przez przymus. Znak Wenus, jej planety, wyryty jest na tarczy w kształcie serca u jej boku – na przypomnienie, że miłość jest korzeniem wszystkiego, co ona tworzy, i wszystkiego, co tworzysz ty.</translation>
    </message>
    <message>
        <source>Fertility, Creativity, Birth, Abundance, Success, Feminity, Nature</source>
        <translation>Płodność, kreatywność, narodziny, obfitość, sukces, kobiecość, natura</translation>
    </message>
    <message>
        <source>Death</source>
        <translation>Śmierć</translation>
    </message>
    <message>
        <source>Death upright is linked to the Hebrew letter Nun (Fish), the creature that swims in the deep waters of change, and it tells of an ending that makes room for rebirth. This card seldom points to a physical death; it speaks of a complete change in the shape of your life. Something old must close so that something new can begin. You may resist at first, yet transformation is part of your nature, and you sense when a chapter is over. Every ending in your life cycle brings renewal and new possibilities. You understand that nothing stays the same forever, and this knowledge gives you depth and courage. The sun rising between two towers on the card shows that every night of loss is followed by a new day.</source>
        <translation>Śmierć w pozycji prostej łączy się z hebrajską literą Nun (ryba) – stworzeniem pływającym w głębokich wodach przemiany – i mówi o końcu, który robi miejsce dla odrodzenia. Ta karta rzadko wskazuje na śmierć fizyczną; mówi o całkowitej zmianie kształtu twojego życia. Coś starego musi się zamknąć, aby coś nowego mogło się zacząć. Początkowo możesz się opierać, ale przemiana leży w twojej naturze i wyczuwasz, kiedy jakiś rozdział dobiega końca. Każdy koniec w cyklu twojego życia przynosi odnowę i nowe możliwości. Rozumiesz, że nic nie trwa wiecznie, a ta wiedza daje ci głębię i odwagę. Słońce wschodzące na karcie między dwiema wieżami pokazuje, że po każdej nocy straty nadchodzi nowy dzień.</translation>
    </message>
    <message>
        <source>Rebirth, Transformation, Ending, Complete Change, Renewal, Transformations, Life Cycle</source>
        <translation>Odrodzenie, przemiana, koniec, całkowita zmiana, odnowa, przeobrażenia, cykl życia</translation>
    </message>
    <message>
        <source>Temperance</source>
        <translation>Umiarkowanie</translation>
    </message>
    <message>
        <source>Balance, Addiction, Flexibility, Patience, Equality, Blending, Conservation</source>
        <translation>Równowaga, uzależnienie, elastyczność, cierpliwość, równość, łączenie, oszczędność</translation>
    </message>
    <message>
        <source>Devil</source>
        <translation>Diabeł</translation>
    </message>
    <message>
        <source>The Devil upright carries the Hebrew letter Ayin (Eye), the eye that sees only the surface of things, and it shows two figures chained to his dark throne. This card speaks of materialism, jealousy and the pull of desires that can become addiction. Your sexuality is strong and may rule you if you are careless. At times you may feel despair or hopelessness, as if you were trapped in bondage. Yet the chains are loose, and you are freer than you think. The Devil wears the horns of the goat, the animal of your sign, as a reminder that ambition and appetite bind only as long as you let them.</source>
        <translation>Diabeł w pozycji prostej niesie hebrajską literę Ajin (oko) – oko, które widzi tylko powierzchnię rzeczy – i ukazuje dwie postacie przykute łańcuchami do jego mrocznego tronu. Ta karta mówi o materializmie, zazdrości i sile pragnień, które mogą przerodzić się w uzależnienie. Twoja seksualność jest silna i może tobą zawładnąć, jeśli stracisz czujność. Chwilami możesz czuć rozpacz lub beznadzieję, jakby ktoś zakuł cię w kajdany. A jednak łańcuchy są luźne i masz w sobie więcej wolności, niż ci się wydaje. Diabeł nosi rogi kozła, zwierzęcia twojego znaku, na przypomnienie, że ambicja i żądze wiążą tylko tak długo, jak im na to pozwalasz.</translation>
    </message>
    <message>
        <source>Jealousy, Materialism, Despair, Bondage, Addiction, Hopelessness, Sexuality</source>
        <translation>Zazdrość, materializm, rozpacz, zniewolenie, uzależnienie, beznadzieja, seksualność</translation>
    </message>
    <message>
        <source>Star</source>
        <translation>Gwiazda</translation>
    </message>
    <message>
        <source>The Star upright shines under the Hebrew letter Tzaddi (Fish hook), which draws up what lies hidden in the depths, and it brings you hope after a time of trouble. You have a deep faith in life and an optimism that helps you heal. This card promises good health, renewal and success in your aspirations. Your spirituality is gentle and sincere, and you feel guided by something greater than yourself. Like the woman pouring water under the night sky, you give freely of your gifts, and your calm presence soothes those who feel lost. Seven smaller stars surround the great one above her, each a hope that may still come true.</source>
        <translation>Gwiazda w pozycji prostej świeci pod hebrajską literą Cade (haczyk na ryby), która wydobywa na powierzchnię to, co ukryte w głębinach, i po czasie kłopotów przynosi ci nadzieję. Masz głęboką wiarę w życie i optymizm, który pomaga ci wracać do sił. Ta karta obiecuje dobre zdrowie, odnowę i powodzenie w twoich dążeniach. Twoja duchowość jest łagodna i szczera, a ty czujesz, że prowadzi cię coś większego od ciebie. Jak kobieta wylewająca wodę pod nocnym niebem, hojnie dzielisz się swoimi darami, a twój spokój koi tych, którzy się zagubili. Wokół wielkiej gwiazdy nad jej głową lśni siedem mniejszych, a każda z nich to nadzieja, która wciąż może się spełnić.</translation>
    </message>
    <message>
        <source>Success, Hope, Optimism, Health, Aspirations, Faith, Spirituality</source>
        <translation>Sukces, nadzieja, optymizm, zdrowie, dążenia, wiara, duchowość</translation>
    </message>
    <message>
        <source>High Priestess</source>
        <translation>Kapłanka</translation>
    </message>
    <message>
        <source>The High Priestess upright is tied to the Hebrew letter Gimel (Camel), the beast that crosses the desert carrying what it needs within, and it shows you sitting at the threshold of hidden knowledge. Your intuition is strong, and you often know things without being able to explain how. Mystery surrounds you; others may find you hard to fathom. You pay close attention to your dreams, as they bring you messages from the deeper layers of your mind. You can keep secrets well, both your own and those entrusted to you. Your spirituality is quiet and inward; like the scroll half-hidden in her lap, your learning runs deeper than you let others see. Hidden forces are at work, so be still and listen. Answers tend to come to you in quiet moments, often just before you fall asleep. Sitting between the dark pillar and the light one, you learn to hold both.</source>
        <translation>Kapłanka w pozycji prostej związana jest z hebrajską literą Gimel (wielbłąd) – zwierzęciem, które przemierza pustynię, niosąc w sobie wszystko, czego potrzebuje – i ukazuje cię na progu ukrytej wiedzy. Twoja intuicja jest silna i często wiesz coś, nie umiejąc wyjaśnić, skąd. Otacza cię tajemnica; innym niełatwo cię przeniknąć. Zwracasz baczną uwagę na swoje sny, bo przynoszą ci wieści z głębszych warstw umysłu. Potrafisz dochować tajemnicy, zarówno własnej, jak i powierzonej ci przez innych. Twoja duchowość jest cicha i zwrócona do wewnątrz; jak zwój na wpół ukryty na jej kolanach, twoja wiedza sięga głębiej, niż pozwalasz innym dostrzec. Działają ukryte siły, więc wycisz się i słuchaj. Odpowiedzi przychodzą zwykle w cichych chwilach, często tuż przed zaśnięciem. Siedząc między ciemną a jasną kolumną, uczysz się godzić jedno z drugim.</translation>
    </message>
    <message>
        <source>Intuition, Mystery, Dreams, Secrets, Spirituality, Unseen Wisdom, Hidden Forces</source>
        <translation>Intuicja, tajemnica, sny, sekrety, duchowość, niewidzialna mądrość, ukryte siły</translation>
    </message>
    <message>
        <source>Hanged Man</source>
        <translation>Wisielec</translation>
    </message>
    <message>
        <source>The Hanged Man upright belongs to the Hebrew letter Mem (Water), the element of surrender and reflection, and its figure hangs calmly upside down from a living tree. This card speaks of delays and of times when holding back is wiser than pushing forward. You may be asked to make sacrifices for a greater cause, and your devotion to it is deep. At times you may even feel like a martyr, giving more than you receive. Yet this reversal of your usual view brings new insight and a fresh look at old problems. By letting go of control you undergo a kind of initiation into a higher understanding. The pause you accept now will bring you wisdom that could have come no other way.</source>
        <translation>Wisielec w pozycji prostej należy do hebrajskiej litery Mem (woda) – żywiołu poddania się i refleksji – a jego postać wisi spokojnie głową w dół na żywym drzewie. Ta karta mówi o opóźnieniach i o chwilach, gdy powściągliwość jest mądrzejsza niż parcie naprzód. Być może przyjdzie ci ponieść ofiary dla wyższej sprawy, której oddajesz się całym sercem. Chwilami możesz mieć wręcz poczucie męczeństwa, bo dajesz więcej, niż otrzymujesz. Jednak takie odwrócenie zwykłego punktu widzenia przynosi nowe zrozumienie i świeże spojrzenie na stare problemy. Rezygnując z kontroli, przechodzisz swego rodzaju inicjację w wyższe poznanie. Przerwa, którą teraz przyjmujesz, przyniesie ci mądrość, jakiej nie dałoby się zdobyć inaczej.</translation>
    </message>
    <message>
        <source>Delays, Devotion, Sacrifices, Martyrdom, Reversal, Holding Back, Initiation</source>
        <translation>Opóźnienia, oddanie, poświęcenie, męczeństwo, odwrócenie, powściągliwość, inicjacja</translation>
    </message>
    <message>
        <source>King of Wands</source>
        <translation>Król Buław</translation>
    </message>
    <message>
        <source>The King of Wands upright sits on a throne carved with lions and salamanders, a bold and natural leader full of vision and fire. You have the spirit of an entrepreneur and you love turning ideas into real, living projects. Your inspiration lights up everyone around you. You are mature enough to temper your passion with strong wisdom, and you rarely act without a clear sense of direction. Honor matters deeply to you, and you keep your promises. The salamander biting its own tail on his robe shows that a well-tended fire renews itself. Use your power to encourage others, and together you achieve great things.</source>
        <translation>Król Buław w pozycji prostej zasiada na tronie zdobionym lwami i salamandrami – śmiały, urodzony przywódca, pełen wizji i ognia. Masz ducha przedsiębiorcy i uwielbiasz zamieniać pomysły w prawdziwe, żywe przedsięwzięcia. Twoje natchnienie rozpala wszystkich wokół. Masz dość dojrzałości, by łagodzić namiętność głęboką mądrością, i rzadko działasz bez jasnego poczucia kierunku. Honor wiele dla ciebie znaczy, a obietnic dotrzymujesz. Salamandra gryząca własny ogon na jego szacie pokazuje, że dobrze podsycany ogień sam się odnawia. Używaj swojej siły, by dodawać innym odwagi, a razem osiągniecie wielkie rzeczy.</translation>
    </message>
    <message>
        <source>Entrepreneur, Inspiration, Boldness, Leadership, Mature, Honor, Strong Wisdom</source>
        <translation>Przedsiębiorczość, natchnienie, śmiałość, przywództwo, dojrzałość, honor, głęboka mądrość</translation>
    </message>
    <message>
        <source>King of Pentacles</source>
        <translation>Król Denarów</translation>
    </message>
    <message>
        <source>The King of Pentacles upright sits among grapes and flowers, a mature and patient figure who has built lasting security through steady effort, just as you have done. You are enterprising and practical, and you know how to make a business thrive. Others see you as loyal and reliable, and they come to you when money or property is at stake. Your influence rests on results, not on words. Wealth does not make you idle; the castle behind him on the card was built stone by stone, and you know the worth of every one. Shared with those around you, your success makes you a pillar of your community.</source>
        <translation>Król Denarów w pozycji prostej zasiada wśród winogron i kwiatów – dojrzała, cierpliwa postać, która wytrwałym wysiłkiem zbudowała trwałe bezpieczeństwo, podobnie jak ty. Masz w sobie przedsiębiorczość i praktyczny zmysł, a do tego wiesz, jak sprawić, by interes kwitł. Inni widzą w tobie osobę lojalną i niezawodną i zwracają się do ciebie, gdy w grę wchodzą pieniądze lub majątek. Twoje wpływy opierają się na wynikach, nie na słowach. Bogactwo cię nie rozleniwia; zamek za jego plecami powstawał kamień po kamieniu, a ty znasz wartość każdego z nich. Gdy dzielisz się sukcesem z otoczeniem, stajesz się filarem swojej społeczności.</translation>
    </message>
    <message>
        <source>Mature, Patient, Security, Loyal, Influence, Reliable, Enterprising</source>
        <translation>Dojrzałość, cierpliwość, bezpieczeństwo, lojalność, wpływy, niezawodność, przedsiębiorczość</translation>
    </message>
    <message>
        <source>Knight of Swords</source>
        <translation>Rycerz Mieczy</translation>
    </message>
    <message>
        <source>The Knight of Swords upright rides into the wind at full gallop, sword raised, and he mirrors your speed and sharp intelligence. You are direct, logical and authoritative, you say exactly what you think, and you love a good argument. Yet this card also carries a warning, for your impulsive actions can lead to disputes and bad blood. The torn clouds and bent trees behind him show the storm that haste can raise. You may seem aggressive when you only mean to be honest. Learn to pause before you strike, and your courage becomes a true force for good.</source>
        <translation>Rycerz Mieczy w pozycji prostej pędzi galopem pod wiatr z uniesionym mieczem i odzwierciedla twoją szybkość i bystry umysł. Cechuje cię bezpośredniość, logika i autorytet; mówisz dokładnie to, co myślisz, i uwielbiasz dobrą dyskusję. Ta karta niesie jednak także ostrzeżenie, bo impulsywne działania mogą prowadzić do sporów i niesnasek. Poszarpane chmury i pochylone drzewa za jeźdźcem pokazują burzę, jaką potrafi rozpętać pośpiech. Twoja otwartość bywa odbierana jako agresja, choć chcesz jedynie mówić prawdę. Naucz się zatrzymać, zanim uderzysz, a twoja odwaga stanie się prawdziwą siłą dobra.</translation>
    </message>
    <message>
        <source>Impulsive Actions, Disputes, Warning, Direct, Logical, Authoritative, Aggressive</source>
        <translation>Impulsywne działania, spory, ostrzeżenie, bezpośredniość, logika, autorytet, agresja</translation>
    </message>
    <message>
        <source>Queen of Cups</source>
        <translation>Królowa Pucharów</translation>
    </message>
    <message>
        <source>The Queen of Cups upright is a mature woman of the heart, and she stands for you or for the feminine wisdom you carry within. You are loving, gentle and deeply intuitive, and your hunches about people are seldom wrong. Your spiritual life is rich, and some might call your gifts those of a psychic. You offer real emotional security to the people you love. You feel things deeply, yet you are not ruled by your own moods. Your compassion is sincere and your kindness quiet. She gazes at a closed and richly worked cup, the only covered cup in the whole deck, which holds what the unconscious has not yet revealed.</source>
        <translation>Królowa Pucharów w pozycji prostej to dojrzała kobieta o wielkim sercu; uosabia ciebie albo kobiecą mądrość, którą nosisz w sobie. Cechuje cię czułość, łagodność i głęboka intuicja, a twoje przeczucia co do ludzi rzadko zawodzą. Twoje życie duchowe jest bogate i niejeden nazwałby twoje dary jasnowidzeniem. Ukochanym osobom dajesz prawdziwe poczucie bezpieczeństwa. Głęboko przeżywasz uczucia, a mimo to nie rządzą tobą własne nastroje. Twoje współczucie jest szczere, a dobroć cicha. Królowa wpatruje się w zamknięty, bogato zdobiony puchar – jedyny nakryty puchar w całej talii – w którym kryje się to, czego nieświadomość jeszcze nie odsłoniła.</translation>
    </message>
    <message>
        <source>Mature Woman, Feminine Wisdom, Spiritual, Loving, Intuitive, Emotional Security, Psychics</source>
        <translation>Dojrzała kobieta, kobieca mądrość, duchowość, miłość, intuicja, bezpieczeństwo emocjonalne, jasnowidzenie</translation>
    </message>
    <message>
        <source>Queen of Wands</source>
        <translation>Królowa Buław</translation>
    </message>
    <message>
        <source>The Queen of Wands upright holds a sunflower and a blooming wand, with a black cat at her feet, and she stands for your energetic, passionate and charming side. You are adventurous and you gladly welcome new experiences with warmth and courage. Your creativity flows freely, and you inspire those around you. You are mature and confident, and you know your own worth. You take care of many things at once, and with grace. Follow your passions boldly, and you light a fire that other people can hardly resist.</source>
        <translation>Królowa Buław w pozycji prostej trzyma słonecznik i kwitnącą buławę, a u jej stóp siedzi czarny kot; uosabia twoją energiczną, namiętną i czarującą stronę. Kochasz przygody i z ciepłem oraz odwagą witasz nowe doświadczenia. Twoja twórczość płynie swobodnie, a ty inspirujesz ludzi wokół siebie. Masz w sobie dojrzałość i pewność siebie i znasz swoją wartość. Zajmujesz się wieloma sprawami naraz i robisz to z wdziękiem. Śmiało podążaj za swoimi pasjami, a rozpalisz ogień, któremu inni z trudem się oprą.</translation>
    </message>
    <message>
        <source>Adventurous, Energetic, Passionate, Inspiration, Mature, Creativity, Charming</source>
        <translation>Zamiłowanie do przygód, energia, namiętność, natchnienie, dojrzałość, kreatywność, urok</translation>
    </message>
    <message>
        <source>Knight of Pentacles</source>
        <translation>Rycerz Denarów</translation>
    </message>
    <message>
        <source>The Knight of Pentacles upright sits on a heavy horse that stands quite still, and he describes you as a stable and thorough worker who sees every task through. You are efficient, reliable and patient, and you prefer a steady pace to hasty leaps. Others trust you because you keep your promises and finish what you start. You are confident in your abilities, yet you remain cautious and carefully weigh every risk. Your potential is great, and you unfold it slowly and surely over the years. When you persist, you turn small steps into lasting achievements.</source>
        <translation>Rycerz Denarów w pozycji prostej siedzi na ciężkim koniu, który stoi zupełnie nieruchomo, i opisuje cię jako osobę stabilną i sumienną, doprowadzającą każde zadanie do końca. Działasz sprawnie, niezawodnie i cierpliwie, a równe tempo przedkładasz nad pochopne skoki. Inni ci ufają, bo dotrzymujesz obietnic i kończysz to, co zaczynasz. Wierzysz w swoje umiejętności, a mimo to zachowujesz ostrożność i starannie ważysz każde ryzyko. Twój potencjał jest wielki, a ty rozwijasz go powoli i pewnie przez lata. Dzięki wytrwałości zamieniasz małe kroki w trwałe osiągnięcia.</translation>
    </message>
    <message>
        <source>Stable, Thorough, Efficient, Potential, Reliable, Confident, Cautious</source>
        <translation>Stabilność, sumienność, sprawność, potencjał, niezawodność, pewność siebie, ostrożność</translation>
    </message>
    <message>
        <source>Queen of Swords</source>
        <translation>Królowa Mieczy</translation>
    </message>
    <message>
        <source>Mature, Intellectual Manipulations, Bold, Experienced, Mental Chaos, Perceptive, Witty</source>
        <translation>Dojrzałość, intelektualne manipulacje, śmiałość, doświadczenie, chaos myśli, przenikliwość, błyskotliwość</translation>
    </message>
    <message>
        <source>King of Cups</source>
        <translation>Król Pucharów</translation>
    </message>
    <message>
        <source>The King of Cups upright sits calmly on a throne that floats on a rough sea, a mature and balanced figure who has mastered the waters of feeling. You are empathetic and sensitive, yet you remain calm when emotions run high around you. Your wisdom comes from long and varied experience, and others often turn to you for advice and comfort. You are diplomatic by nature, and you know how to bring peace to the most difficult situations. Your honorable feelings guide your choices. You lead with kindness, not force. With heart and head in balance, you become a steady anchor for everyone around you.</source>
        <translation>Król Pucharów w pozycji prostej siedzi spokojnie na tronie unoszącym się na wzburzonym morzu – dojrzała, zrównoważona postać, która zapanowała nad wodami uczuć. Masz w sobie empatię i wrażliwość, a mimo to zachowujesz spokój, gdy wokół ciebie wzbierają emocje. Twoja mądrość wyrasta z długiego i różnorodnego doświadczenia, a inni często przychodzą do ciebie po radę i pocieszenie. Dyplomacja leży w twojej naturze i wiesz, jak zaprowadzić pokój w najtrudniejszych sytuacjach. Twoimi wyborami kierują szlachetne uczucia. Prowadzisz innych życzliwością, nie siłą. Gdy serce i rozum są w równowadze, stajesz się pewną kotwicą dla wszystkich wokół.</translation>
    </message>
    <message>
        <source>Wisdom, Empathetic, Diplomatic, Sensitive, Mature, Honorable Feelings, Loyal</source>
        <translation>Mądrość, empatia, dyplomacja, wrażliwość, dojrzałość, szlachetne uczucia, lojalność</translation>
    </message>
    <message>
        <source>Knight of Wands</source>
        <translation>Rycerz Buław</translation>
    </message>
    <message>
        <source>Impulsive, Adventurous, Restless, Passionate, Hot Tempered, Energy, Flexible Intuition</source>
        <translation>Impulsywność, zamiłowanie do przygód, niepokój, namiętność, porywczość, energia, elastyczna intuicja</translation>
    </message>
    <message>
        <source>Queen of Pentacles</source>
        <translation>Królowa Denarów</translation>
    </message>
    <message>
        <source>Mature, Material Security, Practical, Reliable, Resourceful, Good Hearted, Trustworthy</source>
        <translation>Dojrzałość, bezpieczeństwo materialne, praktyczność, niezawodność, zaradność, dobre serce, wiarygodność</translation>
    </message>
    <message>
        <source>King of Swords</source>
        <translation>Król Mieczy</translation>
    </message>
    <message>
        <source>The King of Swords upright sits in judgment, a mature and commanding figure whose power, like yours, lies in the mind. You have real mental strength, and you can think clearly even under heavy pressure. You are analytical and intellectual, and you base your decisions on logic and evidence, not feelings. People respect your judgment because you are fair and honorable in your dealings. You would sooner hear a hard truth than a kind lie, and you speak it plainly yourself. Your authority rests on knowledge and clear principles, and you might serve as a judge, advisor or expert. At times your standards may seem severe, yet your intentions are just. Combine your sharp intellect with compassion, and you become a wise leader whom others trust to do what is right.</source>
        <translation>Król Mieczy w pozycji prostej zasiada, by sądzić – dojrzała, władcza postać, której siła, tak jak twoja, tkwi w umyśle. Masz prawdziwą siłę umysłu i potrafisz jasno myśleć nawet pod dużą presją. Myślisz analitycznie, masz intelektualne zacięcie, a decyzje opierasz na logice i dowodach, nie na uczuciach. Ludzie szanują twój osąd, bo w swoich sprawach postępujesz uczciwie i honorowo. Wolisz usłyszeć twardą prawdę niż miłe kłamstwo – i tak samo mówisz ją innym prosto w oczy. Twój autorytet opiera się na wiedzy i jasnych zasadach, więc dobrze odnajdziesz się w roli sędziego, doradcy lub eksperta. Czasem twoje wymagania mogą się wydawać surowe, ale intencje masz sprawiedliwe. Połącz bystry intelekt ze współczuciem, a zyskasz mądrość przywódcy, któremu inni ufają, że postąpi słusznie.</translation>
    </message>
    <message>
        <source>Mature, Mental strength, Power, Analytical, Intellectual, Fair, Honorable</source>
        <translation>Dojrzałość, siła umysłu, władza, analityczny umysł, intelekt, uczciwość, honor</translation>
    </message>
    <message>
        <source>Knight of Cups</source>
        <translation>Rycerz Pucharów</translation>
    </message>
    <message>
        <source>The Knight of Cups upright rides slowly, holding out a cup as if it were a gift, and he speaks of the romantic and refined spirit in you that follows the heart. This card often brings an offer of love, an invitation or a new emotional beginning. You are kind and charming, and you approach others with grace and sincerity. Your ideas are sometimes fanciful, and you may dream more than you act. You can also be temperamental, and when hurt, you may turn aggressive. When you balance your ideals with reality, your gentle nature brings joy to those you love.</source>
        <translation>Rycerz Pucharów w pozycji prostej jedzie powoli, wyciągając przed siebie puchar jak dar, i mówi o romantycznym, subtelnym duchu w tobie, który podąża za głosem serca. Ta karta często przynosi wyznanie miłości, zaproszenie albo nowy uczuciowy początek. Cechuje cię życzliwość i urok, a do innych podchodzisz z wdziękiem i szczerością. Twoje pomysły bywają fantazyjne i czasem więcej marzysz, niż działasz. Zdarzają ci się też humory, a gdy ktoś cię zrani, potrafisz odpowiedzieć agresją. Gdy pogodzisz ideały z rzeczywistością, twoja łagodna natura przyniesie radość tym, których kochasz.</translation>
    </message>
    <message>
        <source>Offer of Love, Kindness, Temperamental, Aggressive, Fanciful, Refined, Romantic</source>
        <translation>Wyznanie miłości, życzliwość, zmienne nastroje, agresja, fantazja, subtelność, romantyzm</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>Ogień</translation>
    </message>
    <message>
        <source>Suit of Wands</source>
        <translation>Buławy</translation>
    </message>
    <message>
        <source>Inspiration, Creativity</source>
        <translation>Natchnienie, kreatywność</translation>
    </message>
    <message>
        <source>South</source>
        <translation>Południe</translation>
    </message>
    <message>
        <source>Spring and Summer</source>
        <translation>Wiosna i lato</translation>
    </message>
    <message>
        <source>The Suit of Wands represents the element of Fire, the most active and outgoing of the four elements. Fire is warmth, light and movement; it stands for the spark of life, for will, ambition and the urge to create something new. People with a strong Fire element are enthusiastic, courageous and full of energy, and they like to take the lead. At its best Fire inspires and warms others, but left unchecked it can burn out quickly or turn into impatience and anger.</source>
        <translation>Buławy reprezentują żywioł ognia, najbardziej aktywny i otwarty z czterech żywiołów. Ogień to ciepło, światło i ruch; oznacza iskrę życia, wolę, ambicję i pragnienie tworzenia czegoś nowego. Osoby z silnym żywiołem ognia są pełne entuzjazmu, odwagi i energii i lubią przewodzić. W najlepszym wydaniu ogień inspiruje i ogrzewa innych, ale pozostawiony bez kontroli może szybko się wypalić albo przerodzić w niecierpliwość i gniew.</translation>
    </message>
    <message>
        <source>The Suit of Wands is one of the four suits of the Minor Arcana, the fifty-six cards of the tarot deck that sit beside the twenty-two trumps of the Major Arcana. Like every suit it holds fourteen cards: the numbered cards from Ace to Ten and the four court cards, the Page, Knight, Queen and King. In older decks the suit goes by many names, among them Rods, Staves, Staffs, Batons and Scepters, and in the ordinary pack of playing cards it became the suit of Clubs. Many Wands in a reading point to new ventures and journeys.<byte value="xd"/>
On the cards the wand is shown as a rough wooden club or staff, often freshly cut from a living tree, with small green leaves still sprouting from it. It is a simple tool, yet it carries great meaning: it can be a walking stick, a weapon or a torch, while the living shoots show that its power keeps on growing. The wand thus stands for the creative force of Fire, for new ideas and for the drive that turns a bare plan into action.</source>
        <translation>Buławy to jeden z czterech kolorów Arkanów Małych – pięćdziesięciu sześciu kart talii tarota, które towarzyszą dwudziestu dwóm atutom Arkanów Wielkich. Jak każdy kolor liczą czternaście kart: karty numerowane od Asa do Dziesiątki oraz cztery figury – Pazia, Rycerza, Królową i Króla. W starszych taliach kolor ten nosi wiele nazw, między innymi Różdżki, Kije, Laski, Pałki i Berła, a w zwykłej talii kart do gry przekształcił się w trefle. Wiele Buław w rozkładzie zapowiada nowe przedsięwzięcia i podróże.<byte value="xd"/>
Na kartach buława ma postać surowej drewnianej pałki lub laski, często świeżo wyciętej z żywego drzewa, z której wciąż wyrastają drobne zielone listki. To proste narzędzie, ale niesie wielkie znaczenie: może być laską wędrowca, bronią albo pochodnią, a żywe pędy pokazują, że jej moc wciąż rośnie. Buława symbolizuje więc twórczą siłę ognia, nowe pomysły i zapał, który zamienia gołe plany w działanie.</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>Ziemia</translation>
    </message>
    <message>
        <source>Suit of Pentacles</source>
        <translation>Denary</translation>
    </message>
    <message>
        <source>Knowledge, Ability</source>
        <translation>Wiedza, umiejętności</translation>
    </message>
    <message>
        <source>North</source>
        <translation>Północ</translation>
    </message>
    <message>
        <source>Winter</source>
        <translation>Zima</translation>
    </message>
    <message>
        <source>The Suit of Pentacles represents the element of Earth, the most solid and stable of the four elements. Earth stands for the material world: the body, work, money, property and the fruits of patient effort. People with a strong Earth element are practical and trust what they can touch. Too much Earth makes a person heavy and slow, like a field under winter frosts.</source>
        <translation>Denary reprezentują żywioł ziemi, najbardziej zwarty i stały z czterech żywiołów. Ziemia oznacza świat materialny: ciało, pracę, pieniądze, majątek i owoce cierpliwego wysiłku. Osoby z silnym żywiołem ziemi mają praktyczne podejście i ufają temu, czego mogą dotknąć. Nadmiar ziemi czyni człowieka ociężałym i powolnym jak pole skute zimowym mrozem.</translation>
    </message>
    <message>
        <source>The Suit of Pentacles is one of the four suits of the Minor Arcana and is linked with the element of Earth. In older decks it is also called Coins, Disks or Deniers, and in the ordinary pack of playing cards it became the suit of Diamonds. Each card shows a golden coin marked with a five-pointed star, a symbol of the material world and of the human hand at work upon it. The cards of this suit deal with money, trade, property, health and the home, and with the skills and knowledge that bring steady reward. The Ace, a coin held out of a cloud, promises a new start.</source>
        <translation>Denary to jeden z czterech kolorów Arkanów Małych, związany z żywiołem ziemi. W starszych taliach nazywa się je także Monetami, Dyskami lub Pentaklami, a w zwykłej talii kart do gry przekształciły się w karo. Na każdej karcie widnieje złota moneta z pięcioramienną gwiazdą – symbol świata materialnego i ludzkiej ręki, która go kształtuje. Karty tego koloru dotyczą pieniędzy, handlu, majątku, zdrowia i domu, a także umiejętności i wiedzy, które przynoszą stały zysk. As – moneta podawana przez dłoń wyłaniającą się z obłoku – obiecuje nowy początek.</translation>
    </message>
    <message>
        <source>Air</source>
        <translation>Powietrze</translation>
    </message>
    <message>
        <source>Suit of Swords</source>
        <translation>Miecze</translation>
    </message>
    <message>
        <source>Courage, Strength, Truth, Justice</source>
        <translation>Odwaga, siła, prawda, sprawiedliwość</translation>
    </message>
    <message>
        <source>East</source>
        <translation>Wschód</translation>
    </message>
    <message>
        <source>Autumn</source>
        <translation>Jesień</translation>
    </message>
    <message>
        <source>The Suit of Swords represents the element of Air, the element of the mind. Air stands for thought, reason, speech and the quest for truth and fairness. People with a strong Air element are quick, curious and clear in their thoughts, though they may live too much in their heads.</source>
        <translation>Miecze reprezentują żywioł powietrza, żywioł umysłu. Powietrze oznacza myśl, rozum, mowę oraz dążenie do prawdy i sprawiedliwości. Osoby z silnym żywiołem powietrza są bystre i ciekawe świata i myślą jasno, choć bywa, że za bardzo żyją we własnej głowie.</translation>
    </message>
    <message>
        <source>The Suit of Swords is one of the four suits of the Minor Arcana and belongs to the element of Air. In some decks and traditions it is also known as Blades or Epees, and in the ordinary pack of playing cards it became the suit of Spades, a name that comes from the Spanish word espada. Each card shows one or more swords, upright or crossed. Its fourteen cards run from Ace to Ten and then to the Page, Knight, Queen and King. The suit deals with the mind, with thought, words and decisions, and with the courage, strength, truth and justice that a clear mind can bring.<byte value="xd"/>
The sword is a weapon, and so this suit is above all about struggle. Its cards show conflict, quarrels, worry and grief, but also the strength to face them. The sword cuts through confusion and falsehood, and it can clear a path through every obstacle that stands in the way. Many of the cards in this suit look harsh or even frightening, yet their message is seldom one of simple defeat: they remind us that difficulties are part of life and that they can be overcome with honesty, a sharp mind and a strong will. The sword is double-edged, and it may wound the one who carries it as easily as it protects.</source>
        <translation>Miecze to jeden z czterech kolorów Arkanów Małych, należący do żywiołu powietrza. W niektórych taliach i tradycjach znane są też jako Ostrza lub Szpady, a w zwykłej talii kart do gry przekształciły się w piki – po angielsku spades, od hiszpańskiego słowa espada, czyli miecz. Na każdej karcie widać jeden lub więcej mieczy, wzniesionych albo skrzyżowanych. Czternaście kart tego koloru prowadzi od Asa do Dziesiątki, a dalej do Pazia, Rycerza, Królowej i Króla. Kolor ten dotyczy umysłu, myśli, słów i decyzji, a także odwagi, siły, prawdy i sprawiedliwości, jakie może przynieść jasny umysł.<byte value="xd"/>
Miecz jest bronią, dlatego ten kolor mówi przede wszystkim o walce. Jego karty pokazują konflikty, kłótnie, zmartwienia i żal, ale także siłę, by stawić im czoło. Miecz przecina zamęt i fałsz i potrafi utorować drogę przez każdą przeszkodę. Wiele kart tego koloru wygląda surowo, a nawet groźnie, jednak ich przesłanie rzadko oznacza zwykłą klęskę: przypominają, że trudności są częścią życia i że można je pokonać uczciwością, bystrym umysłem i silną wolą. Miecz jest obosieczny i może zranić tego, kto go nosi, równie łatwo, jak go chroni.</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>Woda</translation>
    </message>
    <message>
        <source>Suit of Cups</source>
        <translation>Puchary</translation>
    </message>
    <message>
        <source>Creativity, Love, Emotional, Sensitive</source>
        <translation>Kreatywność, miłość, emocjonalność, wrażliwość</translation>
    </message>
    <message>
        <source>West</source>
        <translation>Zachód</translation>
    </message>
    <message>
        <source>Summer</source>
        <translation>Lato</translation>
    </message>
    <message>
        <source>The Suit of Cups represents the element of Water, the element of feeling and of the inner life. Water stands for emotion, love, intuition and imagination, and like water it flows, adapts and reflects what is around it. People with a strong Water element are receptive and caring, and they recall how things felt, not what was said. Yet still water can grow stale, and too much of it may drown a person in their feelings.</source>
        <translation>Puchary reprezentują żywioł wody, żywioł uczuć i życia wewnętrznego. Woda oznacza emocje, miłość, intuicję i wyobraźnię; jak woda płynie, dopasowuje się i odbija to, co ją otacza. Osoby z silnym żywiołem wody są otwarte i troskliwe, a z każdej rozmowy pamiętają raczej to, co czuły, niż to, co zostało powiedziane. Stojąca woda może jednak zatęchnąć, a jej nadmiar potrafi utopić człowieka we własnych uczuciach.</translation>
    </message>
    <message>
        <source>The Suit of Cups is one of the four suits of the Minor Arcana and is ruled by the element of Water. In older decks it is also called Chalices, Goblets, Grails or Vessels, and in the ordinary pack of playing cards it became the suit of Hearts, a fitting name for the suit of feeling. Its fourteen cards run from the Ace to the Ten and then to the four court cards. The suit speaks of love, friendship, family and relationships, of emotions, dreams and creativity, and of the gentle, sensitive side of our nature. Its cards often show joy and happy gatherings, but also longing, regrets and the wish for something more.<byte value="xd"/>
The Ace of Cups is the root of the whole suit. It shows a single cup held up by a hand that reaches out of a cloud, with five streams of water pouring over its rim and a white dove descending toward it. It stands for the beginnings of love, for an overflowing heart and for new emotional and spiritual joy. When it appears in a reading it may announce a new relationship, a birth, or a time of happiness and deep contentment.</source>
        <translation>Puchary to jeden z czterech kolorów Arkanów Małych, którym rządzi żywioł wody. W starszych taliach nazywa się je także Kielichami, Czaszami, Graalami lub Naczyniami, a w zwykłej talii kart do gry przekształciły się w kiery, których znakiem jest serce – trafny symbol dla koloru uczuć. Czternaście kart tego koloru prowadzi od Asa do Dziesiątki, a dalej do czterech figur. Puchary mówią o miłości, przyjaźni, rodzinie i związkach, o emocjach, marzeniach i twórczości oraz o łagodnej, wrażliwej stronie naszej natury. Ich karty często ukazują radość i szczęśliwe spotkania, ale też tęsknotę, żal i pragnienie czegoś więcej.<byte value="xd"/>
As Pucharów jest korzeniem całego koloru. Przedstawia pojedynczy puchar podtrzymywany przez dłoń wyłaniającą się z obłoku; przez jego brzeg przelewa się pięć strumieni wody, a ku niemu zstępuje biała gołębica. Oznacza początek miłości, przepełnione serce i nową radość uczuciową i duchową. Gdy pojawia się w rozkładzie, może zapowiadać nowy związek, narodziny albo czas szczęścia i głębokiego zadowolenia.</translation>
    </message>
    <message>
        <source>Saturn</source>
        <translation>Saturn</translation>
    </message>
    <message>
        <source>The World</source>
        <translation>Świat</translation>
    </message>
    <message>
        <source>Expansion, Outcomes, Reward, Awareness, Perfection, Accomplishment, Integration</source>
        <translation>Rozwój, rezultaty, nagroda, świadomość, doskonałość, spełnienie, integracja</translation>
    </message>
    <message>
        <source>Mars</source>
        <translation>Mars</translation>
    </message>
    <message>
        <source>The Tower</source>
        <translation>Wieża</translation>
    </message>
    <message>
        <source>Shaken Foundation, Sudden Changes, Downfall, Release, Destruction, Upheaval, Revelation</source>
        <translation>Zachwiane fundamenty, nagłe zmiany, upadek, wyzwolenie, zniszczenie, wstrząs, objawienie</translation>
    </message>
    <message>
        <source>Mars, the red planet, is named after the Roman god of war, and in astrology it is the planet of energy, action, courage and desire. It shows how a person asserts themselves, how they fight for what they want and how they handle anger. Mars rules Aries and, in traditional astrology, Scorpio as well. Its metal is iron, its day Tuesday, and its glyph, a circle with an arrow, shows the shield and spear of war. Its red color comes from rust in the dust of its surface, and its two moons are named Phobos and Deimos, Fear and Dread, after the sons of the war god. People ruled by Mars are bold, energetic and competitive, and they often excel as soldiers, surgeons or athletes. In Aries the energy of Mars is open and fiery; in Scorpio it goes inward and becomes stamina and willpower. Unused Mars energy turns into friction; sport or hard physical work is its best outlet.<byte value="xd"/>
When Mars is well placed, its fire gives strength and daring; when badly placed, it brings conflict, accidents and sudden upheaval.</source>
        <translation>Mars, czerwona planeta, nosi imię rzymskiego boga wojny, a w astrologii jest planetą energii, działania, odwagi i pożądania. Pokazuje, jak człowiek stawia na swoim, jak walczy o to, czego chce, i jak radzi sobie z gniewem. Mars włada Baranem, a w astrologii tradycyjnej także Skorpionem. Jego metalem jest żelazo, dniem – wtorek, a jego symbol, okrąg ze strzałą, przedstawia tarczę i włócznię wojownika. Czerwoną barwę zawdzięcza rdzy w pyle pokrywającym jego powierzchnię, a jego dwa księżyce noszą imiona synów boga wojny: Fobos i Deimos, czyli Strach i Groza. Osoby, którymi rządzi Mars, są śmiałe, energiczne i lubią rywalizację, a często wyróżniają się jako żołnierze, chirurdzy lub sportowcy. W Baranie energia Marsa jest otwarta i ognista; w Skorpionie kieruje się do wewnątrz i staje się wytrwałością i siłą woli. Niewykorzystana energia Marsa zamienia się w tarcia; najlepszym ujściem dla niej jest sport lub ciężka praca fizyczna.<byte value="xd"/>
Gdy Mars jest dobrze usytuowany, jego ogień daje siłę i śmiałość; gdy jest źle usytuowany, przynosi konflikty, wypadki i nagłe wstrząsy.</translation>
    </message>
    <message>
        <source>The Sun</source>
        <translation>Słońce</translation>
    </message>
    <message>
        <source>The Sun is the center of our solar system and the source of all light and life on Earth. Strictly it is a star and not a planet, but astrology counts it among the planets, and it is the most important one of all, for the sign the Sun occupies at birth is the sun sign most people know as their star sign. The Sun stands for the self, the will, vitality and the wish to shine. It rules Leo, and it is exalted in Aries, the sign where its power is said to be greatest. It spends about a month in each sign, its metal is gold and its day is Sunday. A strong Sun gives a person a sense of purpose and a need to create something that bears their own name, from a family to a business or a work of art. Its glyph, a circle with a dot at its center, shows the spirit within the self.</source>
        <translation>Słońce jest środkiem naszego Układu Słonecznego i źródłem wszelkiego światła i życia na Ziemi. Ściśle biorąc, jest gwiazdą, a nie planetą, ale astrologia zalicza je do planet i uważa za najważniejszą z nich, bo znak, w którym Słońce stoi w chwili narodzin, to znak słoneczny, przez większość ludzi nazywany po prostu ich znakiem zodiaku. Słońce oznacza jaźń, wolę, witalność i pragnienie, by błyszczeć. Włada Lwem, a wywyższone jest w Baranie, znaku, w którym jego moc jest podobno największa. W każdym znaku spędza około miesiąca, jego metalem jest złoto, a dniem – niedziela. Silne Słońce daje człowiekowi poczucie celu i potrzebę stworzenia czegoś, co będzie nosiło jego imię – od rodziny po firmę czy dzieło sztuki. Jego symbol, okrąg z kropką w środku, przedstawia ducha zamieszkującego jaźń.</translation>
    </message>
    <message>
        <source>Jupiter</source>
        <translation>Jowisz</translation>
    </message>
    <message>
        <source>Wheel of Fortune</source>
        <translation>Koło Fortuny</translation>
    </message>
    <message>
        <source>Vision, Luck, Change, Karma, Destiny, Opportunity, Choices</source>
        <translation>Wizja, szczęście, zmiana, karma, przeznaczenie, okazja, wybory</translation>
    </message>
    <message>
        <source>Jupiter is the largest planet of the solar system and is named after the king of the Roman gods. In astrology it is the great benefic, the planet of growth, luck, wisdom and abundance. It rules Sagittarius and, in traditional astrology, Pisces as well. Jupiter takes about twelve years to circle the zodiac, about a year in each sign, and each return to its place at birth opens a new cycle of growth. Its day is Thursday and its metal is tin. Those born under Jupiter look for meaning and like to see the big picture; under Sagittarius this turns outward into travel and study, under Pisces inward into faith. Its faults come from excess: too much food, too many plans and too little sense of when to stop.</source>
        <translation>Jowisz jest największą planetą Układu Słonecznego i nosi imię króla rzymskich bogów. W astrologii to wielki benefik, planeta rozwoju, szczęścia, mądrości i obfitości. Włada Strzelcem, a w astrologii tradycyjnej także Rybami. Jowisz okrąża zodiak w mniej więcej dwanaście lat, spędzając w każdym znaku około roku, a każdy jego powrót na miejsce z chwili narodzin otwiera nowy cykl rozwoju. Jego dniem jest czwartek, a metalem – cyna. Urodzeni pod Jowiszem szukają sensu i lubią widzieć szerszą perspektywę; w Strzelcu zwraca się to na zewnątrz, ku podróżom i nauce, w Rybach – do wewnątrz, ku wierze. Jego wady biorą się z nadmiaru: za dużo jedzenia, za dużo planów i za mało wyczucia, kiedy przestać.</translation>
    </message>
    <message>
        <source>Mercury</source>
        <translation>Merkury</translation>
    </message>
    <message>
        <source>The Magician</source>
        <translation>Mag</translation>
    </message>
    <message>
        <source>Knowledge, Power, Action, Individuality, Agent of Change, Skill, Unknown Abilities</source>
        <translation>Wiedza, moc, działanie, indywidualność, siła sprawcza zmian, zręczność, nieodkryte zdolności</translation>
    </message>
    <message>
        <source>Mercury is the smallest planet and the one closest to the Sun, and no planet circles the Sun faster: its year lasts only eighty-eight days. It is named after the messenger of the Roman gods, and in astrology it rules the mind, speech, writing, learning, trade and travel. Mercury rules two signs, Gemini and Virgo. Under Gemini this energy is lively and sociable; under Virgo it becomes careful, precise and practical. People ruled by Mercury are clever with their hands as well as with their words, and they tend to keep a notebook, a list or a plan close at hand. About three times a year Mercury seems to move backward through the sky; astrologers link these retrograde weeks with delays, mix-ups and broken machines, and advise checking the small print before signing anything. Its day is Wednesday, mercredi in French, and its metal is quicksilver, the liquid metal that also bears its name.</source>
        <translation>Merkury jest najmniejszą planetą i zarazem najbliższą Słońcu, a żadna planeta nie okrąża Słońca szybciej: jego rok trwa zaledwie osiemdziesiąt osiem dni. Nosi imię posłańca rzymskich bogów, a w astrologii rządzi umysłem, mową, pisaniem, nauką, handlem i podróżami. Merkury włada dwoma znakami, Bliźniętami i Panną. W Bliźniętach jego energia jest żywa i towarzyska; w Pannie staje się staranna, precyzyjna i praktyczna. Osoby, którymi rządzi Merkury, mają zarówno zręczne ręce, jak i giętki język, i zwykle trzymają pod ręką notes, listę albo plan. Mniej więcej trzy razy w roku Merkury zdaje się cofać na niebie; astrologowie łączą te tygodnie retrogradacji z opóźnieniami, pomyłkami i psującymi się urządzeniami i radzą, by przed podpisaniem czegokolwiek przeczytać to, co napisano drobnym drukiem. Jego dniem jest środa – po francusku mercredi, czyli dzień Merkurego – a metalem rtęć, płynny metal, który w wielu językach nosi jego imię.</translation>
    </message>
    <message>
        <source>Venus</source>
        <translation>Wenus</translation>
    </message>
    <message>
        <source>The Empress</source>
        <translation>Cesarzowa</translation>
    </message>
    <message>
        <source>Venus is the brightest planet in the night sky and is named after the Roman goddess of love and beauty. Because it shines just before sunrise or just after sunset, it has long been called the morning star and the evening star. In astrology it is the planet of love, harmony, pleasure, art and the things we value. It rules two signs, Taurus and Libra: in Taurus it delights in the senses, in food, touch and the living earth, and in Libra in partnership, manners and the art of living well together. Its day is Friday, vendredi in French, its metal is copper, and it is exalted in Pisces, the sign of the fishes.</source>
        <translation>Wenus jest najjaśniejszą planetą na nocnym niebie i nosi imię rzymskiej bogini miłości i piękna. Ponieważ świeci tuż przed wschodem albo tuż po zachodzie słońca, od dawna nazywa się ją Jutrzenką i Gwiazdą Wieczorną. W astrologii jest planetą miłości, harmonii, przyjemności, sztuki i wszystkiego, co cenimy. Włada dwoma znakami, Bykiem i Wagą: w Byku rozkoszuje się zmysłami, jedzeniem, dotykiem i żywą ziemią, a w Wadze partnerstwem, dobrymi manierami i sztuką zgodnego życia z innymi. Jej dniem jest piątek – po francusku vendredi, czyli dzień Wenus – metalem miedź, a wywyższona jest w Rybach, znaku dwóch ryb.</translation>
    </message>
    <message>
        <source>The Moon</source>
        <translation>Księżyc</translation>
    </message>
    <message>
        <source>The Moon is the Earth&apos;s only natural satellite and the closest of the heavenly bodies, and after the Sun it is the second great light of the sky. It has no light of its own but reflects that of the Sun, and its changing phases have always been linked with the tides, with fertility and with the rhythms of life. In astrology the Moon stands for the emotions, the instincts, memory, the home and the mother. It rules Cancer and is exalted in Taurus; its day is Monday, named after it, and its metal is silver. Those with a strong Moon need a settled base, familiar faces and regular habits, and they do their best work when they feel secure. Their lives tend to move in cycles, and many notice that their energy ebbs and flows with the lunar month. Its glyph is a crescent, the shape it shows after the new moon.<byte value="xd"/>
While the Sun shows who we want to be, the Moon shows what we need in order to feel safe and at peace. Its sign at birth reveals how a person reacts to the world, how they care for others and how they wish to be cared for in return. It crosses a sign in about sixty hours.</source>
        <translation>Księżyc jest jedynym naturalnym satelitą Ziemi i najbliższym z ciał niebieskich, a po Słońcu drugim wielkim światłem nieba. Nie świeci własnym światłem, lecz odbija światło Słońca, a jego zmienne fazy od zawsze łączono z pływami, płodnością i rytmami życia. W astrologii Księżyc oznacza emocje, instynkty, pamięć, dom i matkę. Włada Rakiem i jest wywyższony w Byku; jego dniem jest poniedziałek, w wielu językach nazwany od Księżyca, jak angielski Monday czy francuski lundi, a metalem srebro. Osoby z silnym Księżycem potrzebują stałej przystani, znajomych twarzy i regularnych nawyków, a najlepiej pracują, gdy czują się bezpiecznie. Ich życie często toczy się cyklami, a wiele z nich zauważa, że ich energia przypływa i odpływa wraz z miesiącem księżycowym. Symbolem Księżyca jest sierp, kształt, jaki przybiera po nowiu.<byte value="xd"/>
Podczas gdy Słońce pokazuje, kim chcemy być, Księżyc pokazuje, czego potrzebujemy, by czuć się bezpiecznie i spokojnie. Jego znak w chwili narodzin zdradza, jak człowiek reaguje na świat, jak troszczy się o innych i jakiej troski sam oczekuje w zamian. Przez jeden znak przechodzi w ciągu mniej więcej sześćdziesięciu godzin.</translation>
    </message>
    <message>
        <source>You may be pioneers in your fields, the first to try what others only talk about. Ruled by Mars and born at the start of the zodiac, you carry a natural drive to begin things, and you greet new challenges with courage and an open heart. You are energetic, enthusiastic and quick to act, and your confidence is infectious, so people gladly follow where you lead. You are honest and direct; what you think is what you say, and others always know where they stand with you. You love competition and rarely quit before the finish line. Your optimism helps you recover quickly from setbacks, and you seldom hold a grudge for long. Generous and warm, you will stand up for a friend or a cause you believe in without a second thought.</source>
        <translation>Często przecierasz szlaki w swojej dziedzinie i sięgasz po to, o czym inni tylko mówią. Twoją planetą władającą jest Mars, a twój znak otwiera zodiak, dlatego masz w sobie naturalny zapał do zaczynania nowych rzeczy, a nowe wyzwania witasz z odwagą i otwartym sercem. Tryskasz energią i entuzjazmem, szybko przechodzisz do działania, a twoja pewność siebie jest zaraźliwa, więc ludzie chętnie idą za tobą. Cechuje cię szczerość i bezpośredniość; mówisz to, co myślisz, a inni zawsze wiedzą, na czym z tobą stoją. Kochasz rywalizację i rzadko rezygnujesz przed metą. Dzięki optymizmowi szybko podnosisz się po porażkach i rzadko długo chowasz urazę. Masz hojne i gorące serce, więc bez wahania stajesz w obronie przyjaciela albo sprawy, w którą wierzysz.</translation>
    </message>
    <message>
        <source>You may be arrogant and domineering. Being so sure of your own way, you can brush aside the ideas of others and expect everyone to keep pace. Your patience is thin, and when things move too slowly you may lose interest or push ahead alone. You act first and think later, which leads to rash decisions and needless risks. Your temper flares quickly, and although it cools just as fast, words spoken in the heat of the moment can wound those around you. You may start many projects and leave others to finish them. Learning to listen, to wait and to share the credit would make you an even stronger leader.</source>
        <translation>Możesz sprawiać wrażenie osoby aroganckiej i apodyktycznej. Tak pewnie kroczysz własną drogą, że potrafisz lekceważyć pomysły innych i oczekiwać, że wszyscy dotrzymają ci kroku. Brakuje ci cierpliwości, a gdy sprawy toczą się zbyt wolno, możesz stracić zainteresowanie albo ruszyć naprzód w pojedynkę. Najpierw działasz, potem myślisz, co prowadzi do pochopnych decyzji i niepotrzebnego ryzyka. Łatwo wybuchasz, a choć równie szybko się uspokajasz, słowa rzucone w gniewie potrafią zranić bliskich. Możesz zaczynać wiele projektów, a ich dokończenie zostawiać innym. Umiejętność słuchania, czekania i dzielenia się zasługami dodałaby twojemu przywództwu jeszcze więcej siły.</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Czerwony</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Wtorek</translation>
    </message>
    <message>
        <source>Leo &amp;&amp; Sagittarius</source>
        <translation>Lew i Strzelec</translation>
    </message>
    <message>
        <source>Francisco de Goya, Charlie Chaplin, Vincent van Gogh, Thomas Jefferson, Aretha Franklin</source>
        <translation>Francisco Goya, Charlie Chaplin, Vincent van Gogh, Thomas Jefferson, Aretha Franklin</translation>
    </message>
    <message>
        <source>Diamond</source>
        <translation>Diament</translation>
    </message>
    <message>
        <source>Cardinal</source>
        <translation>Kardynalny</translation>
    </message>
    <message>
        <source>You are patient and enduring in nature. Once you set yourself a goal, you work toward it steadily, and you are seldom discouraged by delays or obstacles. Ruled by Venus, you have a deep love of beauty, comfort and the good things of life: fine food, music, art and the quiet pleasures of nature. Your sign rules the throat, and many born under it have a clear voice for speech and song. You are reliable and practical, and friends and colleagues know that a promise from you will be kept. You are loyal and affectionate in love, and you offer your partner a calm and secure home. You handle money sensibly and build your wealth slowly and surely. Your steady manner has a soothing effect on others, and in a crisis you are the rock that everyone leans on.</source>
        <translation>Cierpliwość i wytrwałość masz we krwi. Gdy raz wyznaczysz sobie cel, konsekwentnie do niego dążysz, a opóźnienia i przeszkody rzadko cię zniechęcają. Twoją planetą władającą jest Wenus, dlatego głęboko kochasz piękno, wygodę i dobre strony życia: wyborne jedzenie, muzykę, sztukę i ciche przyjemności natury. Twój znak rządzi gardłem i wiele osób urodzonych pod nim ma czysty głos do mowy i śpiewu. Można na tobie polegać, twardo stąpasz po ziemi, a przyjaciele i współpracownicy wiedzą, że dotrzymasz danego słowa. W miłości cechuje cię wierność i czułość, a partnerowi dajesz spokojny i bezpieczny dom. Rozsądnie gospodarujesz pieniędzmi i powoli, lecz pewnie budujesz majątek. Twoje spokojne usposobienie działa na innych kojąco, a w kryzysie to ty jesteś skałą, na której wszyscy się wspierają.</translation>
    </message>
    <message>
        <source>You are very stubborn and inflexible. Once your mind is made up, no argument will move you, even when a change of course would serve you well. You dislike change and may cling to old habits long after they have stopped helping you. Your great love of comfort can slide into laziness or overindulgence, and your wish for security can make you possessive, both of your belongings and of the people you love.</source>
        <translation>Twój upór bywa ogromny, a elastyczności ci brakuje. Gdy raz podejmiesz decyzję, żaden argument cię nie przekona, nawet jeśli zmiana kursu wyszłaby ci na dobre. Nie lubisz zmian i potrafisz trzymać się starych nawyków długo po tym, jak przestały ci służyć. Wielkie zamiłowanie do wygody może przerodzić się w lenistwo lub nadmierne dogadzanie sobie, a potrzeba bezpieczeństwa – w zaborczość, zarówno wobec rzeczy, jak i wobec ukochanych osób.</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Zielony</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Piątek</translation>
    </message>
    <message>
        <source>Capricorn &amp;&amp; Virgo</source>
        <translation>Koziorożec i Panna</translation>
    </message>
    <message>
        <source>Sigmund Freud, Audrey Hepburn, Salvador Dalí, Johannes Brahms, Harper Lee</source>
        <translation>Zygmunt Freud, Audrey Hepburn, Salvador Dalí, Johannes Brahms, Harper Lee</translation>
    </message>
    <message>
        <source>Emerald</source>
        <translation>Szmaragd</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>Stały</translation>
    </message>
    <message>
        <source>You are very adjusting in nature and settle easily into new places, jobs and circles of friends. Ruled by Mercury, you have a quick, lively mind and a hunger for information, and you are curious about almost everything. You are a gifted talker and a witty companion, able to chat with anyone from a child to a professor. You learn fast, think on your feet and can juggle several tasks at once without losing your good humor. Your versatility makes you feel at home in writing, teaching, trade and the media, and in any varied work. You are youthful in spirit at every age, and your playful charm wins you many friends. You see both sides of a question, which makes you open-minded and fair, and you love to share ideas and bring people together.</source>
        <translation>Z łatwością się dostosowujesz i szybko odnajdujesz się w nowych miejscach, pracach i kręgach znajomych. Twoją planetą władającą jest Merkury, dlatego masz bystry, żywy umysł i głód informacji, a ciekawi cię niemal wszystko. Masz dar wymowy i cięty dowcip, a rozmawiać potrafisz z każdym, od dziecka po profesora. Szybko się uczysz, błyskawicznie się orientujesz i umiesz żonglować kilkoma zadaniami naraz, nie tracąc pogody ducha. Dzięki wszechstronności czujesz się jak ryba w wodzie w pisaniu, nauczaniu, handlu i mediach, a także w każdej urozmaiconej pracy. W każdym wieku zachowujesz młodość ducha, a twój figlarny urok zjednuje ci wielu przyjaciół. Widzisz obie strony każdej sprawy, dzięki czemu cechuje cię otwartość i bezstronność, a do tego uwielbiasz dzielić się pomysłami i łączyć ludzi.</translation>
    </message>
    <message>
        <source>You are inconsistent in your performance. You can throw yourself into a task with great energy one day and lose all interest in it the next, leaving many things half-finished. Your restless mind is easily bored, and you may flit from one plan, hobby or person to another. You can be nervous and high-strung, and your moods can change as quickly as the weather. At times you may be superficial, knowing a little about many things but not much about any one of them, and your quick tongue can slip into gossip or small untruths.</source>
        <translation>Twoje osiągnięcia bywają nierówne. Jednego dnia z wielkim zapałem rzucasz się do zadania, a następnego tracisz nim wszelkie zainteresowanie, zostawiając wiele spraw niedokończonych. Twój niespokojny umysł łatwo się nudzi, a ty możesz przeskakiwać od jednego planu, hobby czy człowieka do drugiego. Zdarza ci się nerwowość i rozdrażnienie, a nastroje zmieniają się u ciebie szybko jak pogoda. Czasem popadasz w powierzchowność – wiesz trochę o wielu rzeczach, ale niewiele o którejkolwiek z nich – a twój giętki język łatwo ześlizguje się w plotki lub drobne kłamstewka.</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Żółty</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Środa</translation>
    </message>
    <message>
        <source>Aquarius &amp;&amp; Libra</source>
        <translation>Wodnik i Waga</translation>
    </message>
    <message>
        <source>Marilyn Monroe, John F. Kennedy, Igor Stravinsky, Ralph Waldo Emerson, Frank Lloyd Wright</source>
        <translation>Marilyn Monroe, John F. Kennedy, Igor Strawiński, Ralph Waldo Emerson, Frank Lloyd Wright</translation>
    </message>
    <message>
        <source>Agate</source>
        <translation>Agat</translation>
    </message>
    <message>
        <source>Mutable</source>
        <translation>Zmienny</translation>
    </message>
    <message>
        <source>You are very sensitive in nature and feel the moods of those around you as if they were your own. Ruled by the Moon, you have a deep emotional life and a strong intuition that rarely lets you down. Home and family mean everything to you, and you work tirelessly to make your home a warm and safe refuge. You are caring, protective and nurturing, and friends in trouble know they can always turn to you for comfort and wise advice. Your memory is excellent, and you treasure the past, old friends, family stories and keepsakes. You are loyal and devoted in love, and once you give your heart you give it completely. Like the crab of your sign, you have real tenacity; once you take hold of what counts, you never let it go. You are also shrewd with money and careful to save up for the future. Your imagination is rich, and your kindness makes people feel understood.</source>
        <translation>Masz w sobie wielką wrażliwość i odczuwasz nastroje otoczenia tak, jakby były twoje własne. Twoją planetą władającą jest Księżyc, dlatego masz bogate życie uczuciowe i silną intuicję, która rzadko cię zawodzi. Dom i rodzina znaczą dla ciebie wszystko, a ty niestrudzenie dbasz, by twój dom był ciepłym i bezpiecznym schronieniem. Troskliwość i opiekuńczość to twoja natura, a przyjaciele w kłopotach wiedzą, że zawsze znajdą u ciebie pocieszenie i mądrą radę. Masz doskonałą pamięć i cenisz przeszłość, dawnych przyjaciół, rodzinne historie i pamiątki. W miłości cechuje cię wierność i oddanie, a gdy oddajesz komuś serce, oddajesz je całe. Podobnie jak rak, symbol twojego znaku, masz w sobie prawdziwą nieustępliwość: gdy raz uchwycisz to, co ważne, nigdy tego nie wypuszczasz. Masz też smykałkę do pieniędzy i starannie odkładasz na przyszłość. Twoja wyobraźnia jest bogata, a dobroć sprawia, że ludzie czują się przy tobie zrozumiani.</translation>
    </message>
    <message>
        <source>You are very moody, and your feelings rise and fall like the tides of the Moon that rules you. A small slight can hurt you deeply, and when you are hurt you tend to withdraw into your shell instead of saying what is wrong. You may be overly cautious and suspicious of new people, and you can hold on to old wounds for years. Your protective love can turn clingy or possessive, and you may smother those you care for. You sometimes use self-pity or sulking to get your way, and your constant worry about the future can keep you from taking chances that would help you grow.</source>
        <translation>Miewasz bardzo zmienne nastroje, a twoje uczucia wzbierają i opadają jak pływy Księżyca, który tobą włada. Drobna przykrość potrafi cię głęboko zranić, a gdy coś cię dotknie, masz skłonność do chowania się w skorupie, zamiast powiedzieć, co jest nie tak. Wobec nowych ludzi zachowujesz przesadną ostrożność i podejrzliwość, a stare rany potrafisz rozpamiętywać latami. Twoja opiekuńcza miłość może przerodzić się w kurczowe przywiązanie lub zaborczość, a ty możesz osaczać tych, na których ci zależy. Czasem użalasz się nad sobą albo się dąsasz, by postawić na swoim, a ciągłe zamartwianie się przyszłością może cię powstrzymywać przed sięganiem po szanse, które pomogłyby ci się rozwinąć.</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Srebrny</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Poniedziałek</translation>
    </message>
    <message>
        <source>Pisces &amp;&amp; Scorpio</source>
        <translation>Ryby i Skorpion</translation>
    </message>
    <message>
        <source>Nelson Mandela, Nikola Tesla, Frida Kahlo, Helen Keller, George Orwell</source>
        <translation>Nelson Mandela, Nikola Tesla, Frida Kahlo, Helen Keller, George Orwell</translation>
    </message>
    <message>
        <source>Pearl</source>
        <translation>Perła</translation>
    </message>
    <message>
        <source>You are leaders and have a magnetic personality. Ruled by the Sun, you shine wherever you go, and people are drawn to your warmth, confidence and sense of fun. You are generous to a fault and love to give gifts, share your success and make others feel special. You have a flair for drama and a great creative gift, whether on the stage, in the arts or in the way you run a business. You are proud, dignified and honorable, and you hold yourself to high standards. Your courage is real; you face every difficulty head-on and shield the weak. You are loyal and big-hearted in love and friendship, and you expect the same loyalty in return. Your optimism and enthusiasm lift the spirits of everyone around you, and you have a rare ability to organize people and inspire them to do their best. You enjoy life to the fullest, love luxury and celebration, and know how to make any occasion memorable. When you believe in someone, you give them your full support and help them to believe in themselves too.</source>
        <translation>Masz w sobie żyłkę przywódcy i magnetyczną osobowość. Twoją planetą władającą jest Słońce, dlatego błyszczysz, gdziekolwiek się pojawisz, a ludzi przyciąga twoje ciepło, pewność siebie i radość życia. Twoja hojność nie zna granic: uwielbiasz dawać prezenty, dzielić się sukcesem i sprawiać, by inni czuli się wyjątkowo. Masz teatralne zacięcie i wielki talent twórczy – na scenie, w sztuce czy w sposobie prowadzenia interesów. Cechuje cię duma, godność i honor, a sobie stawiasz wysokie wymagania. Twoja odwaga jest prawdziwa; każdej trudności stawiasz czoło i bronisz słabszych. W miłości i przyjaźni masz wierne i wielkie serce, a w zamian oczekujesz tej samej lojalności. Twój optymizm i entuzjazm podnoszą na duchu wszystkich wokół, a do tego masz rzadki dar organizowania ludzi i zachęcania ich, by dawali z siebie wszystko. Korzystasz z życia pełnymi garściami, kochasz luksus i świętowanie i wiesz, jak sprawić, by każda okazja zapadła w pamięć. Gdy w kogoś wierzysz, dajesz mu pełne wsparcie i pomagasz mu również uwierzyć w siebie.</translation>
    </message>
    <message>
        <source>You have a violent temper. When your pride is hurt or your authority questioned, you can roar like the lion that stands for your sign. You love praise and attention, and without them you may sulk or feel unappreciated. You can be vain and boastful, and your need to be at the center of things may leave too little room for others. You are sometimes bossy and overbearing and find it hard to admit you are wrong. Your love of luxury can lead you to spend far more than you earn, and your taste for show can make you pompous or snobbish. Flattery works far too well on you, and you may trust people who praise you over those who tell you the truth.</source>
        <translation>Masz gwałtowny temperament. Gdy ktoś urazi twoją dumę lub podważy twój autorytet, potrafisz ryknąć jak lew, symbol twojego znaku. Kochasz pochwały i uwagę, a bez nich możesz się dąsać albo czuć, że nikt cię nie docenia. Zdarza ci się próżność i przechwałki, a potrzeba bycia w centrum uwagi może zostawiać innym zbyt mało miejsca. Bywa, że się rządzisz i narzucasz innym swoją wolę, a trudno ci przyznać się do błędu. Zamiłowanie do luksusu może sprawić, że wydajesz dużo więcej, niż zarabiasz, a upodobanie do blichtru – że popadasz w pompatyczność lub snobizm. Pochlebstwa działają na ciebie aż za dobrze i możesz bardziej ufać tym, którzy cię chwalą, niż tym, którzy mówią ci prawdę.</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Złoty</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Niedziela</translation>
    </message>
    <message>
        <source>Aries &amp;&amp; Sagittarius</source>
        <translation>Baran i Strzelec</translation>
    </message>
    <message>
        <source>Napoleon Bonaparte, Barack Obama, Neil Armstrong, Coco Chanel, Carl Jung, Roger Federer</source>
        <translation>Napoleon Bonaparte, Barack Obama, Neil Armstrong, Coco Chanel, Carl Gustav Jung, Roger Federer</translation>
    </message>
    <message>
        <source>Ruby</source>
        <translation>Rubin</translation>
    </message>
    <message>
        <source>You are very modest by nature. You do not seek the limelight, yet your careful, steady work earns you quiet respect. Ruled by Mercury, you have a sharp, analytical mind and a keen eye for detail, and little escapes your notice. You are practical, hardworking and reliable, and you take pride in doing each job properly. You love to be useful and are happiest when helping others, often behind the scenes. You are tidy, well-organized and health-conscious, and your honest advice is always sensible and well-meant.</source>
        <translation>Cechuje cię wielka skromność. Nie szukasz blasku reflektorów, a mimo to twoja staranna, wytrwała praca przynosi ci cichy szacunek. Twoją planetą władającą jest Merkury, dlatego masz bystry, analityczny umysł i oko do szczegółów, a niewiele umyka twojej uwadze. Masz praktyczne podejście, pracujesz ciężko i można na tobie polegać, a każde zadanie wykonujesz porządnie i z dumą. Lubisz się przydawać i najszczęśliwsze chwile przeżywasz, pomagając innym, często z drugiego szeregu. Cenisz czystość i dobrą organizację, dbasz o zdrowie, a twoje szczere rady są zawsze rozsądne i życzliwe.</translation>
    </message>
    <message>
        <source>Your need for neatness and order can turn into fussiness, and you may be hard to live or work with. You are highly critical, of others and above all of yourself, and you spot flaws in anything. You worry a good deal, especially about your health, and you may struggle to relax. Your perfectionism can make you slow to finish tasks.</source>
        <translation>Twoja potrzeba czystości i porządku może przerodzić się w pedanterię, a życie czy praca z tobą bywają niełatwe. Masz bardzo krytyczne spojrzenie – na innych, a przede wszystkim na siebie – i w każdej rzeczy dostrzegasz wady. Dużo się martwisz, zwłaszcza o zdrowie, i może ci być trudno się odprężyć. Przez perfekcjonizm kończenie zadań może ci zajmować sporo czasu.</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Niebieski</translation>
    </message>
    <message>
        <source>Capricorn &amp;&amp; Taurus</source>
        <translation>Koziorożec i Byk</translation>
    </message>
    <message>
        <source>Mother Teresa, Michael Jackson, Agatha Christie, Ingrid Bergman, Leo Tolstoy</source>
        <translation>Matka Teresa, Michael Jackson, Agatha Christie, Ingrid Bergman, Lew Tołstoj</translation>
    </message>
    <message>
        <source>Sapphire</source>
        <translation>Szafir</translation>
    </message>
    <message>
        <source>You are highly diplomatic individuals. You have a gift for seeing every side of an argument, and you can calm a quarrel with a few well-chosen words. Ruled by Venus, you love harmony, beauty and elegance, and you have highly refined taste in art, music and dress. You are charming, gracious and easy to get along with, and you make friends wherever you go. A strong sense of justice guides you, and you cannot bear to see anyone treated unfairly. You are at your best in partnership, and you give much thought and care to your relationships. You are romantic and affectionate, and you know how to make the people you love feel cherished. Your sociable nature and good manners make you a welcome guest and a fine host.</source>
        <translation>Masz wielki talent dyplomatyczny. Potrafisz dostrzec każdą stronę sporu i kilkoma dobrze dobranymi słowami załagodzić kłótnię. Twoją planetą władającą jest Wenus, dlatego kochasz harmonię, piękno i elegancję, a w sztuce, muzyce i ubiorze masz wyjątkowo wyrafinowany gust. Cechuje cię urok, wdzięk i łatwość w obcowaniu z ludźmi, a przyjaciół zjednujesz sobie wszędzie, gdzie się pojawisz. Kieruje tobą silne poczucie sprawiedliwości i nie potrafisz spokojnie patrzeć, gdy ktoś jest krzywdzony. Najlepiej czujesz się w partnerstwie, a swoim związkom poświęcasz wiele uwagi i troski. Romantyzm i czułość masz w naturze i wiesz, jak sprawić, by ukochani ludzie czuli się docenieni. Towarzyska natura i dobre maniery sprawiają, że wszędzie witają cię z radością, a u siebie potrafisz pięknie podjąć gości.</translation>
    </message>
    <message>
        <source>You cannot take make decisions easily, because you weigh every option so carefully that the moment to act may pass you by. You dislike conflict so much that you may agree to things you do not really want, just to keep the peace. You can be easily swayed by others and may depend far too much on their approval. At times you can be vain, lazy or too fond of pleasure.</source>
        <translation>Trudno ci podejmować decyzje, bo każdą możliwość ważysz tak starannie, że chwila na działanie może minąć. Tak bardzo nie lubisz konfliktów, że potrafisz zgodzić się na coś, czego wcale nie chcesz, byle zachować spokój. Łatwo ulegasz wpływom innych i możesz za bardzo zależeć od ich aprobaty. Czasem zdarza ci się próżność, lenistwo albo nadmierne zamiłowanie do przyjemności.</translation>
    </message>
    <message>
        <source>Aquarius and Gemini</source>
        <translation>Wodnik i Bliźnięta</translation>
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
        <translation>Masz w sobie intensywność i silną wolę, a niczego nie robisz połowicznie. Gdy raz poświęcisz się jakiemuś celowi, człowiekowi lub sprawie, trwasz przy tym z niezwykłą determinacją i wytrwałością. Masz przenikliwy umysł i wyostrzoną intuicję, potrafisz przejrzeć pozory i odkryć ukrytą prawdę. Cechuje cię zaradność i odwaga, a także rzadka umiejętność odbudowania życia po stracie. Twoja lojalność jest głęboka, a ci, których kochasz, mogą liczyć na twoją zaciekłą obronę. Twoje emocje sięgają głęboko, a namiętność nadaje przyjaźni i miłości wyjątkową siłę. Umiesz dochować tajemnicy, więc powierzone sekrety są u ciebie bezpieczne. Twoja magnetyczna obecność i cicha siła przyciągają ludzi, a w kryzysie pokazujesz to, co w tobie najlepsze.</translation>
    </message>
    <message>
        <source>Your bluntness may hurt a lot of people. You say exactly what you think, and you can be cutting when annoyed. You are secretive and find it hard to trust, so you may keep even close friends at arm&apos;s length. Jealousy and possessiveness can creep into your relationships, and you may demand a loyalty you do not always show. When wronged, you find it very hard to forgive, and you may brood over a hurt or seek revenge. Your need for control can make you manipulative, and your moods can be dark and intense.</source>
        <translation>Twoja bezpośredniość może zranić wielu ludzi. Mówisz dokładnie to, co myślisz, a gdy coś cię zirytuje, potrafisz ciąć słowami. Masz skrytą naturę i niełatwo ci zaufać, dlatego nawet bliskich przyjaciół możesz trzymać na dystans. Do twoich związków może się wkradać zazdrość i zaborczość, a ty możesz wymagać lojalności, której nie zawsze okazujesz w zamian. Gdy ktoś cię skrzywdzi, bardzo trudno ci przebaczyć i możesz długo rozpamiętywać urazę albo szukać zemsty. Potrzeba kontroli może skłaniać cię do manipulacji, a twoje nastroje bywają mroczne i gwałtowne.</translation>
    </message>
    <message>
        <source>Burgundy and Black</source>
        <translation>Bordowy i czarny</translation>
    </message>
    <message>
        <source>Cancer &amp;&amp; Pisces</source>
        <translation>Rak i Ryby</translation>
    </message>
    <message>
        <source>Marie Curie, Pablo Picasso, Bill Gates, Claude Monet, Robert Louis Stevenson</source>
        <translation>Maria Skłodowska-Curie, Pablo Picasso, Bill Gates, Claude Monet, Robert Louis Stevenson</translation>
    </message>
    <message>
        <source>Topaz</source>
        <translation>Topaz</translation>
    </message>
    <message>
        <source>You are a happy go lucky lot, cheerful and optimistic, and you seem to find good fortune wherever you go. Ruled by generous Jupiter, you have a big heart and a giving spirit. You love freedom, travel and adventure, and you are always eager to see new places, meet new people and try new things. Your mind is broad and curious, and you are drawn to philosophy, religion, higher learning and the big questions of life. You are honest and straightforward, and you value truth above comfort. Your sense of humor is lively, and your enthusiasm is catching, so you are good company at any gathering. You are open-minded and tolerant of other cultures and beliefs. You are a natural teacher, and you enjoy passing on what you have picked up on your travels. Even when things go wrong, your faith that tomorrow will be better helps you to bounce back quickly and go on with a smile.</source>
        <translation>Masz w sobie beztroskę, pogodę ducha i optymizm, a szczęście zdaje się czekać na ciebie wszędzie, dokądkolwiek pójdziesz. Twoją planetą władającą jest hojny Jowisz, dlatego masz wielkie serce i szczodrą naturę. Kochasz wolność, podróże i przygody i zawsze chętnie odkrywasz nowe miejsca, poznajesz nowych ludzi i próbujesz nowych rzeczy. Masz otwarty, ciekawy świata umysł, a pociąga cię filozofia, religia, wiedza akademicka i wielkie pytania życia. Cechuje cię uczciwość i prostolinijność, a prawdę cenisz wyżej niż wygodę. Masz żywe poczucie humoru, a twój entuzjazm jest zaraźliwy, dlatego na każdym spotkaniu dobrze jest mieć cię obok. Z otwartością i tolerancją podchodzisz do innych kultur i przekonań. Masz dar nauczania i lubisz przekazywać to, czego nauczyły cię podróże. Nawet gdy coś idzie nie tak, wiara w to, że jutro będzie lepiej, pomaga ci szybko stanąć na nogi i iść dalej z uśmiechem.</translation>
    </message>
    <message>
        <source>You may be too outspoken, saying exactly what you think without pausing to consider how your words might land. Your restlessness makes it hard for you to settle down or to commit, and you may dislike routine and responsibility. You can be careless with money and details, and you too often promise more than you can deliver. At times you may seem preachy, tactless or impatient.</source>
        <translation>Możesz mówić zbyt otwarcie, wypowiadając dokładnie to, co myślisz, bez zastanowienia, jak twoje słowa zostaną odebrane. Niespokojny duch nie pozwala ci się ustatkować ani zaangażować, a rutyna i odpowiedzialność mogą cię uwierać. Potrafisz beztrosko podchodzić do pieniędzy i szczegółów i zbyt często obiecujesz więcej, niż możesz dać. Czasem zdarza ci się prawić morały, a bywa, że brakuje ci taktu lub cierpliwości.</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Purpurowy</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Czwartek</translation>
    </message>
    <message>
        <source>Aries &amp;&amp; Leo</source>
        <translation>Baran i Lew</translation>
    </message>
    <message>
        <source>Winston Churchill, Walt Disney, Mark Twain, Jane Austen, Frank Sinatra, Emily Dickinson, Steven Spielberg</source>
        <translation>Winston Churchill, Walt Disney, Mark Twain, Jane Austen, Frank Sinatra, Emily Dickinson, Steven Spielberg</translation>
    </message>
    <message>
        <source>Turquoise</source>
        <translation>Turkus</translation>
    </message>
    <message>
        <source>You are people with a traditional frame of mind. You respect experience, order and the lessons of the past, and you build your life on solid foundations. Ruled by Saturn, you are serious, disciplined and ambitious, and you climb toward your goals one patient step at a time. You are practical and responsible, and you are often the one who takes charge when others lose their heads. You have great powers of endurance and self-control, and hard work does not scare you. You are careful with money and plan wisely for the years ahead. Your dry, quiet sense of humor surprises those who think you stern. You are loyal, dependable and true to your word, and whatever you build, at work or at home, is made to last for many generations.</source>
        <translation>Masz tradycyjny sposób myślenia. Szanujesz doświadczenie, porządek i lekcje przeszłości, a swoje życie budujesz na solidnych fundamentach. Twoją planetą władającą jest Saturn, dlatego cechuje cię powaga, dyscyplina i ambicja, a do celów wspinasz się cierpliwie, krok po kroku. Masz praktyczne podejście i poczucie odpowiedzialności, a często to ty przejmujesz ster, gdy inni tracą głowę. Masz wielką wytrzymałość i samokontrolę, a ciężka praca cię nie przeraża. Ostrożnie gospodarujesz pieniędzmi i mądrze planujesz przyszłe lata. Twoje suche, ciche poczucie humoru zaskakuje tych, którzy uważają cię za surową osobę. Cechuje cię lojalność, niezawodność i słowność, a wszystko, co budujesz, w pracy czy w domu, ma przetrwać wiele pokoleń.</translation>
    </message>
    <message>
        <source>You are very rigid in nature and slow to accept new ideas or methods that have not been tested. You can be pessimistic, expecting the worst and finding it hard to enjoy success once it arrives. Your ambition may become so strong that work crowds out friendship, love and rest. You can be cold, reserved and hard to get close to, and you may hide your feelings behind a stern face. At times you are too concerned with status and appearances, and you may judge others by their position rather than their nature. You can also be stingy and unforgiving.</source>
        <translation>Brakuje ci elastyczności i niechętnie przyjmujesz nowe pomysły czy metody, których nikt jeszcze nie sprawdził. Potrafisz popadać w pesymizm, spodziewając się najgorszego, i trudno ci cieszyć się sukcesem, gdy już nadejdzie. Ambicja może stać się tak silna, że praca wyprze przyjaźń, miłość i odpoczynek. Możesz sprawiać wrażenie osoby chłodnej, zamkniętej i trudno dostępnej, a swoje uczucia ukrywasz za surową miną. Czasami zbytnio przejmujesz się statusem i pozorami i możesz oceniać innych po ich pozycji, a nie po charakterze. Zdarza ci się też skąpstwo i pamiętliwość.</translation>
    </message>
    <message>
        <source>Brown</source>
        <translation>Brązowy</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Sobota</translation>
    </message>
    <message>
        <source>Taurus &amp;&amp; Virgo</source>
        <translation>Byk i Panna</translation>
    </message>
    <message>
        <source>Isaac Newton, Martin Luther King Jr., Elvis Presley, Muhammad Ali, Louis Pasteur, Stephen Hawking, David Bowie</source>
        <translation>Isaac Newton, Martin Luther King, Elvis Presley, Muhammad Ali, Ludwik Pasteur, Stephen Hawking, David Bowie</translation>
    </message>
    <message>
        <source>Garnet</source>
        <translation>Granat</translation>
    </message>
    <message>
        <source>You are magnetic in nature, and your originality and warmth attract people from every walk of life. You are independent and inventive, and you think for yourself instead of following the crowd. Ruled by Saturn, you combine bold, forward-looking ideas with the patience to work them out. You are humanitarian at heart and care deeply about fairness, freedom and the good of society. You are friendly, open-minded and tolerant, and you accept people exactly as they are. Your mind is logical and progressive, and you are often ahead of your time in science, technology, the arts or social causes. You are loyal to your ideals and to your friends, and you value honesty. Your unusual point of view helps others to see old problems in a completely new light.</source>
        <translation>Masz w sobie magnetyzm, a twoja oryginalność i ciepło przyciągają ludzi z każdego środowiska. Cechuje cię niezależność i pomysłowość, a myślisz samodzielnie, zamiast iść za tłumem. Twoją planetą władającą jest Saturn, dlatego łączysz śmiałe, wybiegające w przyszłość pomysły z cierpliwością potrzebną do ich dopracowania. Masz humanitarne serce i głęboko troszczysz się o sprawiedliwość, wolność i dobro społeczeństwa. Życzliwość, otwartość i tolerancja to twoja natura, a ludzi akceptujesz dokładnie takimi, jacy są. Masz logiczny i postępowy umysł i często wyprzedzasz swoje czasy w nauce, technice, sztuce czy sprawach społecznych. Dochowujesz wierności swoim ideałom i przyjaciołom i cenisz uczciwość. Twoje niezwykłe spojrzenie pomaga innym zobaczyć stare problemy w zupełnie nowym świetle.</translation>
    </message>
    <message>
        <source>You do not make friends very easily, at least not truly close ones. Though you get along well with many people, you keep most of them at a polite distance and rarely let anyone see your deepest feelings. You can seem cool, detached and aloof, more interested in humanity as a whole than in the person in front of you. You are fiercely independent and may resist advice, rules and authority simply on principle. Your opinions can become fixed, and you may be stubborn and contrary when challenged. At times you are unpredictable and eccentric to the point of being hard to follow. You may also love an idea more than the practical work of making it happen.</source>
        <translation>Niełatwo zawierasz przyjaźnie, przynajmniej te naprawdę bliskie. Choć dobrze dogadujesz się z wieloma ludźmi, większość z nich trzymasz na uprzejmy dystans i rzadko pozwalasz komukolwiek zobaczyć swoje najgłębsze uczucia. Możesz sprawiać wrażenie osoby chłodnej, zdystansowanej i wyniosłej, bardziej zainteresowanej ludzkością jako całością niż człowiekiem, który stoi przed tobą. Zaciekle bronisz swojej niezależności i możesz sprzeciwiać się radom, zasadom i autorytetom dla samej zasady. Twoje poglądy potrafią skostnieć, a gdy ktoś je podważa, uparcie idziesz pod prąd. Czasem twoja nieprzewidywalność i ekscentryczność sprawiają, że trudno za tobą nadążyć. Możesz też bardziej kochać samą ideę niż praktyczną pracę nad jej urzeczywistnieniem.</translation>
    </message>
    <message>
        <source>Violet</source>
        <translation>Fioletowy</translation>
    </message>
    <message>
        <source>Wolfgang Amadeus Mozart, Abraham Lincoln, Charles Darwin, Charles Dickens, Bob Marley</source>
        <translation>Wolfgang Amadeusz Mozart, Abraham Lincoln, Karol Darwin, Charles Dickens, Bob Marley</translation>
    </message>
    <message>
        <source>Amethyst</source>
        <translation>Ametyst</translation>
    </message>
    <message>
        <source>You are very adjusting, friendly and good- natured people. You flow easily around obstacles, like the water that is your element, and you fit in with any group. You are deeply compassionate and feel the pain of others as if it were your own, so you are always ready to help anyone in need. Ruled by Jupiter, you are generous and kind, giving without expecting anything in return. You have a rich imagination and a strong artistic gift, and music, poetry and dance come naturally to you. You are quick to forgive, and you can see the good in those others have given up on. You are gentle, romantic and selfless in love, and your spiritual outlook brings comfort to those around you.</source>
        <translation>Cechuje cię łatwość dostosowania się, życzliwość i dobroduszność. Łatwo omijasz przeszkody jak woda, która jest twoim żywiołem, i odnajdujesz się w każdej grupie. Masz w sobie głębokie współczucie i czujesz cudzy ból jak własny, dlatego zawsze chętnie pomagasz każdemu w potrzebie. Twoją planetą władającą jest Jowisz, dlatego hojność i dobroć masz we krwi i dajesz, nie oczekując niczego w zamian. Masz bogatą wyobraźnię i duży talent artystyczny, a muzyka, poezja i taniec przychodzą ci naturalnie. Szybko przebaczasz i potrafisz dostrzec dobro w tych, których inni już skreślili. W miłości okazujesz łagodność, romantyzm i bezinteresowność, a twoje duchowe spojrzenie na świat przynosi pociechę ludziom wokół ciebie.</translation>
    </message>
    <message>
        <source>You want people to sympathize with your troubles, and you may slip into the role of the victim whenever life gets hard. You are easily hurt and easily led, and your trusting nature can be used by others. You tend to escape from harsh reality into daydreams, and you may put off difficult decisions. You can be vague, disorganized and impractical, and your moods may swing between hope and gloom without any warning.</source>
        <translation>Chcesz, by ludzie współczuli ci w twoich kłopotach, a gdy życie staje się trudne, możesz wchodzić w rolę ofiary. Łatwo cię zranić i łatwo tobą pokierować, a twoją ufność inni mogą wykorzystać. Masz skłonność do uciekania przed twardą rzeczywistością w marzenia i możesz odkładać trudne decyzje. Bywa, że brakuje ci konkretu, porządku i praktycznego podejścia, a twoje nastroje bez ostrzeżenia wahają się między nadzieją a przygnębieniem.</translation>
    </message>
    <message>
        <source>Sea green</source>
        <translation>Morski</translation>
    </message>
    <message>
        <source>Albert Einstein, Michelangelo, Alexander Graham Bell, Ruth Bader Ginsburg, Elizabeth Taylor</source>
        <translation>Albert Einstein, Michał Anioł, Alexander Graham Bell, Ruth Bader Ginsburg, Elizabeth Taylor</translation>
    </message>
    <message>
        <source>Aquamarine</source>
        <translation>Akwamaryn</translation>
    </message>
    <message>
        <source>Justice upright is tied to the Hebrew letter Lamed (Ox Goad), the staff that keeps the ox on its straight furrow, and it holds up the scales of balance in your life. Like the figure on the card, with scales in one hand and a sword in the other, you join clear judgment to a resolute will. You weigh every decision with care, looking at the facts before you act. This card reminds you that cause and effect rule all things, and that what you give out will sooner or later return to you. Your aspirations are best reached through honesty and integrity. You value truth and the law, and you expect others to keep their word as you keep yours. Contracts, lawsuits and fair settlements are favored under this card.</source>
        <translation>Sprawiedliwość w pozycji prostej związana jest z hebrajską literą Lamed (oścień) – kijem, który prowadzi wołu prostą bruzdą – i utrzymuje w twoim życiu szale w równowadze. Jak postać na karcie, z wagą w jednej dłoni i mieczem w drugiej, łączysz trzeźwy osąd ze zdecydowaną wolą. Każdą decyzję starannie ważysz, a zanim zaczniesz działać, przyglądasz się faktom. Ta karta przypomina, że wszystkim rządzi prawo przyczyny i skutku i że to, co dajesz, prędzej czy później do ciebie wróci. Swoje dążenia najlepiej zrealizujesz dzięki uczciwości i prawości. Cenisz prawdę i prawo i oczekujesz, że inni dotrzymają słowa tak jak ty. Ta karta sprzyja umowom, sprawom sądowym i sprawiedliwym ugodom.</translation>
    </message>
    <message>
        <source>Temperance upright rests on the Hebrew letter Samekh (Prop hand), the support that holds things steady, and it shows an angel pouring water between two cups. You seek balance in all things and know how to blend opposing forces into something whole. Flexibility and patience are your strengths, and you rarely swing to extremes. This card warns you to guard against addiction and excess, for moderation is the key to your well-being. You value equality and fairness in your dealings with others. Conservation of your energy and resources helps you thrive in the long run. The path winds from the pool toward a crown of light, and so the middle way leads somewhere worth reaching.</source>
        <translation>Umiarkowanie w pozycji prostej opiera się na hebrajskiej literze Samech (podpora) – wsparciu, które utrzymuje wszystko w równowadze – i ukazuje anioła przelewającego wodę z kielicha do kielicha. We wszystkim szukasz równowagi i umiesz łączyć przeciwstawne siły w spójną całość. Elastyczność i cierpliwość to twoje mocne strony i rzadko popadasz w skrajności. Ta karta ostrzega przed uzależnieniem i nadmiarem, bo kluczem do twojego dobrostanu jest umiar. W kontaktach z innymi cenisz równość i sprawiedliwość. Oszczędne gospodarowanie energią i zasobami pozwala ci rozkwitać na dłuższą metę. Ścieżka wije się od sadzawki ku koronie światła – tak i złoty środek prowadzi do celu, do którego warto dojść.</translation>
    </message>
    <message>
        <source>The Queen of Swords upright sits high among the clouds with her sword held straight, and she reflects a mature and experienced person with a sharp and perceptive mind. You are bold and witty, and you see through pretense easily. Your intellect is your greatest strength, and you use it to cut through confusion and find the truth. You have known sorrow, and it has made you wise, not bitter. Yet you must beware of intellectual manipulations, both your own and those of others, and of the mental chaos that comes from thinking too much. Her raised hand welcomes everyone who speaks plainly to her.</source>
        <translation>Królowa Mieczy w pozycji prostej zasiada wysoko wśród chmur z prosto trzymanym mieczem i odzwierciedla dojrzałą, doświadczoną osobę o bystrym i przenikliwym umyśle. Cechuje cię śmiałość i błyskotliwość, a przez pozory przenikasz z łatwością. Intelekt to twoja największa siła – używasz go, by przebić się przez zamęt i dotrzeć do prawdy. Smutek nie jest ci obcy, ale przyniósł ci mądrość, a nie gorycz. Musisz jednak strzec się intelektualnych manipulacji, zarówno własnych, jak i cudzych, oraz chaosu myśli, który bierze się z nadmiernego rozmyślania. Jej uniesiona dłoń wita każdego, kto mówi do niej otwarcie.</translation>
    </message>
    <message>
        <source>The Knight of Wands upright sits boldly on a rearing horse, and he stands for the passionate and adventurous spirit in you, always eager for the next challenge. Your energy seems endless, and you rush toward new horizons with great enthusiasm. You may be impulsive, restless or hot-tempered, and you find it hard to wait. Yet your flexible intuition helps you adapt quickly when plans change. You inspire others with your courage and your love of action. When you learn to channel your fire wisely, you can achieve remarkable things in a short time.</source>
        <translation>Rycerz Buław w pozycji prostej śmiało siedzi na koniu stającym dęba i uosabia twojego namiętnego, żądnego przygód ducha, zawsze gotowego na kolejne wyzwanie. Twoja energia wydaje się niewyczerpana, a ku nowym horyzontom pędzisz z wielkim entuzjazmem. Bywa, że działasz impulsywnie, nie możesz usiedzieć w miejscu albo wybuchasz gniewem, a czekanie przychodzi ci z trudem. Elastyczna intuicja pomaga ci jednak szybko się dostosować, gdy plany się zmieniają. Inspirujesz innych swoją odwagą i zamiłowaniem do działania. Gdy nauczysz się mądrze kierować swoim ogniem, w krótkim czasie możesz osiągnąć niezwykłe rzeczy.</translation>
    </message>
    <message>
        <source>The Queen of Pentacles upright sits in a flowering garden with a gold coin in her lap, and she speaks of a mature, practical and good-hearted nature like yours. You value material security, and you work hard to build a safe and welcoming home. You are resourceful and can make much from little. Others see you as reliable and trustworthy, someone to count on in times of need. You balance work and family with grace, and you enjoy the simple pleasures of nature and good food shared with friends. Your care is practical, seldom sentimental. Nurture yourself as well as others, and your life becomes abundant.</source>
        <translation>Królowa Denarów w pozycji prostej siedzi w kwitnącym ogrodzie ze złotą monetą na kolanach i mówi o dojrzałej, praktycznej i dobrej naturze – takiej jak twoja. Cenisz bezpieczeństwo materialne i ciężko pracujesz, by stworzyć pewny i gościnny dom. Masz w sobie zaradność i potrafisz z niewielu rzeczy zrobić wiele. Inni widzą w tobie osobę niezawodną i godną zaufania, na którą można liczyć w potrzebie. Z wdziękiem godzisz pracę z życiem rodzinnym i cieszą cię proste przyjemności natury oraz dobre jedzenie w gronie przyjaciół. Twoja troska jest praktyczna, rzadko sentymentalna. Dbaj o siebie tak samo jak o innych, a twoje życie stanie się pełne obfitości.</translation>
    </message>
    <message>
        <source>Saturn is the sixth planet from the Sun and the most distant of the classical planets that the ancients knew of, and so in traditional astrology it marks the outer boundary of the known world. It takes about twenty-nine and a half years to travel once through the zodiac, and its slow, steady course has made it the planet of time, duty, discipline and limits. Saturn rules Capricorn and, in traditional astrology, Aquarius as well. People ruled by Saturn take the long view: they accept that good things take time, and they do not expect anything to be given to them for free. They often mature early and grow more relaxed with age, and the success they reach late in life is solid and lasting. When Saturn returns to the place it held at birth, around the ages of twenty-nine and fifty-eight, life often calls for a reckoning and a new level of maturity. Saturn teaches through hardship and delay, but it rewards those who persevere.</source>
        <translation>Saturn jest szóstą planetą od Słońca i najdalszą z klasycznych planet znanych starożytnym, dlatego w astrologii tradycyjnej wyznacza zewnętrzną granicę znanego świata. Jedno okrążenie zodiaku zajmuje mu około dwudziestu dziewięciu i pół roku, a jego powolny, równy bieg uczynił go planetą czasu, obowiązku, dyscypliny i ograniczeń. Saturn włada Koziorożcem, a w astrologii tradycyjnej także Wodnikiem. Osoby, którymi rządzi Saturn, patrzą daleko w przyszłość: przyjmują, że na dobre rzeczy trzeba czasu, i nie oczekują, że cokolwiek dostaną za darmo. Często wcześnie dojrzewają, z wiekiem stają się coraz swobodniejsze, a sukces, który osiągają późno, jest solidny i trwały. Gdy Saturn wraca na miejsce, które zajmował w chwili narodzin – około dwudziestego dziewiątego i pięćdziesiątego ósmego roku życia – życie często wymaga rozliczenia i wejścia na nowy poziom dojrzałości. Saturn uczy przez trudności i zwłokę, ale nagradza tych, którzy wytrwają.</translation>
    </message>
</context>
<context>
    <name>modAstroTarot::date</name>
    <message>
        <source>%1 %2, %3</source>
        <extracomment>A date of birth: %1 is the month&apos;s name as it stands in a date, %2 the day and %3 the year, as in &quot;March 5, 1990&quot;. Give the order and the words around them your language writes a date in.</extracomment>
        <translation>%2 %1 %3</translation>
    </message>
    <message>
        <source>%1 1, %3</source>
        <extracomment>The first day of a month, which some languages write apart (&quot;1er mars 1990&quot;, &quot;1º de março de 1990&quot;): %1 is the month&apos;s name as it stands in a date, %3 the year; the day, 1, is written in the pattern itself.</extracomment>
        <translation>1 %1 %3</translation>
    </message>
    <message>
        <source>January</source>
        <extracomment>A month&apos;s name as it stands in a date of birth, after the day (in the genitive where your language declines it there).</extracomment>
        <translation>stycznia</translation>
    </message>
    <message>
        <source>February</source>
        <translation>lutego</translation>
    </message>
    <message>
        <source>March</source>
        <translation>marca</translation>
    </message>
    <message>
        <source>April</source>
        <translation>kwietnia</translation>
    </message>
    <message>
        <source>May</source>
        <translation>maja</translation>
    </message>
    <message>
        <source>June</source>
        <translation>czerwca</translation>
    </message>
    <message>
        <source>July</source>
        <translation>lipca</translation>
    </message>
    <message>
        <source>August</source>
        <translation>sierpnia</translation>
    </message>
    <message>
        <source>September</source>
        <translation>września</translation>
    </message>
    <message>
        <source>October</source>
        <translation>października</translation>
    </message>
    <message>
        <source>November</source>
        <translation>listopada</translation>
    </message>
    <message>
        <source>December</source>
        <translation>grudnia</translation>
    </message>
</context>
</TS>
