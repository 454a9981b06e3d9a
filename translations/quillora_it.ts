<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>CardPage</name>
    <message>
        <source>Keywords</source>
        <translation>Parole chiave</translation>
    </message>
    <message>
        <source>&lt;&lt; Back</source>
        <translation>&lt;&lt; Indietro</translation>
    </message>
    <message>
        <source>Next &gt;&gt;</source>
        <translation>Avanti &gt;&gt;</translation>
    </message>
    <message>
        <source>You have reached the last card</source>
        <translation>Questa è l'ultima carta</translation>
    </message>
    <message>
        <source>You are at the first card</source>
        <translation>Questa è la prima carta</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Shows this help and ends.</source>
        <translation>Mostra questo aiuto ed esce.</translation>
    </message>
    <message>
        <source>Shows the version and ends.</source>
        <translation>Mostra la versione ed esce.</translation>
    </message>
    <message>
        <source>Gives an astrology-and-tarot character reading from a date of birth.
A reading file given as FILE opens as &quot;Open Previously Saved Reading&quot; opens it.
Qt&apos;s own options, such as -platform and -style, are understood as well.</source>
        <translation>Offre una lettura del carattere, con l'astrologia e i tarocchi, a partire da una data di nascita.
Un file di lettura indicato come FILE si apre come con «Apri una lettura salvata».
Sono riconosciute anche le opzioni proprie di Qt, come -platform e -style.</translation>
    </message>
    <message>
        <source>A saved reading (%1) to open.</source>
        <extracomment>%1 is the reading files&apos; suffix, &quot;.atr&quot;.</extracomment>
        <translation>Una lettura salvata (%1) da aprire.</translation>
    </message>
    <message>
        <source>Only one reading file can be opened at a time.</source>
        <translation>Si può aprire un solo file di lettura alla volta.</translation>
    </message>
    <message>
        <source>Speaks the language CODE for this run: %1.</source>
        <extracomment>%1 lists the codes, &quot;en, es, pt_BR, de, fr&quot;. CODE stays as it is.</extracomment>
        <translation>Usa la lingua CODE solo per questo avvio: %1.</translation>
    </message>
    <message>
        <source>Unknown language &quot;%1&quot;: choose one of %2.</source>
        <extracomment>%1 is the code given, %2 the codes Quillora knows.</extracomment>
        <translation>Lingua sconosciuta «%1»: scegline una tra %2.</translation>
    </message>
</context>
<context>
    <name>ElementSuitPage</name>
    <message>
        <source>Keywords: </source>
        <translation>Parole chiave: </translation>
    </message>
    <message>
        <source>Direction: </source>
        <translation>Punto cardinale: </translation>
    </message>
    <message>
        <source>Season: </source>
        <translation>Stagione: </translation>
    </message>
</context>
<context>
    <name>Lettering</name>
    <message>
        <source>The Emperor</source>
        <extracomment>The title on a tarot card&apos;s picture, as the card is printed in your language&apos;s common decks.</extracomment>
        <translation>L'Imperatore</translation>
    </message>
    <message>
        <source>The Hierophant</source>
        <translation>Il Papa</translation>
    </message>
    <message>
        <source>The Lovers</source>
        <translation>Gli Amanti</translation>
    </message>
    <message>
        <source>The Chariot</source>
        <translation>Il Carro</translation>
    </message>
    <message>
        <source>The Moon</source>
        <translation>La Luna</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>La Forza</translation>
    </message>
    <message>
        <source>The Sun</source>
        <translation>Il Sole</translation>
    </message>
    <message>
        <source>The Hermit</source>
        <translation>L'Eremita</translation>
    </message>
    <message>
        <source>Justice</source>
        <translation>La Giustizia</translation>
    </message>
    <message>
        <source>The Empress</source>
        <translation>L'Imperatrice</translation>
    </message>
    <message>
        <source>Death</source>
        <translation>La Morte</translation>
    </message>
    <message>
        <source>Temperance</source>
        <translation>La Temperanza</translation>
    </message>
    <message>
        <source>The Devil</source>
        <translation>Il Diavolo</translation>
    </message>
    <message>
        <source>The Star</source>
        <translation>La Stella</translation>
    </message>
    <message>
        <source>The High Priestess</source>
        <translation>La Papessa</translation>
    </message>
    <message>
        <source>The Hanged Man</source>
        <translation>L'Appeso</translation>
    </message>
    <message>
        <source>The World</source>
        <translation>Il Mondo</translation>
    </message>
    <message>
        <source>The Tower</source>
        <translation>La Torre</translation>
    </message>
    <message>
        <source>Wheel of Fortune</source>
        <translation>La Ruota della Fortuna</translation>
    </message>
    <message>
        <source>The Magician</source>
        <translation>Il Mago</translation>
    </message>
    <message>
        <source>King of
Wands</source>
        <extracomment>A court card&apos;s title on its picture, in two lines: the first drawn small, the second large. Break it where your language reads best.</extracomment>
        <translation>Re di
Bastoni</translation>
    </message>
    <message>
        <source>Wands</source>
        <extracomment>A suit&apos;s name in the header of its court cards and aces, drawn in capitals.</extracomment>
        <translation>Bastoni</translation>
    </message>
    <message>
        <source>King of
Pentacles</source>
        <translation>Re di
Denari</translation>
    </message>
    <message>
        <source>Pentacles</source>
        <translation>Denari</translation>
    </message>
    <message>
        <source>Knight of
Swords</source>
        <translation>Cavaliere di
Spade</translation>
    </message>
    <message>
        <source>Swords</source>
        <translation>Spade</translation>
    </message>
    <message>
        <source>Queen of
Cups</source>
        <translation>Regina di
Coppe</translation>
    </message>
    <message>
        <source>Cups</source>
        <translation>Coppe</translation>
    </message>
    <message>
        <source>Queen of
Wands</source>
        <translation>Regina di
Bastoni</translation>
    </message>
    <message>
        <source>Knight of
Pentacles</source>
        <translation>Cavaliere di
Denari</translation>
    </message>
    <message>
        <source>Queen of
Swords</source>
        <translation>Regina di
Spade</translation>
    </message>
    <message>
        <source>King of
Cups</source>
        <translation>Re di
Coppe</translation>
    </message>
    <message>
        <source>Knight of
Wands</source>
        <translation>Cavaliere di
Bastoni</translation>
    </message>
    <message>
        <source>Queen of
Pentacles</source>
        <translation>Regina di
Denari</translation>
    </message>
    <message>
        <source>King of
Swords</source>
        <translation>Re di
Spade</translation>
    </message>
    <message>
        <source>Knight of
Cups</source>
        <translation>Cavaliere di
Coppe</translation>
    </message>
    <message>
        <source>Ace of
Wands</source>
        <extracomment>An ace&apos;s title on its picture, in two lines as a court card&apos;s.</extracomment>
        <translation>Asso di
Bastoni</translation>
    </message>
    <message>
        <source>Ace of
Pentacles</source>
        <translation>Asso di
Denari</translation>
    </message>
    <message>
        <source>Ace of
Swords</source>
        <translation>Asso di
Spade</translation>
    </message>
    <message>
        <source>Ace of
Cups</source>
        <translation>Asso di
Coppe</translation>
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
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>&amp;Online Help</source>
        <translation>&amp;Guida online</translation>
    </message>
    <message>
        <source>&amp;Visit Us Online</source>
        <translation>&amp;Visita il nostro sito</translation>
    </message>
    <message>
        <source>Check for Software &amp;Update</source>
        <translation>Cerca &amp;aggiornamenti</translation>
    </message>
    <message>
        <source>&amp;About Software</source>
        <translation>&amp;Informazioni</translation>
    </message>
    <message>
        <source>&amp;Donate</source>
        <translation>&amp;Dona</translation>
    </message>
    <message>
        <source>Make Money &amp;Online</source>
        <translation>&amp;Guadagna online</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Lingua</translation>
    </message>
</context>
<context>
    <name>OpenWebPage</name>
    <message>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website.</source>
        <translation>Lavora da casa: avvia la tua attività su Internet e guadagna online. Ottieni questo programma completamente personalizzato con il marchio del tuo sito.</translation>
    </message>
    <message>
        <source>Click here for more details.</source>
        <translation>Fai clic qui per saperne di più.</translation>
    </message>
</context>
<context>
    <name>PictureNames</name>
    <message>
        <source>%1, tarot card</source>
        <translation>%1, carta dei tarocchi</translation>
    </message>
    <message>
        <source>%1, sun sign emblem</source>
        <translation>%1, emblema del segno solare</translation>
    </message>
</context>
<context>
    <name>ReadingFile</name>
    <message>
        <source>It is not a file.</source>
        <translation>Non è un file.</translation>
    </message>
    <message>
        <source>Please Check The File.</source>
        <translation>Controlla il file.</translation>
    </message>
    <message>
        <source>Rich Text Format (%1)</source>
        <extracomment>The type of Quillora&apos;s own reading files. The English name is a long-standing misnomer (they are not Rich Text): call them what they are, &quot;Quillora reading&quot;. %1 is their pattern, &quot;*.atr&quot;.</extracomment>
        <translation>Lettura Quillora (%1)</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>Documento PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The reading could not be saved.</source>
        <translation>Non è stato possibile salvare la lettura.</translation>
    </message>
    <message>
        <source>Select the source file</source>
        <translation>Scegli il file da aprire</translation>
    </message>
    <message>
        <source>Astrology Tarot (%1)</source>
        <extracomment>The type of the files Open lists; %1 is their pattern, &quot;*.atr&quot;.</extracomment>
        <translation>Lettura Quillora (%1)</translation>
    </message>
    <message>
        <source>The reading file &quot;%1&quot; could not be opened.</source>
        <translation>Non è stato possibile aprire il file di lettura «%1».</translation>
    </message>
</context>
<context>
    <name>ReadingPdf</name>
    <message>
        <source>Quillora reading for</source>
        <translation>Lettura Quillora per</translation>
    </message>
    <message>
        <source>Date of birth: %1</source>
        <translation>Data di nascita: %1</translation>
    </message>
    <message>
        <source>Sun sign: %1</source>
        <translation>Segno solare: %1</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Pagina %1 di %2</translation>
    </message>
    <message>
        <source>Quillora reading for %1</source>
        <translation>Lettura Quillora per %1</translation>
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
        <translation>Il programma è già in esecuzione</translation>
    </message>
</context>
<context>
    <name>SunSignPage</name>
    <message>
        <source>Your Date of Birth</source>
        <translation>La tua data di nascita</translation>
    </message>
    <message>
        <source>Your Zodiac Sign</source>
        <translation>Il tuo segno zodiacale</translation>
    </message>
    <message>
        <source>Click Here To Get The Details Positive Traits</source>
        <translation>Fai clic qui per leggere i tuoi pregi</translation>
    </message>
    <message>
        <source>Click Here To Get The Details Negative Traits</source>
        <translation>Fai clic qui per leggere i tuoi difetti</translation>
    </message>
    <message>
        <source>Click Here To Go Back To Main Screen</source>
        <translation>Fai clic qui per tornare al riepilogo</translation>
    </message>
</context>
<context>
    <name>UpdateReminder</name>
    <message>
        <source>There maybe an update to this software available</source>
        <extracomment>The English keeps the slip &quot;maybe&quot; for &quot;may be&quot; as the program has always shown it; write it correctly: &quot;There may be an update ...&quot;.</extracomment>
        <translation>Potrebbe esserci un aggiornamento per questo programma</translation>
    </message>
    <message>
        <source>Do you want to check for an update?</source>
        <translation>Vuoi controllare se c'è un aggiornamento?</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>Quillora program icon</source>
        <translation>Icona del programma Quillora</translation>
    </message>
    <message>
        <source>Astrology and tarot are among the most popular forms of divination, and both have been used for centuries to read human nature and fate. From the date of birth, Quillora determines the zodiac sign and the character traits tied to it, and it gives an overview of what the near future may hold. All rights to Quillora are held by its maker.</source>
        <translation>L'astrologia e i tarocchi sono tra le arti divinatorie più amate, e da secoli vi si ricorre per leggere la natura umana e il destino. Dalla data di nascita Quillora ricava il segno zodiacale e i tratti del carattere che gli sono propri, e offre uno sguardo su ciò che il prossimo futuro potrebbe riservare. Tutti i diritti su Quillora appartengono al suo autore.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Visit our web site for more astrology and tarot</source>
        <translation>Ancora astrologia e tarocchi sul nostro sito</translation>
    </message>
</context>
<context>
    <name>frmAstroTarotResult</name>
    <message>
        <source>The most popular astrology and tarot discussion forum: visit our web site</source>
        <translation>Il forum di astrologia e tarocchi più frequentato: visita il nostro sito</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Indietro</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salva</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Cards only from Major Arcana</source>
        <translation>Solo Arcani Maggiori</translation>
    </message>
    <message>
        <source>Cards only from Minor Arcana</source>
        <translation>Solo Arcani Minori</translation>
    </message>
    <message>
        <source>Cards from both Major Arcana and Minor Arcana</source>
        <translation>Arcani Maggiori e Minori</translation>
    </message>
    <message>
        <source>Welcome to Quillora. It helps you understand a person&apos;s character from the date of birth. Astrology and tarot are combined here: each sun sign is associated with an equivalent tarot card. The cards and their meanings come from the Quillora tarot deck, drawn for this program after the classic tarot.</source>
        <translation>Benvenuto in Quillora, il programma che ti aiuta a comprendere il carattere di una persona a partire dalla sua data di nascita. Qui astrologia e tarocchi si incontrano: a ogni segno solare corrisponde una carta dei tarocchi. Le carte e i loro significati provengono dai tarocchi Quillora, disegnati per questo programma sul modello dei tarocchi classici.</translation>
    </message>
    <message>
        <source>Co-brand this software for your site. Give your visitors free astrology and tarot readings under your own name. Click Here for more info on co-branding.</source>
        <translation>Offri questo programma sul tuo sito con il tuo marchio e regala ai tuoi visitatori letture gratuite di astrologia e tarocchi a tuo nome. Fai clic qui per saperne di più sul co-branding.</translation>
    </message>
    <message>
        <source>Get &amp;Astrology Tarot Result</source>
        <translation>Avvia la &amp;lettura</translation>
    </message>
    <message>
        <source>Visit the most popular astrology forum</source>
        <translation>Visita il forum di astrologia più frequentato</translation>
    </message>
    <message>
        <source>Click here to visit our web site</source>
        <translation>Fai clic qui per visitare il nostro sito</translation>
    </message>
    <message>
        <source>&amp;Open Previously Saved Reading</source>
        <translation>Apri una lettura &amp;salvata</translation>
    </message>
    <message>
        <source>Get the tarot card from one of the following options</source>
        <translation>Scegli le carte dei tarocchi tra queste opzioni</translation>
    </message>
    <message>
        <source>Personal Details</source>
        <translation>Dati personali</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Date of Birth</source>
        <translation>Data di nascita</translation>
    </message>
    <message>
        <source>Month of birth</source>
        <translation>Mese di nascita</translation>
    </message>
    <message>
        <source>Day of birth</source>
        <translation>Giorno di nascita</translation>
    </message>
    <message>
        <source>Year of birth</source>
        <translation>Anno di nascita</translation>
    </message>
    <message>
        <source>Please Enter Your Name</source>
        <translation>Inserisci il tuo nome</translation>
    </message>
    <message>
        <source>Please Select Tarot Card</source>
        <translation>Scegli le carte dei tarocchi</translation>
    </message>
    <message>
        <source>Please Enter Correct Date Or Month!</source>
        <translation>Inserisci un giorno e un mese validi!</translation>
    </message>
    <message>
        <source>Please Enter Correct Date Or Month !</source>
        <translation>Inserisci un giorno e un mese validi!</translation>
    </message>
</context>
<context>
    <name>frmSave</name>
    <message>
        <source>The most popular tarot discussion forum</source>
        <translation>Il forum di tarocchi più frequentato</translation>
    </message>
    <message>
        <source>Visit our web site</source>
        <translation>Visita il nostro sito</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Report</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salva</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>S&amp;tampa</translation>
    </message>
</context>
<context>
    <name>modAstroTarot</name>
    <message>
        <source>Major Arcana Tarot Cards</source>
        <translation>Arcani Maggiori</translation>
    </message>
    <message>
        <source>Minor Arcana Tarot Cards</source>
        <translation>Arcani Minori</translation>
    </message>
    <message>
        <source>Major And Minor Arcana Tarot Card</source>
        <translation>Arcani Maggiori e Minori</translation>
    </message>
    <message>
        <source>Sun Sign Details</source>
        <translation>Il tuo segno solare</translation>
    </message>
    <message>
        <source>Tarot Card Associated With Sun Sign</source>
        <translation>Carta del segno solare</translation>
    </message>
    <message>
        <source>Tarot Suit Associated with Element</source>
        <translation>Seme dell'elemento</translation>
    </message>
    <message>
        <source>Tarot Card Associated with Ruling Planet</source>
        <translation>Carta del pianeta dominante</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>Elemento</translation>
    </message>
    <message>
        <source>Element - </source>
        <translation>Elemento - </translation>
    </message>
    <message>
        <source>Ruling Planet</source>
        <translation>Pianeta dominante</translation>
    </message>
    <message>
        <source>Rulling Planet - </source>
        <extracomment>The English keeps the misspelling &quot;Rulling&quot; the report has always shown; spell it correctly: &quot;Ruling Planet - &quot;.</extracomment>
        <translation>Pianeta dominante - </translation>
    </message>
    <message>
        <source>Lucky Number</source>
        <translation>Numero fortunato</translation>
    </message>
    <message>
        <source>Lucky Number - </source>
        <translation>Numero fortunato - </translation>
    </message>
    <message>
        <source>Lucky Color</source>
        <translation>Colore fortunato</translation>
    </message>
    <message>
        <source>Lucky Color - </source>
        <translation>Colore fortunato - </translation>
    </message>
    <message>
        <source>Lucky Day</source>
        <translation>Giorno fortunato</translation>
    </message>
    <message>
        <source>Lucky Day - </source>
        <translation>Giorno fortunato - </translation>
    </message>
    <message>
        <source>Compatibility</source>
        <translation>Compatibilità</translation>
    </message>
    <message>
        <source>Compatibility - </source>
        <translation>Compatibilità - </translation>
    </message>
    <message>
        <source>Famous Personalities Born Under this Sign</source>
        <translation>Personaggi famosi del segno</translation>
    </message>
    <message>
        <source>Famous Personalities Born Under this Sign - </source>
        <translation>Personaggi famosi del segno - </translation>
    </message>
    <message>
        <source>BirthStone</source>
        <extracomment>The English runs the two words together as the program has always shown them; write your language&apos;s word for a birthstone.</extracomment>
        <translation>Pietra zodiacale</translation>
    </message>
    <message>
        <source>BirthStone - </source>
        <extracomment>As &quot;BirthStone&quot; above: your language&apos;s word for a birthstone.</extracomment>
        <translation>Pietra zodiacale - </translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualità</translation>
    </message>
    <message>
        <source>Quality - </source>
        <translation>Qualità - </translation>
    </message>
    <message>
        <source>Positive Traits</source>
        <translation>Pregi</translation>
    </message>
    <message>
        <source>Positive Traits - </source>
        <translation>Pregi - </translation>
    </message>
    <message>
        <source>Negative Traits</source>
        <translation>Difetti</translation>
    </message>
    <message>
        <source>Negative Traits - </source>
        <translation>Difetti - </translation>
    </message>
    <message>
        <source>Sun Sign - </source>
        <translation>Segno solare - </translation>
    </message>
    <message>
        <source>Card Name - </source>
        <translation>Nome della carta - </translation>
    </message>
    <message>
        <source>Description - </source>
        <translation>Descrizione - </translation>
    </message>
    <message>
        <source>Keywords - </source>
        <translation>Parole chiave - </translation>
    </message>
    <message>
        <source>Sun Sign Element - </source>
        <translation>Elemento del segno solare - </translation>
    </message>
    <message>
        <source>Sun Sign Element Description - </source>
        <translation>Descrizione dell'elemento del segno solare - </translation>
    </message>
    <message>
        <source>Direction - </source>
        <translation>Punto cardinale - </translation>
    </message>
    <message>
        <source>Season - </source>
        <translation>Stagione - </translation>
    </message>
    <message>
        <source>Element Description - </source>
        <translation>Descrizione dell'elemento - </translation>
    </message>
    <message>
        <source>Name - </source>
        <translation>Nome - </translation>
    </message>
    <message>
        <source>Aries</source>
        <translation>Ariete</translation>
    </message>
    <message>
        <source>Taurus</source>
        <translation>Toro</translation>
    </message>
    <message>
        <source>Gemini</source>
        <translation>Gemelli</translation>
    </message>
    <message>
        <source>Cancer</source>
        <translation>Cancro</translation>
    </message>
    <message>
        <source>Leo</source>
        <translation>Leone</translation>
    </message>
    <message>
        <source>Virgo</source>
        <translation>Vergine</translation>
    </message>
    <message>
        <source>Libra</source>
        <translation>Bilancia</translation>
    </message>
    <message>
        <source>Scorpio</source>
        <translation>Scorpione</translation>
    </message>
    <message>
        <source>Sagittarius</source>
        <translation>Sagittario</translation>
    </message>
    <message>
        <source>Capricorn</source>
        <translation>Capricorno</translation>
    </message>
    <message>
        <source>Aquarius</source>
        <translation>Acquario</translation>
    </message>
    <message>
        <source>Pisces</source>
        <translation>Pesci</translation>
    </message>
    <message>
        <source>January</source>
        <extracomment>A month as the month list shows it, on its own; lower case where the language writes months so.</extracomment>
        <translation>gennaio</translation>
    </message>
    <message>
        <source>February</source>
        <translation>febbraio</translation>
    </message>
    <message>
        <source>March</source>
        <translation>marzo</translation>
    </message>
    <message>
        <source>April</source>
        <translation>aprile</translation>
    </message>
    <message>
        <source>May</source>
        <translation>maggio</translation>
    </message>
    <message>
        <source>June</source>
        <translation>giugno</translation>
    </message>
    <message>
        <source>July</source>
        <translation>luglio</translation>
    </message>
    <message>
        <source>August</source>
        <translation>agosto</translation>
    </message>
    <message>
        <source>September</source>
        <translation>settembre</translation>
    </message>
    <message>
        <source>October</source>
        <translation>ottobre</translation>
    </message>
    <message>
        <source>November</source>
        <translation>novembre</translation>
    </message>
    <message>
        <source>December</source>
        <translation>dicembre</translation>
    </message>
    <message>
        <source>Your Sun Sign Element is %1</source>
        <extracomment>The element page&apos;s heading: %1 is the element&apos;s name.</extracomment>
        <translation>Elemento del tuo segno solare: %1</translation>
    </message>
    <message>
        <source>The Associated Tarot Suit is %1</source>
        <extracomment>The element page&apos;s suit line: %1 is the suit&apos;s name.</extracomment>
        <translation>Nei tarocchi il tuo elemento corrisponde al %1</translation>
    </message>
    <message>
        <source>The Ruling Planet of your Sun Sign is %1</source>
        <extracomment>The planet page&apos;s heading: %1 is the planet&apos;s name.</extracomment>
        <translation>Pianeta dominante del tuo segno solare: %1</translation>
    </message>
    <message>
        <source>Keywords: %1</source>
        <extracomment>The planet card&apos;s keywords: %1 is the list of keywords.</extracomment>
        <translation>Parole chiave: %1</translation>
    </message>
    <message>
        <source>Report Generated By %1</source>
        <extracomment>The line after every field&apos;s value: %1 is the address of the maker&apos;s home page.</extracomment>
        <translation>Report generato da %1</translation>
    </message>
</context>
<context>
    <name>modAstroTarot::data</name>
    <message>
        <source>Emperor</source>
        <translation>L'Imperatore</translation>
    </message>
    <message>
        <source>The Emperor upright is tied to the Hebrew letter Heh (Window), and it shows you looking out over your world with a commanding gaze. You build on solid foundations and you like to know the ground beneath you will hold. Others often see in you a father figure, someone who sets the rules, keeps order and takes responsibility when things get tough. Your authority comes from discipline and reason, not from passing moods, and you are confident enough to make firm decisions and stand by them. You value structure, clear plans and control over your affairs. At your best you protect those in your care and give them a stable home in which they can grow.</source>
        <translation>L'Imperatore al dritto è legato alla lettera ebraica Heh (Finestra) e ti mostra mentre osservi il tuo mondo con sguardo sicuro e autorevole. Costruisci su basi solide e vuoi essere certo che il terreno sotto i tuoi piedi regga. Gli altri vedono spesso in te una figura paterna, qualcuno che stabilisce le regole, mantiene l'ordine e si assume le responsabilità quando le cose si fanno difficili. La tua autorità nasce dalla disciplina e dalla ragione, non da umori passeggeri, e hai abbastanza sicurezza da prendere decisioni ferme e mantenerle. Apprezzi la struttura, i piani chiari e il controllo delle tue faccende. Nei tuoi momenti migliori proteggi chi è affidato alle tue cure e gli offri una casa stabile in cui crescere.</translation>
    </message>
    <message>
        <source>Solid Foundation, Father- figure, Authority, Confident, Discipline, Control, Reason</source>
        <translation>Basi solide, Figura paterna, Autorità, Sicurezza di sé, Disciplina, Controllo, Ragione</translation>
    </message>
    <message>
        <source>Hierophant</source>
        <translation>Il Papa</translation>
    </message>
    <message>
        <source>The Hierophant appears upright under the Hebrew letter Vav (Nail), the peg that joins heaven to earth, and it speaks of the ties that hold you to your community. You respect tradition, established institutions and the wisdom handed down by those who came before you. Society, government and religion are not empty words to you, for you find meaning in shared beliefs and rituals. You learn well from a good teacher and you often become one yourself, passing on what you know with great patience. Your spiritual life matters to you, and you seek guidance within a trusted framework.</source>
        <translation>Il Papa compare al dritto sotto la lettera ebraica Vav (Chiodo), il perno che unisce il cielo alla terra, e parla dei legami che ti uniscono alla tua comunità. Rispetti la tradizione, le istituzioni consolidate e la saggezza tramandata da chi è venuto prima di te. Società, governo e religione non sono per te parole vuote, perché trovi un senso nelle credenze e nei riti condivisi. Impari bene da un buon maestro e spesso lo diventi a tua volta, trasmettendo ciò che sai con grande pazienza. La vita spirituale conta per te, e cerchi una guida all'interno di un quadro di cui ti fidi.</translation>
    </message>
    <message>
        <source>Government, Society, Religion, Tradition, Teaching, Beliefs, Spiritual</source>
        <translation>Governo, Società, Religione, Tradizione, Insegnamento, Credenze, Spiritualità</translation>
    </message>
    <message>
        <source>Lovers</source>
        <translation>Gli Amanti</translation>
    </message>
    <message>
        <source>The Lovers upright carry the Hebrew letter Zain (Sword), the blade that divides and so makes choice possible, and they show you at a moment of alignment between heart and mind. You are drawn to deep bonds and to unions that touch every part of you, from passion and sexuality to shared values. Relationships are central to your life, and you learn about yourself through the people you love. The card asks you to choose with honesty and to commit fully once you have chosen. Love for you is never a game but a path of growth. Once your inner desires agree with your outer actions, a rare harmony follows, and the people closest to you feel it too.</source>
        <translation>Gli Amanti al dritto portano la lettera ebraica Zain (Spada), la lama che divide e rende così possibile la scelta, e ti mostrano in un momento di sintonia tra cuore e mente. Ti attirano i legami profondi e le unioni che toccano ogni parte di te, dalla passione e dalla sessualità ai valori condivisi. Le relazioni sono al centro della tua vita, e impari a conoscerti attraverso le persone che ami. La carta ti chiede di scegliere con sincerità e di impegnarti fino in fondo una volta che hai scelto. Per te l'amore non è mai un gioco, ma un cammino di crescita. Quando i tuoi desideri più intimi si accordano con le tue azioni, ne nasce un'armonia rara, e anche le persone a te più vicine la avvertono.</translation>
    </message>
    <message>
        <source>Alignment, Bonds, Passion, Unions, Relationships, Sexuality, Harmony</source>
        <translation>Sintonia, Legami, Passione, Unioni, Relazioni, Sessualità, Armonia</translation>
    </message>
    <message>
        <source>Chariot</source>
        <translation>Il Carro</translation>
    </message>
    <message>
        <source>The Chariot upright is linked to the Hebrew letter Cheth (Fence), the enclosure that guards and directs, and it tells of victory won through will and control. You are driven forward by a strong sense of purpose, and you can be assertive, even aggressive, when something stands in your way. Life for you is a journey to be mastered, not merely endured. Like the charioteer who steers two opposing beasts, you hold conflicting forces together through discipline. Movement suits you, and you rarely stay still for long. Keep your goal clearly in sight, trust your strength, and you will reach it in the end.</source>
        <translation>Il Carro al dritto è collegato alla lettera ebraica Cheth (Recinto), la cinta che protegge e indirizza, e racconta di una vittoria conquistata con la volontà e il controllo. Sei mosso da un forte senso di missione, e sai essere deciso, perfino aggressivo, quando qualcosa ti sbarra la strada. Per te la vita è un viaggio da padroneggiare, non soltanto da sopportare. Come l'auriga che guida due animali opposti, tieni insieme forze contrastanti grazie alla disciplina. Il movimento ti si addice, e raramente stai fermo a lungo. Tieni la meta ben in vista, confida nella tua forza e alla fine la raggiungerai.</translation>
    </message>
    <message>
        <source>Victory, Control, Aggressive, Journey, Assertion, Discipline, Movement</source>
        <translation>Vittoria, Controllo, Aggressività, Viaggio, Affermazione di sé, Disciplina, Movimento</translation>
    </message>
    <message>
        <source>Moon</source>
        <translation>La Luna</translation>
    </message>
    <message>
        <source>The Moon upright belongs to the Hebrew letter Qoph (Back of head), the seat of what lies behind conscious thought, and it leads you into the world of dream and shadow. Your subconscious mind is rich and active, and it speaks to you through images, symbols and vivid dreams. You have a powerful imagination, yet you can also be troubled by fears that have no clear source. Things are not always what they seem under this pale light, and illusions may cloud your judgment for a while. You are asked to trust your intuition and to move slowly and carefully through uncertain ground. Mystery attracts you, and you are not afraid to explore hidden feelings. Follow the path between the dog and the wolf, and the way through the night will slowly become clear.</source>
        <translation>La Luna al dritto appartiene alla lettera ebraica Qoph (Nuca), sede di ciò che sta dietro il pensiero cosciente, e ti conduce nel mondo del sogno e dell'ombra. Il tuo subconscio è ricco e attivo, e ti parla per immagini, simboli e sogni vividi. Hai un'immaginazione potente, ma puoi anche essere turbato da paure che non hanno un'origine chiara. Sotto questa luce pallida le cose non sono sempre ciò che sembrano, e per un po' le illusioni possono offuscare il tuo giudizio. Ti si chiede di fidarti dell'intuito e di muoverti piano e con cautela su un terreno incerto. Il mistero ti attrae, e non hai paura di esplorare i sentimenti nascosti. Segui il sentiero tra il cane e il lupo, e a poco a poco la strada nella notte si farà chiara.</translation>
    </message>
    <message>
        <source>Dream, Subconscious, Fear, Imagination, Illusions, Mystery, Intuition</source>
        <translation>Sogno, Subconscio, Paura, Immaginazione, Illusioni, Mistero, Intuizione</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>La Forza</translation>
    </message>
    <message>
        <source>Strength upright is bound to the Hebrew letter Teth (serpent), the coiled force of life, and it shows you taming the lion with a gentle hand, never with brute force. Your courage is quiet but deep, and your strength rests on determination and patience. You know how to master your own impulses, and this self-control earns you the respect of others. Compassion is one of your greatest gifts, for you understand weakness without judging it. You meet hardship with calm acceptance and a steady heart, knowing that each trial will pass. When others lose their nerve, your soft but firm presence helps them to find their own.</source>
        <translation>La Forza al dritto è legata alla lettera ebraica Teth (Serpente), la forza vitale avvolta su sé stessa, e ti mostra mentre domi il leone con mano gentile, mai con la forza bruta. Il tuo coraggio è silenzioso ma profondo, e la tua forza poggia sulla determinazione e sulla pazienza. Sai dominare i tuoi impulsi, e questo autocontrollo ti fa guadagnare il rispetto degli altri. La compassione è uno dei tuoi doni più grandi, perché comprendi la debolezza senza giudicarla. Affronti le difficoltà con calma accettazione e cuore saldo, sapendo che ogni prova passerà. Quando gli altri perdono il sangue freddo, la tua presenza dolce ma ferma li aiuta a ritrovare il proprio.</translation>
    </message>
    <message>
        <source>Courage, Strength, Determination, Patience, Self Control, Compassion, Acceptance</source>
        <translation>Coraggio, Forza, Determinazione, Pazienza, Autocontrollo, Compassione, Accettazione</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Il Sole</translation>
    </message>
    <message>
        <source>The Sun upright shines through the Hebrew letter Resh (Head), the seat of clear awareness, and it fills your life with warmth and light. You radiate confidence, and your optimism is catching, so that even a gray day feels brighter in your company. This is a card of illumination, where doubts fade and the truth stands plain to see. You are likely to enjoy attainment and recognition for your efforts, and success comes to you in a natural and joyful way. Like the child riding the white horse on this card, you never lose your delight in fun and simple pleasures. Your energy renews itself like the rising sun each morning. There is greatness in you, and it grows the more freely you let it shine.</source>
        <translation>Il Sole al dritto splende attraverso la lettera ebraica Resh (Testa), sede della consapevolezza limpida, e riempie la tua vita di calore e di luce. Irradi fiducia, e il tuo ottimismo è contagioso, tanto che in tua compagnia anche una giornata grigia sembra più luminosa. È una carta di illuminazione, in cui i dubbi svaniscono e la verità appare evidente. Con ogni probabilità i tuoi sforzi saranno premiati da traguardi e riconoscimenti, e la riuscita ti arriva in modo naturale e gioioso. Come il bambino che cavalca il cavallo bianco su questa carta, non perdi mai il gusto del divertimento e dei piaceri semplici. La tua energia si rinnova come il sole che sorge ogni mattina. In te c'è grandezza, e cresce quanto più liberamente la lasci risplendere.</translation>
    </message>
    <message>
        <source>Confidence, Illumination, Optimism, Attainment, Fun, Energy Renewal, Greatness</source>
        <translation>Fiducia in sé, Illuminazione, Ottimismo, Realizzazione, Divertimento, Energia rinnovata, Grandezza</translation>
    </message>
    <message>
        <source>Hermit</source>
        <translation>L'Eremita</translation>
    </message>
    <message>
        <source>The Hermit upright stands under the Hebrew letter Yod (Hand), the smallest letter, from whose stroke every other letter is formed, and it shows you holding up a lantern on a lonely path. You are drawn to contemplation and introspection, and you often need secluded time to hear your own thoughts. Searching for truth and meaning matters more to you than comfort or company. The light you find within becomes guidance for others, and you may serve as a wise teacher. Step back at times, look within and trust the quiet illumination that comes in stillness.</source>
        <translation>L'Eremita al dritto sta sotto la lettera ebraica Yod (Mano), la più piccola delle lettere, dal cui tratto nascono tutte le altre, e ti mostra mentre sollevi una lanterna su un sentiero solitario. Sei portato alla contemplazione e all'introspezione, e spesso hai bisogno di momenti appartati per ascoltare i tuoi pensieri. Cercare la verità e il senso delle cose conta per te più della comodità o della compagnia. La luce che trovi dentro di te diventa una guida per gli altri, e potresti essere per loro un saggio maestro. Ogni tanto fai un passo indietro, guarda dentro di te e affidati alla quieta illuminazione che arriva nel silenzio.</translation>
    </message>
    <message>
        <source>Guidance, Teaching, Contemplation, Secluded, Illumination, Searching, Introspection</source>
        <translation>Guida, Insegnamento, Contemplazione, Isolamento, Illuminazione, Ricerca, Introspezione</translation>
    </message>
    <message>
        <source>Justice</source>
        <translation>La Giustizia</translation>
    </message>
    <message>
        <source>Balance, Justice, Fairness, Aspirations, Decision, Balance, Cause &amp;&amp; Effect</source>
        <translation>Equilibrio, Giustizia, Equità, Aspirazioni, Decisione, Bilanciamento, Causa ed effetto</translation>
    </message>
    <message>
        <source>Empress</source>
        <translation>L'Imperatrice</translation>
    </message>
    <message>
        <source>The Empress upright opens through the Hebrew letter Daleth (Door), the gate through which life enters the world, and it surrounds you with fertility and abundance. You are a natural creator, and ideas, projects and relationships flourish under your care. This card speaks of birth in every sense, whether of a child, a work of art or a new chapter in your life. You are deeply connected to nature and to the slow rhythms of the seasons, and you find peace in gardens and open skies. Your femininity, whether you are a woman or a man, shows itself in warmth, grace, sensuality and nurturing strength. Success comes to you through patience and care, never through force. The sign of Venus, her planet, is carved on the heart-shaped shield at her side, a reminder that love is the root of all she makes, and of all that you make too.</source>
        <translation>L'Imperatrice al dritto si apre attraverso la lettera ebraica Daleth (Porta), il varco da cui la vita entra nel mondo, e ti circonda di fertilità e abbondanza. Hai un talento naturale per creare, e idee, progetti e relazioni fioriscono sotto le tue cure. Questa carta parla di nascita in ogni senso: quella di un figlio, di un'opera d'arte o di un nuovo capitolo della tua vita. Sei profondamente legato alla natura e ai lenti ritmi delle stagioni, e trovi pace nei giardini e sotto il cielo aperto. La tua femminilità, che tu sia donna o uomo, si manifesta nel calore, nella grazia, nella sensualità e in una forza che nutre e accudisce. Il successo ti arriva con la pazienza e la cura, mai con la forza. Il simbolo di Venere, il suo pianeta, è inciso sullo scudo a forma di cuore al suo fianco, a ricordare che l'amore è la radice di tutto ciò che lei crea, e anche di tutto ciò che crei tu.</translation>
    </message>
    <message>
        <source>Fertility, Creativity, Birth, Abundance, Success, Feminity, Nature</source>
        <translation>Fertilità, Creatività, Nascita, Abbondanza, Successo, Femminilità, Natura</translation>
    </message>
    <message>
        <source>Death</source>
        <translation>La Morte</translation>
    </message>
    <message>
        <source>Death upright is linked to the Hebrew letter Nun (Fish), the creature that swims in the deep waters of change, and it tells of an ending that makes room for rebirth. This card seldom points to a physical death; it speaks of a complete change in the shape of your life. Something old must close so that something new can begin. You may resist at first, yet transformation is part of your nature, and you sense when a chapter is over. Every ending in your life cycle brings renewal and new possibilities. You understand that nothing stays the same forever, and this knowledge gives you depth and courage. The sun rising between two towers on the card shows that every night of loss is followed by a new day.</source>
        <translation>La Morte al dritto è collegata alla lettera ebraica Nun (Pesce), la creatura che nuota nelle acque profonde del cambiamento, e parla di una fine che fa spazio a una rinascita. Questa carta indica di rado una morte fisica: parla di un cambiamento completo nella forma della tua vita. Qualcosa di vecchio deve chiudersi perché qualcosa di nuovo possa cominciare. All'inizio forse opporrai resistenza, eppure la trasformazione fa parte della tua natura, e senti quando un capitolo si è chiuso. Ogni fine nel ciclo della tua vita porta rinnovamento e nuove possibilità. Sai che nulla resta uguale per sempre, e questa consapevolezza ti dà profondità e coraggio. Il sole che sorge tra due torri sulla carta mostra che a ogni notte di perdita segue un nuovo giorno.</translation>
    </message>
    <message>
        <source>Rebirth, Transformation, Ending, Complete Change, Renewal, Transformations, Life Cycle</source>
        <translation>Rinascita, Trasformazione, Fine, Cambiamento radicale, Rinnovamento, Metamorfosi, Ciclo vitale</translation>
    </message>
    <message>
        <source>Temperance</source>
        <translation>La Temperanza</translation>
    </message>
    <message>
        <source>Balance, Addiction, Flexibility, Patience, Equality, Blending, Conservation</source>
        <translation>Equilibrio, Dipendenza, Flessibilità, Pazienza, Uguaglianza, Fusione, Conservazione</translation>
    </message>
    <message>
        <source>Devil</source>
        <translation>Il Diavolo</translation>
    </message>
    <message>
        <source>The Devil upright carries the Hebrew letter Ayin (Eye), the eye that sees only the surface of things, and it shows two figures chained to his dark throne. This card speaks of materialism, jealousy and the pull of desires that can become addiction. Your sexuality is strong and may rule you if you are careless. At times you may feel despair or hopelessness, as if you were trapped in bondage. Yet the chains are loose, and you are freer than you think. The Devil wears the horns of the goat, the animal of your sign, as a reminder that ambition and appetite bind only as long as you let them.</source>
        <translation>Il Diavolo al dritto porta la lettera ebraica Ayin (Occhio), l'occhio che vede soltanto la superficie delle cose, e mostra due figure incatenate al suo trono oscuro. Questa carta parla di materialismo, di gelosia e del richiamo di desideri che possono trasformarsi in dipendenza. La tua sessualità è forte e, se non stai attento, potrebbe dominarti. A volte puoi provare disperazione o sconforto, come se fossi ridotto in schiavitù. Eppure le catene sono allentate, e sei più libero di quanto pensi. Il Diavolo porta le corna del capro, l'animale del tuo segno, a ricordarti che l'ambizione e i desideri ti legano solo finché sei tu a permetterlo.</translation>
    </message>
    <message>
        <source>Jealousy, Materialism, Despair, Bondage, Addiction, Hopelessness, Sexuality</source>
        <translation>Gelosia, Materialismo, Disperazione, Schiavitù, Dipendenza, Sconforto, Sessualità</translation>
    </message>
    <message>
        <source>Star</source>
        <translation>La Stella</translation>
    </message>
    <message>
        <source>The Star upright shines under the Hebrew letter Tzaddi (Fish hook), which draws up what lies hidden in the depths, and it brings you hope after a time of trouble. You have a deep faith in life and an optimism that helps you heal. This card promises good health, renewal and success in your aspirations. Your spirituality is gentle and sincere, and you feel guided by something greater than yourself. Like the woman pouring water under the night sky, you give freely of your gifts, and your calm presence soothes those who feel lost. Seven smaller stars surround the great one above her, each a hope that may still come true.</source>
        <translation>La Stella al dritto brilla sotto la lettera ebraica Tzaddi (Amo), che tira su ciò che giace nascosto negli abissi, e ti porta speranza dopo un periodo difficile. Hai una fede profonda nella vita e un ottimismo che ti aiuta a guarire. Questa carta promette buona salute, rinnovamento e successo nelle tue aspirazioni. La tua spiritualità è delicata e sincera, e ti senti guidato da qualcosa di più grande di te. Come la donna che versa l'acqua sotto il cielo notturno, doni generosamente i tuoi talenti, e la tua presenza serena dà conforto a chi si sente perduto. Sette stelle più piccole circondano quella grande sopra di lei, ognuna una speranza che può ancora avverarsi.</translation>
    </message>
    <message>
        <source>Success, Hope, Optimism, Health, Aspirations, Faith, Spirituality</source>
        <translation>Successo, Speranza, Ottimismo, Salute, Aspirazioni, Fede, Spiritualità</translation>
    </message>
    <message>
        <source>High Priestess</source>
        <translation>La Papessa</translation>
    </message>
    <message>
        <source>The High Priestess upright is tied to the Hebrew letter Gimel (Camel), the beast that crosses the desert carrying what it needs within, and it shows you sitting at the threshold of hidden knowledge. Your intuition is strong, and you often know things without being able to explain how. Mystery surrounds you; others may find you hard to fathom. You pay close attention to your dreams, as they bring you messages from the deeper layers of your mind. You can keep secrets well, both your own and those entrusted to you. Your spirituality is quiet and inward; like the scroll half-hidden in her lap, your learning runs deeper than you let others see. Hidden forces are at work, so be still and listen. Answers tend to come to you in quiet moments, often just before you fall asleep. Sitting between the dark pillar and the light one, you learn to hold both.</source>
        <translation>La Papessa al dritto è legata alla lettera ebraica Gimel (Cammello), l'animale che attraversa il deserto portando dentro di sé ciò di cui ha bisogno, e ti pone sulla soglia della conoscenza nascosta. Il tuo intuito è forte, e spesso sai le cose senza saper spiegare come. Il mistero ti circonda; gli altri possono trovarti difficile da decifrare. Presti molta attenzione ai tuoi sogni, perché ti portano messaggi dagli strati più profondi della mente. Sai custodire bene i segreti, sia i tuoi sia quelli che ti vengono affidati. La tua spiritualità è quieta e interiore; come il rotolo seminascosto nel suo grembo, il tuo sapere è più profondo di quanto lasci vedere agli altri. Forze nascoste sono all'opera: resta in silenzio e ascolta. Le risposte tendono ad arrivarti nei momenti di quiete, spesso appena prima di addormentarti. Tra la colonna scura e quella chiara, impari ad accoglierle entrambe.</translation>
    </message>
    <message>
        <source>Intuition, Mystery, Dreams, Secrets, Spirituality, Unseen Wisdom, Hidden Forces</source>
        <translation>Intuizione, Mistero, Sogni, Segreti, Spiritualità, Saggezza invisibile, Forze nascoste</translation>
    </message>
    <message>
        <source>Hanged Man</source>
        <translation>L'Appeso</translation>
    </message>
    <message>
        <source>The Hanged Man upright belongs to the Hebrew letter Mem (Water), the element of surrender and reflection, and its figure hangs calmly upside down from a living tree. This card speaks of delays and of times when holding back is wiser than pushing forward. You may be asked to make sacrifices for a greater cause, and your devotion to it is deep. At times you may even feel like a martyr, giving more than you receive. Yet this reversal of your usual view brings new insight and a fresh look at old problems. By letting go of control you undergo a kind of initiation into a higher understanding. The pause you accept now will bring you wisdom that could have come no other way.</source>
        <translation>L'Appeso al dritto appartiene alla lettera ebraica Mem (Acqua), l'elemento dell'abbandono e della riflessione, e la sua figura pende tranquilla a testa in giù da un albero vivo. Questa carta parla di ritardi e di momenti in cui trattenersi è più saggio che spingere in avanti. Potresti essere chiamato a fare sacrifici per una causa più grande, e la tua dedizione a essa è profonda. A volte potresti perfino sentirti un martire, perché dai più di quanto ricevi. Eppure questo rovesciamento del tuo solito punto di vista porta nuove intuizioni e uno sguardo fresco su vecchi problemi. Lasciando andare il controllo vivi una sorta di iniziazione a una comprensione più alta. La pausa che accetti ora ti darà una saggezza che non sarebbe potuta arrivare in nessun altro modo.</translation>
    </message>
    <message>
        <source>Delays, Devotion, Sacrifices, Martyrdom, Reversal, Holding Back, Initiation</source>
        <translation>Ritardi, Dedizione, Sacrifici, Martirio, Rovesciamento, Attesa, Iniziazione</translation>
    </message>
    <message>
        <source>King of Wands</source>
        <translation>Re di Bastoni</translation>
    </message>
    <message>
        <source>The King of Wands upright sits on a throne carved with lions and salamanders, a bold and natural leader full of vision and fire. You have the spirit of an entrepreneur and you love turning ideas into real, living projects. Your inspiration lights up everyone around you. You are mature enough to temper your passion with strong wisdom, and you rarely act without a clear sense of direction. Honor matters deeply to you, and you keep your promises. The salamander biting its own tail on his robe shows that a well-tended fire renews itself. Use your power to encourage others, and together you achieve great things.</source>
        <translation>Il Re di Bastoni al dritto siede su un trono scolpito con leoni e salamandre: è un capo nato, audace, pieno di visione e di fuoco. Hai lo spirito dell'imprenditore e ami trasformare le idee in progetti concreti e vivi. La tua ispirazione accende chiunque ti stia intorno. Sei abbastanza maturo da temperare la passione con una solida saggezza, e raramente agisci senza una direzione chiara. L'onore ti sta molto a cuore, e mantieni le promesse. La salamandra che si morde la coda sul suo mantello mostra che un fuoco ben curato si rinnova da sé. Usa il tuo potere per incoraggiare gli altri, e insieme realizzerete grandi cose.</translation>
    </message>
    <message>
        <source>Entrepreneur, Inspiration, Boldness, Leadership, Mature, Honor, Strong Wisdom</source>
        <translation>Spirito imprenditoriale, Ispirazione, Audacia, Leadership, Maturità, Onore, Solida saggezza</translation>
    </message>
    <message>
        <source>King of Pentacles</source>
        <translation>Re di Denari</translation>
    </message>
    <message>
        <source>The King of Pentacles upright sits among grapes and flowers, a mature and patient figure who has built lasting security through steady effort, just as you have done. You are enterprising and practical, and you know how to make a business thrive. Others see you as loyal and reliable, and they come to you when money or property is at stake. Your influence rests on results, not on words. Wealth does not make you idle; the castle behind him on the card was built stone by stone, and you know the worth of every one. Shared with those around you, your success makes you a pillar of your community.</source>
        <translation>Il Re di Denari al dritto siede tra grappoli d'uva e fiori, figura matura e paziente che ha costruito una sicurezza duratura con un impegno costante, proprio come hai fatto tu. Sei intraprendente e pratico, e sai come far prosperare un'attività. Gli altri ti considerano leale e affidabile, e si rivolgono a te quando sono in gioco denaro o proprietà. La tua influenza si fonda sui risultati, non sulle parole. La ricchezza non ti rende pigro; il castello alle sue spalle nella carta è stato costruito pietra su pietra, e tu conosci il valore di ognuna. Condiviso con chi ti sta intorno, il tuo successo fa di te un pilastro della tua comunità.</translation>
    </message>
    <message>
        <source>Mature, Patient, Security, Loyal, Influence, Reliable, Enterprising</source>
        <translation>Maturità, Pazienza, Sicurezza, Lealtà, Influenza, Affidabilità, Intraprendenza</translation>
    </message>
    <message>
        <source>Knight of Swords</source>
        <translation>Cavaliere di Spade</translation>
    </message>
    <message>
        <source>The Knight of Swords upright rides into the wind at full gallop, sword raised, and he mirrors your speed and sharp intelligence. You are direct, logical and authoritative, you say exactly what you think, and you love a good argument. Yet this card also carries a warning, for your impulsive actions can lead to disputes and bad blood. The torn clouds and bent trees behind him show the storm that haste can raise. You may seem aggressive when you only mean to be honest. Learn to pause before you strike, and your courage becomes a true force for good.</source>
        <translation>Il Cavaliere di Spade al dritto cavalca controvento al galoppo, con la spada levata, e rispecchia la tua rapidità e la tua intelligenza acuta. Sei diretto, logico e autorevole, dici esattamente ciò che pensi e ami una bella discussione. Eppure questa carta contiene anche un avvertimento, perché le tue azioni impulsive possono portare a liti e rancori. Le nuvole sfilacciate e gli alberi piegati alle sue spalle mostrano la tempesta che la fretta può scatenare. Puoi sembrare aggressivo quando intendi solo essere sincero. Impara a fermarti prima di colpire, e il tuo coraggio diventerà una vera forza al servizio del bene.</translation>
    </message>
    <message>
        <source>Impulsive Actions, Disputes, Warning, Direct, Logical, Authoritative, Aggressive</source>
        <translation>Azioni impulsive, Liti, Avvertimento, Franchezza, Logica, Autorevolezza, Aggressività</translation>
    </message>
    <message>
        <source>Queen of Cups</source>
        <translation>Regina di Coppe</translation>
    </message>
    <message>
        <source>The Queen of Cups upright is a mature woman of the heart, and she stands for you or for the feminine wisdom you carry within. You are loving, gentle and deeply intuitive, and your hunches about people are seldom wrong. Your spiritual life is rich, and some might call your gifts those of a psychic. You offer real emotional security to the people you love. You feel things deeply, yet you are not ruled by your own moods. Your compassion is sincere and your kindness quiet. She gazes at a closed and richly worked cup, the only covered cup in the whole deck, which holds what the unconscious has not yet revealed.</source>
        <translation>La Regina di Coppe al dritto è una donna matura che vive con il cuore, e rappresenta te o la saggezza femminile che porti dentro di te. Sei affettuoso, gentile e profondamente intuitivo, e le tue sensazioni sulle persone raramente sbagliano. La tua vita spirituale è ricca, e qualcuno potrebbe dire che hai i doni di un sensitivo. Offri una vera sicurezza affettiva alle persone che ami. Senti le cose in profondità, eppure non ti lasci dominare dai tuoi stati d'animo. La tua compassione è sincera e la tua gentilezza discreta. Lei contempla una coppa chiusa e riccamente lavorata, l'unica coppa coperta dell'intero mazzo, che custodisce ciò che l'inconscio non ha ancora rivelato.</translation>
    </message>
    <message>
        <source>Mature Woman, Feminine Wisdom, Spiritual, Loving, Intuitive, Emotional Security, Psychics</source>
        <translation>Donna matura, Saggezza femminile, Spiritualità, Amore, Intuizione, Sicurezza affettiva, Sensitività</translation>
    </message>
    <message>
        <source>Queen of Wands</source>
        <translation>Regina di Bastoni</translation>
    </message>
    <message>
        <source>The Queen of Wands upright holds a sunflower and a blooming wand, with a black cat at her feet, and she stands for your energetic, passionate and charming side. You are adventurous and you gladly welcome new experiences with warmth and courage. Your creativity flows freely, and you inspire those around you. You are mature and confident, and you know your own worth. You take care of many things at once, and with grace. Follow your passions boldly, and you light a fire that other people can hardly resist.</source>
        <translation>La Regina di Bastoni al dritto tiene in mano un girasole e un bastone in fiore, con un gatto nero ai suoi piedi, e rappresenta il tuo lato energico, appassionato e affascinante. Hai spirito d'avventura e accogli volentieri le nuove esperienze con calore e coraggio. La tua creatività scorre libera, e ispiri chi ti sta intorno. Sei maturo e sicuro di te, e conosci il tuo valore. Ti occupi di molte cose insieme, e con grazia. Segui con audacia le tue passioni, e accenderai un fuoco a cui gli altri potranno a stento resistere.</translation>
    </message>
    <message>
        <source>Adventurous, Energetic, Passionate, Inspiration, Mature, Creativity, Charming</source>
        <translation>Spirito d'avventura, Energia, Passione, Ispirazione, Maturità, Creatività, Fascino</translation>
    </message>
    <message>
        <source>Knight of Pentacles</source>
        <translation>Cavaliere di Denari</translation>
    </message>
    <message>
        <source>The Knight of Pentacles upright sits on a heavy horse that stands quite still, and he describes you as a stable and thorough worker who sees every task through. You are efficient, reliable and patient, and you prefer a steady pace to hasty leaps. Others trust you because you keep your promises and finish what you start. You are confident in your abilities, yet you remain cautious and carefully weigh every risk. Your potential is great, and you unfold it slowly and surely over the years. When you persist, you turn small steps into lasting achievements.</source>
        <translation>Il Cavaliere di Denari al dritto siede su un cavallo robusto e del tutto immobile, e ti descrive come una persona che lavora con stabilità e scrupolo e porta a termine ogni compito. Sei efficiente, affidabile e paziente, e preferisci un passo regolare ai salti affrettati. Gli altri si fidano di te perché mantieni le promesse e finisci ciò che cominci. Hai fiducia nelle tue capacità, eppure resti prudente e valuti con cura ogni rischio. Il tuo potenziale è grande, e lo sviluppi lentamente ma con sicurezza nel corso degli anni. Quando perseveri, trasformi piccoli passi in risultati duraturi.</translation>
    </message>
    <message>
        <source>Stable, Thorough, Efficient, Potential, Reliable, Confident, Cautious</source>
        <translation>Stabilità, Scrupolosità, Efficienza, Potenziale, Affidabilità, Fiducia in sé, Prudenza</translation>
    </message>
    <message>
        <source>Queen of Swords</source>
        <translation>Regina di Spade</translation>
    </message>
    <message>
        <source>Mature, Intellectual Manipulations, Bold, Experienced, Mental Chaos, Perceptive, Witty</source>
        <translation>Maturità, Manipolazioni intellettuali, Audacia, Esperienza, Caos mentale, Perspicacia, Arguzia</translation>
    </message>
    <message>
        <source>King of Cups</source>
        <translation>Re di Coppe</translation>
    </message>
    <message>
        <source>The King of Cups upright sits calmly on a throne that floats on a rough sea, a mature and balanced figure who has mastered the waters of feeling. You are empathetic and sensitive, yet you remain calm when emotions run high around you. Your wisdom comes from long and varied experience, and others often turn to you for advice and comfort. You are diplomatic by nature, and you know how to bring peace to the most difficult situations. Your honorable feelings guide your choices. You lead with kindness, not force. With heart and head in balance, you become a steady anchor for everyone around you.</source>
        <translation>Il Re di Coppe al dritto siede tranquillo su un trono che galleggia su un mare agitato, figura matura ed equilibrata che ha imparato a dominare le acque del sentimento. Sei empatico e sensibile, eppure resti calmo quando intorno a te le emozioni si accendono. La tua saggezza nasce da un'esperienza lunga e varia, e spesso gli altri si rivolgono a te per un consiglio o un conforto. Sei diplomatico per natura, e sai portare la pace nelle situazioni più difficili. I tuoi sentimenti nobili orientano le tue scelte. Guidi con la gentilezza, non con la forza. Con cuore e mente in equilibrio, diventi un'ancora salda per tutti quelli che ti stanno intorno.</translation>
    </message>
    <message>
        <source>Wisdom, Empathetic, Diplomatic, Sensitive, Mature, Honorable Feelings, Loyal</source>
        <translation>Saggezza, Empatia, Diplomazia, Sensibilità, Maturità, Nobiltà d'animo, Lealtà</translation>
    </message>
    <message>
        <source>Knight of Wands</source>
        <translation>Cavaliere di Bastoni</translation>
    </message>
    <message>
        <source>Impulsive, Adventurous, Restless, Passionate, Hot Tempered, Energy, Flexible Intuition</source>
        <translation>Impulsività, Spirito d'avventura, Irrequietezza, Passione, Temperamento focoso, Energia, Intuizione flessibile</translation>
    </message>
    <message>
        <source>Queen of Pentacles</source>
        <translation>Regina di Denari</translation>
    </message>
    <message>
        <source>Mature, Material Security, Practical, Reliable, Resourceful, Good Hearted, Trustworthy</source>
        <translation>Maturità, Sicurezza materiale, Senso pratico, Affidabilità, Ingegnosità, Buon cuore, Onestà</translation>
    </message>
    <message>
        <source>King of Swords</source>
        <translation>Re di Spade</translation>
    </message>
    <message>
        <source>The King of Swords upright sits in judgment, a mature and commanding figure whose power, like yours, lies in the mind. You have real mental strength, and you can think clearly even under heavy pressure. You are analytical and intellectual, and you base your decisions on logic and evidence, not feelings. People respect your judgment because you are fair and honorable in your dealings. You would sooner hear a hard truth than a kind lie, and you speak it plainly yourself. Your authority rests on knowledge and clear principles, and you might serve as a judge, advisor or expert. At times your standards may seem severe, yet your intentions are just. Combine your sharp intellect with compassion, and you become a wise leader whom others trust to do what is right.</source>
        <translation>Il Re di Spade al dritto siede pronto a giudicare, figura matura e autorevole il cui potere, come il tuo, risiede nella mente. Hai una vera forza mentale e sai pensare con lucidità anche sotto una forte pressione. Sei analitico e intellettuale, e basi le tue decisioni sulla logica e sui fatti, non sui sentimenti. La gente rispetta il tuo giudizio perché sei equo e onesto nei tuoi rapporti. Preferisci sentire una verità dura piuttosto che una bugia gentile, e tu stesso la dici apertamente. La tua autorità poggia sulla conoscenza e su principi chiari, e potresti essere un giudice, un consulente o un esperto. A volte i tuoi criteri possono sembrare severi, ma le tue intenzioni sono giuste. Unisci il tuo intelletto acuto alla compassione, e diventerai una guida saggia a cui gli altri si affidano perché faccia ciò che è giusto.</translation>
    </message>
    <message>
        <source>Mature, Mental strength, Power, Analytical, Intellectual, Fair, Honorable</source>
        <translation>Maturità, Forza mentale, Potere, Spirito analitico, Intelletto, Equità, Onore</translation>
    </message>
    <message>
        <source>Knight of Cups</source>
        <translation>Cavaliere di Coppe</translation>
    </message>
    <message>
        <source>The Knight of Cups upright rides slowly, holding out a cup as if it were a gift, and he speaks of the romantic and refined spirit in you that follows the heart. This card often brings an offer of love, an invitation or a new emotional beginning. You are kind and charming, and you approach others with grace and sincerity. Your ideas are sometimes fanciful, and you may dream more than you act. You can also be temperamental, and when hurt, you may turn aggressive. When you balance your ideals with reality, your gentle nature brings joy to those you love.</source>
        <translation>Il Cavaliere di Coppe al dritto cavalca lentamente, porgendo una coppa come fosse un dono, e parla dello spirito romantico e raffinato che è in te e che segue il cuore. Questa carta porta spesso un'offerta d'amore, un invito o un nuovo inizio sul piano affettivo. Sei gentile e affascinante, e ti avvicini agli altri con grazia e sincerità. Le tue idee a volte sono fantasiose, e potresti sognare più di quanto agisci. Puoi anche essere lunatico e, quando vieni ferito, diventare aggressivo. Quando concili i tuoi ideali con la realtà, la tua indole dolce porta gioia alle persone che ami.</translation>
    </message>
    <message>
        <source>Offer of Love, Kindness, Temperamental, Aggressive, Fanciful, Refined, Romantic</source>
        <translation>Offerta d'amore, Gentilezza, Carattere lunatico, Aggressività, Fantasia, Raffinatezza, Romanticismo</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>Fuoco</translation>
    </message>
    <message>
        <source>Suit of Wands</source>
        <translation>seme di Bastoni</translation>
    </message>
    <message>
        <source>Inspiration, Creativity</source>
        <translation>Ispirazione, Creatività</translation>
    </message>
    <message>
        <source>South</source>
        <translation>Sud</translation>
    </message>
    <message>
        <source>Spring and Summer</source>
        <translation>Primavera ed estate</translation>
    </message>
    <message>
        <source>The Suit of Wands represents the element of Fire, the most active and outgoing of the four elements. Fire is warmth, light and movement; it stands for the spark of life, for will, ambition and the urge to create something new. People with a strong Fire element are enthusiastic, courageous and full of energy, and they like to take the lead. At its best Fire inspires and warms others, but left unchecked it can burn out quickly or turn into impatience and anger.</source>
        <translation>Il seme di Bastoni rappresenta l'elemento Fuoco, il più attivo ed estroverso dei quattro elementi. Il Fuoco è calore, luce e movimento: incarna la scintilla della vita, la volontà, l'ambizione e lo slancio a creare qualcosa di nuovo. Le persone con un forte elemento Fuoco sono entusiaste, coraggiose e piene di energia, e amano prendere l'iniziativa. Nella sua forma migliore il Fuoco ispira e riscalda gli altri, ma se nessuno lo tiene a freno può consumarsi in fretta o trasformarsi in impazienza e rabbia.</translation>
    </message>
    <message>
        <source>The Suit of Wands is one of the four suits of the Minor Arcana, the fifty-six cards of the tarot deck that sit beside the twenty-two trumps of the Major Arcana. Like every suit it holds fourteen cards: the numbered cards from Ace to Ten and the four court cards, the Page, Knight, Queen and King. In older decks the suit goes by many names, among them Rods, Staves, Staffs, Batons and Scepters, and in the ordinary pack of playing cards it became the suit of Clubs. Many Wands in a reading point to new ventures and journeys.<byte value="xd"/>
On the cards the wand is shown as a rough wooden club or staff, often freshly cut from a living tree, with small green leaves still sprouting from it. It is a simple tool, yet it carries great meaning: it can be a walking stick, a weapon or a torch, while the living shoots show that its power keeps on growing. The wand thus stands for the creative force of Fire, for new ideas and for the drive that turns a bare plan into action.</source>
        <translation>Il seme di Bastoni è uno dei quattro semi degli Arcani Minori, le cinquantasei carte del mazzo dei tarocchi che affiancano i ventidue trionfi degli Arcani Maggiori. Come ogni seme comprende quattordici carte: le carte numerali dall'Asso al Dieci e le quattro figure, il Fante, il Cavaliere, la Regina e il Re. Nei mazzi più antichi il seme ha molti nomi, tra cui Verghe, Bacchette, Mazze e Scettri, e nelle comuni carte da gioco francesi è diventato il seme di fiori. Molti Bastoni in una lettura indicano nuove imprese e viaggi.<byte value="xd"/>
Sulle carte il bastone appare come una rozza clava o un randello di legno, spesso appena tagliato da un albero vivo, da cui spuntano ancora piccole foglie verdi. È un attrezzo semplice, eppure carico di significato: può essere un bastone da passeggio, un'arma o una torcia, mentre i germogli vivi mostrano che il suo potere continua a crescere. Il bastone rappresenta così la forza creativa del Fuoco, le idee nuove e la spinta che trasforma un semplice progetto in azione.</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>Terra</translation>
    </message>
    <message>
        <source>Suit of Pentacles</source>
        <translation>seme di Denari</translation>
    </message>
    <message>
        <source>Knowledge, Ability</source>
        <translation>Conoscenza, Abilità</translation>
    </message>
    <message>
        <source>North</source>
        <translation>Nord</translation>
    </message>
    <message>
        <source>Winter</source>
        <translation>Inverno</translation>
    </message>
    <message>
        <source>The Suit of Pentacles represents the element of Earth, the most solid and stable of the four elements. Earth stands for the material world: the body, work, money, property and the fruits of patient effort. People with a strong Earth element are practical and trust what they can touch. Too much Earth makes a person heavy and slow, like a field under winter frosts.</source>
        <translation>Il seme di Denari rappresenta l'elemento Terra, il più solido e stabile dei quattro elementi. La Terra è il mondo materiale: il corpo, il lavoro, il denaro, i beni e i frutti di un impegno paziente. Le persone con un forte elemento Terra sono pratiche e si fidano di ciò che possono toccare. Troppa Terra rende una persona pesante e lenta, come un campo sotto le gelate invernali.</translation>
    </message>
    <message>
        <source>The Suit of Pentacles is one of the four suits of the Minor Arcana and is linked with the element of Earth. In older decks it is also called Coins, Disks or Deniers, and in the ordinary pack of playing cards it became the suit of Diamonds. Each card shows a golden coin marked with a five-pointed star, a symbol of the material world and of the human hand at work upon it. The cards of this suit deal with money, trade, property, health and the home, and with the skills and knowledge that bring steady reward. The Ace, a coin held out of a cloud, promises a new start.</source>
        <translation>Il seme di Denari è uno dei quattro semi degli Arcani Minori ed è legato all'elemento Terra. Nei mazzi più antichi è chiamato anche Monete, Dischi o Pentacoli, e nelle comuni carte da gioco francesi è diventato il seme di quadri. Ogni carta mostra una moneta d'oro con incisa una stella a cinque punte, simbolo del mondo materiale e della mano dell'uomo che vi lavora. Le carte di questo seme parlano di denaro, commercio, proprietà, salute e casa, e delle capacità e conoscenze che portano una ricompensa sicura. L'Asso, una moneta offerta da una mano che spunta da una nuvola, promette un nuovo inizio.</translation>
    </message>
    <message>
        <source>Air</source>
        <translation>Aria</translation>
    </message>
    <message>
        <source>Suit of Swords</source>
        <translation>seme di Spade</translation>
    </message>
    <message>
        <source>Courage, Strength, Truth, Justice</source>
        <translation>Coraggio, Forza, Verità, Giustizia</translation>
    </message>
    <message>
        <source>East</source>
        <translation>Est</translation>
    </message>
    <message>
        <source>Autumn</source>
        <translation>Autunno</translation>
    </message>
    <message>
        <source>The Suit of Swords represents the element of Air, the element of the mind. Air stands for thought, reason, speech and the quest for truth and fairness. People with a strong Air element are quick, curious and clear in their thoughts, though they may live too much in their heads.</source>
        <translation>Il seme di Spade rappresenta l'elemento Aria, l'elemento della mente. L'Aria è il pensiero, la ragione, la parola e la ricerca della verità e della giustizia. Le persone con un forte elemento Aria sono rapide, curiose e lucide nei loro pensieri, anche se rischiano di vivere troppo nella propria testa.</translation>
    </message>
    <message>
        <source>The Suit of Swords is one of the four suits of the Minor Arcana and belongs to the element of Air. In some decks and traditions it is also known as Blades or Epees, and in the ordinary pack of playing cards it became the suit of Spades, a name that comes from the Spanish word espada. Each card shows one or more swords, upright or crossed. Its fourteen cards run from Ace to Ten and then to the Page, Knight, Queen and King. The suit deals with the mind, with thought, words and decisions, and with the courage, strength, truth and justice that a clear mind can bring.<byte value="xd"/>
The sword is a weapon, and so this suit is above all about struggle. Its cards show conflict, quarrels, worry and grief, but also the strength to face them. The sword cuts through confusion and falsehood, and it can clear a path through every obstacle that stands in the way. Many of the cards in this suit look harsh or even frightening, yet their message is seldom one of simple defeat: they remind us that difficulties are part of life and that they can be overcome with honesty, a sharp mind and a strong will. The sword is double-edged, and it may wound the one who carries it as easily as it protects.</source>
        <translation>Il seme di Spade è uno dei quattro semi degli Arcani Minori e appartiene all'elemento Aria. In alcuni mazzi e tradizioni è noto anche come Lame o Épées, e nelle comuni carte da gioco francesi è diventato il seme di picche, che in inglese si chiama spades, una parola che viene dallo spagnolo espada. Ogni carta mostra una o più spade, diritte o incrociate. Le sue quattordici carte vanno dall'Asso al Dieci e proseguono con il Fante, il Cavaliere, la Regina e il Re. Il seme parla della mente, del pensiero, delle parole e delle decisioni, e del coraggio, della forza, della verità e della giustizia che una mente lucida può portare.<byte value="xd"/>
La spada è un'arma, e per questo il seme parla anzitutto di lotta. Le sue carte mostrano conflitti, litigi, preoccupazioni e dolore, ma anche la forza di affrontarli. La spada taglia la confusione e la menzogna, e può aprire un varco attraverso ogni ostacolo che sbarra la strada. Molte carte di questo seme appaiono dure o perfino spaventose, eppure il loro messaggio è raramente quello di una semplice sconfitta: ci ricordano che le difficoltà fanno parte della vita e che si possono superare con l'onestà, una mente acuta e una volontà forte. La spada è a doppio taglio, e può ferire chi la impugna con la stessa facilità con cui lo protegge.</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>Acqua</translation>
    </message>
    <message>
        <source>Suit of Cups</source>
        <translation>seme di Coppe</translation>
    </message>
    <message>
        <source>Creativity, Love, Emotional, Sensitive</source>
        <translation>Creatività, Amore, Emotività, Sensibilità</translation>
    </message>
    <message>
        <source>West</source>
        <translation>Ovest</translation>
    </message>
    <message>
        <source>Summer</source>
        <translation>Estate</translation>
    </message>
    <message>
        <source>The Suit of Cups represents the element of Water, the element of feeling and of the inner life. Water stands for emotion, love, intuition and imagination, and like water it flows, adapts and reflects what is around it. People with a strong Water element are receptive and caring, and they recall how things felt, not what was said. Yet still water can grow stale, and too much of it may drown a person in their feelings.</source>
        <translation>Il seme di Coppe rappresenta l'elemento Acqua, l'elemento del sentimento e della vita interiore. L'Acqua è emozione, amore, intuizione e immaginazione, e come l'acqua scorre, si adatta e riflette ciò che la circonda. Le persone con un forte elemento Acqua sono ricettive e premurose, e delle cose ricordano ciò che hanno provato, non ciò che è stato detto. Eppure l'acqua ferma può ristagnare, e troppa Acqua può far annegare una persona nei propri sentimenti.</translation>
    </message>
    <message>
        <source>The Suit of Cups is one of the four suits of the Minor Arcana and is ruled by the element of Water. In older decks it is also called Chalices, Goblets, Grails or Vessels, and in the ordinary pack of playing cards it became the suit of Hearts, a fitting name for the suit of feeling. Its fourteen cards run from the Ace to the Ten and then to the four court cards. The suit speaks of love, friendship, family and relationships, of emotions, dreams and creativity, and of the gentle, sensitive side of our nature. Its cards often show joy and happy gatherings, but also longing, regrets and the wish for something more.<byte value="xd"/>
The Ace of Cups is the root of the whole suit. It shows a single cup held up by a hand that reaches out of a cloud, with five streams of water pouring over its rim and a white dove descending toward it. It stands for the beginnings of love, for an overflowing heart and for new emotional and spiritual joy. When it appears in a reading it may announce a new relationship, a birth, or a time of happiness and deep contentment.</source>
        <translation>Il seme di Coppe è uno dei quattro semi degli Arcani Minori ed è governato dall'elemento Acqua. Nei mazzi più antichi è chiamato anche Calici, Boccali, Graal o Vasi, e nelle comuni carte da gioco francesi è diventato il seme di cuori, un nome adatto al seme del sentimento. Le sue quattordici carte vanno dall'Asso al Dieci e proseguono con le quattro figure. Il seme parla di amore, amicizia, famiglia e relazioni, di emozioni, sogni e creatività, e del lato dolce e sensibile della nostra natura. Le sue carte mostrano spesso gioia e incontri felici, ma anche nostalgia, rimpianti e il desiderio di qualcosa di più.<byte value="xd"/>
L'Asso di Coppe è la radice dell'intero seme. Mostra un'unica coppa sorretta da una mano che esce da una nuvola, con cinque getti d'acqua che si riversano oltre il bordo e una colomba bianca che scende verso di essa. Rappresenta gli inizi dell'amore, un cuore traboccante e una nuova gioia emotiva e spirituale. Quando compare in una lettura può annunciare una nuova relazione, una nascita o un periodo di felicità e di profonda serenità.</translation>
    </message>
    <message>
        <source>Saturn</source>
        <translation>Saturno</translation>
    </message>
    <message>
        <source>The World</source>
        <translation>Il Mondo</translation>
    </message>
    <message>
        <source>Expansion, Outcomes, Reward, Awareness, Perfection, Accomplishment, Integration</source>
        <translation>Espansione, Risultati, Ricompensa, Consapevolezza, Perfezione, Compimento, Integrazione</translation>
    </message>
    <message>
        <source>Mars</source>
        <translation>Marte</translation>
    </message>
    <message>
        <source>The Tower</source>
        <translation>La Torre</translation>
    </message>
    <message>
        <source>Shaken Foundation, Sudden Changes, Downfall, Release, Destruction, Upheaval, Revelation</source>
        <translation>Fondamenta scosse, Cambiamenti improvvisi, Caduta, Liberazione, Distruzione, Sconvolgimento, Rivelazione</translation>
    </message>
    <message>
        <source>Mars, the red planet, is named after the Roman god of war, and in astrology it is the planet of energy, action, courage and desire. It shows how a person asserts themselves, how they fight for what they want and how they handle anger. Mars rules Aries and, in traditional astrology, Scorpio as well. Its metal is iron, its day Tuesday, and its glyph, a circle with an arrow, shows the shield and spear of war. Its red color comes from rust in the dust of its surface, and its two moons are named Phobos and Deimos, Fear and Dread, after the sons of the war god. People ruled by Mars are bold, energetic and competitive, and they often excel as soldiers, surgeons or athletes. In Aries the energy of Mars is open and fiery; in Scorpio it goes inward and becomes stamina and willpower. Unused Mars energy turns into friction; sport or hard physical work is its best outlet.<byte value="xd"/>
When Mars is well placed, its fire gives strength and daring; when badly placed, it brings conflict, accidents and sudden upheaval.</source>
        <translation>Marte, il pianeta rosso, prende il nome dal dio romano della guerra, e in astrologia è il pianeta dell'energia, dell'azione, del coraggio e del desiderio. Mostra come una persona si afferma, come lotta per ciò che vuole e come gestisce la rabbia. Marte governa l'Ariete e, nell'astrologia tradizionale, anche lo Scorpione. Il suo metallo è il ferro, il suo giorno il martedì, e il suo glifo, un cerchio con una freccia, raffigura lo scudo e la lancia del guerriero. Il suo colore rosso viene dalla ruggine nella polvere della sua superficie, e le sue due lune si chiamano Fobos e Deimos, Paura e Terrore, come i figli del dio della guerra. Le persone governate da Marte sono audaci, energiche e competitive, e spesso eccellono come soldati, chirurghi o atleti. Nell'Ariete l'energia di Marte è aperta e focosa; nello Scorpione si volge all'interno e diventa resistenza e forza di volontà. Se non trova sfogo, l'energia di Marte si trasforma in attrito: lo sport o il lavoro fisico pesante sono la sua valvola migliore.<byte value="xd"/>
Quando Marte è ben posto, il suo fuoco dà forza e audacia; quando è mal posto, porta conflitti, incidenti e sconvolgimenti improvvisi.</translation>
    </message>
    <message>
        <source>The Sun</source>
        <translation>Il Sole</translation>
    </message>
    <message>
        <source>The Sun is the center of our solar system and the source of all light and life on Earth. Strictly it is a star and not a planet, but astrology counts it among the planets, and it is the most important one of all, for the sign the Sun occupies at birth is the sun sign most people know as their star sign. The Sun stands for the self, the will, vitality and the wish to shine. It rules Leo, and it is exalted in Aries, the sign where its power is said to be greatest. It spends about a month in each sign, its metal is gold and its day is Sunday. A strong Sun gives a person a sense of purpose and a need to create something that bears their own name, from a family to a business or a work of art. Its glyph, a circle with a dot at its center, shows the spirit within the self.</source>
        <translation>Il Sole è il centro del nostro sistema solare e la fonte di ogni luce e di ogni vita sulla Terra. A rigore è una stella e non un pianeta, ma l'astrologia lo conta tra i pianeti, ed è il più importante di tutti, perché il segno in cui si trova il Sole alla nascita è il segno solare, quello che quasi tutti conoscono come il proprio segno zodiacale. Il Sole rappresenta l'io, la volontà, la vitalità e il desiderio di risplendere. Governa il Leone ed è esaltato nell'Ariete, il segno in cui si dice che la sua forza sia massima. Resta circa un mese in ogni segno, il suo metallo è l'oro e il suo giorno la domenica. Un Sole forte dà a una persona uno scopo nella vita e il bisogno di creare qualcosa che porti il suo nome, che si tratti di una famiglia, di un'impresa o di un'opera d'arte. Il suo glifo, un cerchio con un punto al centro, raffigura lo spirito all'interno dell'io.</translation>
    </message>
    <message>
        <source>Jupiter</source>
        <translation>Giove</translation>
    </message>
    <message>
        <source>Wheel of Fortune</source>
        <translation>La Ruota della Fortuna</translation>
    </message>
    <message>
        <source>Vision, Luck, Change, Karma, Destiny, Opportunity, Choices</source>
        <translation>Visione, Fortuna, Cambiamento, Karma, Destino, Opportunità, Scelte</translation>
    </message>
    <message>
        <source>Jupiter is the largest planet of the solar system and is named after the king of the Roman gods. In astrology it is the great benefic, the planet of growth, luck, wisdom and abundance. It rules Sagittarius and, in traditional astrology, Pisces as well. Jupiter takes about twelve years to circle the zodiac, about a year in each sign, and each return to its place at birth opens a new cycle of growth. Its day is Thursday and its metal is tin. Those born under Jupiter look for meaning and like to see the big picture; under Sagittarius this turns outward into travel and study, under Pisces inward into faith. Its faults come from excess: too much food, too many plans and too little sense of when to stop.</source>
        <translation>Giove è il pianeta più grande del sistema solare e prende il nome dal re degli dèi romani. In astrologia è il grande benefico, il pianeta della crescita, della fortuna, della saggezza e dell'abbondanza. Governa il Sagittario e, nell'astrologia tradizionale, anche i Pesci. Giove impiega circa dodici anni a percorrere lo zodiaco, circa un anno per segno, e ogni suo ritorno alla posizione della nascita apre un nuovo ciclo di crescita. Il suo giorno è il giovedì e il suo metallo lo stagno. Chi nasce sotto Giove cerca un significato e ama vedere il quadro d'insieme; nel Sagittario questa spinta si volge all'esterno, verso i viaggi e lo studio, nei Pesci all'interno, verso la fede. I suoi difetti nascono dall'eccesso: troppo cibo, troppi progetti e poca capacità di fermarsi in tempo.</translation>
    </message>
    <message>
        <source>Mercury</source>
        <translation>Mercurio</translation>
    </message>
    <message>
        <source>The Magician</source>
        <translation>Il Mago</translation>
    </message>
    <message>
        <source>Knowledge, Power, Action, Individuality, Agent of Change, Skill, Unknown Abilities</source>
        <translation>Conoscenza, Potere, Azione, Individualità, Motore del cambiamento, Abilità, Talenti nascosti</translation>
    </message>
    <message>
        <source>Mercury is the smallest planet and the one closest to the Sun, and no planet circles the Sun faster: its year lasts only eighty-eight days. It is named after the messenger of the Roman gods, and in astrology it rules the mind, speech, writing, learning, trade and travel. Mercury rules two signs, Gemini and Virgo. Under Gemini this energy is lively and sociable; under Virgo it becomes careful, precise and practical. People ruled by Mercury are clever with their hands as well as with their words, and they tend to keep a notebook, a list or a plan close at hand. About three times a year Mercury seems to move backward through the sky; astrologers link these retrograde weeks with delays, mix-ups and broken machines, and advise checking the small print before signing anything. Its day is Wednesday, mercredi in French, and its metal is quicksilver, the liquid metal that also bears its name.</source>
        <translation>Mercurio è il pianeta più piccolo e il più vicino al Sole, e nessun pianeta percorre la sua orbita più in fretta: il suo anno dura appena ottantotto giorni. Prende il nome dal messaggero degli dèi romani, e in astrologia governa la mente, la parola, la scrittura, l'apprendimento, il commercio e i viaggi. Mercurio governa due segni, i Gemelli e la Vergine. Nei Gemelli questa energia è vivace e socievole; nella Vergine diventa accurata, precisa e pratica. Le persone governate da Mercurio sono abili con le mani quanto con le parole, e tendono a tenere sempre a portata di mano un taccuino, un elenco o un piano. Circa tre volte l'anno Mercurio sembra muoversi all'indietro nel cielo; gli astrologi collegano queste settimane di Mercurio retrogrado a ritardi, malintesi e guasti alle macchine, e consigliano di leggere bene le clausole scritte in piccolo prima di firmare qualsiasi cosa. Il suo giorno è il mercoledì, che da lui prende il nome, e il suo metallo è l'argento vivo, il metallo liquido che porta anche il suo nome: il mercurio.</translation>
    </message>
    <message>
        <source>Venus</source>
        <translation>Venere</translation>
    </message>
    <message>
        <source>The Empress</source>
        <translation>L'Imperatrice</translation>
    </message>
    <message>
        <source>Venus is the brightest planet in the night sky and is named after the Roman goddess of love and beauty. Because it shines just before sunrise or just after sunset, it has long been called the morning star and the evening star. In astrology it is the planet of love, harmony, pleasure, art and the things we value. It rules two signs, Taurus and Libra: in Taurus it delights in the senses, in food, touch and the living earth, and in Libra in partnership, manners and the art of living well together. Its day is Friday, vendredi in French, its metal is copper, and it is exalted in Pisces, the sign of the fishes.</source>
        <translation>Venere è il pianeta più luminoso del cielo notturno e prende il nome dalla dea romana dell'amore e della bellezza. Poiché brilla poco prima dell'alba o poco dopo il tramonto, è chiamata da sempre stella del mattino e stella della sera. In astrologia è il pianeta dell'amore, dell'armonia, del piacere, dell'arte e delle cose a cui diamo valore. Governa due segni, il Toro e la Bilancia: nel Toro gode dei sensi, del cibo, del tatto e della terra viva, nella Bilancia della vita di coppia, delle buone maniere e dell'arte di vivere bene insieme. Il suo giorno è il venerdì, che da lei prende il nome, il suo metallo è il rame, ed è esaltata nei Pesci, il segno dei due pesci.</translation>
    </message>
    <message>
        <source>The Moon</source>
        <translation>La Luna</translation>
    </message>
    <message>
        <source>The Moon is the Earth&apos;s only natural satellite and the closest of the heavenly bodies, and after the Sun it is the second great light of the sky. It has no light of its own but reflects that of the Sun, and its changing phases have always been linked with the tides, with fertility and with the rhythms of life. In astrology the Moon stands for the emotions, the instincts, memory, the home and the mother. It rules Cancer and is exalted in Taurus; its day is Monday, named after it, and its metal is silver. Those with a strong Moon need a settled base, familiar faces and regular habits, and they do their best work when they feel secure. Their lives tend to move in cycles, and many notice that their energy ebbs and flows with the lunar month. Its glyph is a crescent, the shape it shows after the new moon.<byte value="xd"/>
While the Sun shows who we want to be, the Moon shows what we need in order to feel safe and at peace. Its sign at birth reveals how a person reacts to the world, how they care for others and how they wish to be cared for in return. It crosses a sign in about sixty hours.</source>
        <translation>La Luna è l'unico satellite naturale della Terra e il più vicino dei corpi celesti, e dopo il Sole è il secondo grande luminare del cielo. Non ha luce propria ma riflette quella del Sole, e le sue fasi mutevoli sono da sempre legate alle maree, alla fertilità e ai ritmi della vita. In astrologia la Luna rappresenta le emozioni, gli istinti, la memoria, la casa e la madre. Governa il Cancro ed è esaltata nel Toro; il suo giorno è il lunedì, che da lei prende il nome, e il suo metallo è l'argento. Chi ha una Luna forte ha bisogno di una base stabile, di volti familiari e di abitudini regolari, e dà il meglio di sé quando si sente al sicuro. Queste persone vivono spesso per cicli, e molte notano che la propria energia cresce e cala con il mese lunare. Il glifo della Luna è una falce, la forma che assume dopo la luna nuova.<byte value="xd"/>
Se il Sole mostra chi vogliamo essere, la Luna mostra di che cosa abbiamo bisogno per sentirci al sicuro e in pace. Il suo segno alla nascita rivela come una persona reagisce al mondo, come si prende cura degli altri e come desidera che ci si prenda cura di lei. Attraversa un segno in circa sessanta ore.</translation>
    </message>
    <message>
        <source>You may be pioneers in your fields, the first to try what others only talk about. Ruled by Mars and born at the start of the zodiac, you carry a natural drive to begin things, and you greet new challenges with courage and an open heart. You are energetic, enthusiastic and quick to act, and your confidence is infectious, so people gladly follow where you lead. You are honest and direct; what you think is what you say, and others always know where they stand with you. You love competition and rarely quit before the finish line. Your optimism helps you recover quickly from setbacks, and you seldom hold a grudge for long. Generous and warm, you will stand up for a friend or a cause you believe in without a second thought.</source>
        <translation>Potresti essere un pioniere nel tuo campo, il primo a tentare ciò di cui gli altri si limitano a parlare. Governato da Marte e nato all'inizio dello zodiaco, hai una spinta naturale a dare il via alle cose, e accogli le nuove sfide con coraggio e a cuore aperto. Sei energico, entusiasta e pronto ad agire, e la tua sicurezza è contagiosa, così gli altri ti seguono volentieri dove li guidi. Sei onesto e diretto: dici ciò che pensi, e con te gli altri sanno sempre come stanno le cose. Ami la competizione e raramente ti arrendi prima del traguardo. Il tuo ottimismo ti aiuta a riprenderti in fretta dalle battute d'arresto, e di rado serbi rancore a lungo. Generoso e caloroso, difendi senza pensarci due volte un amico o una causa in cui credi.</translation>
    </message>
    <message>
        <source>You may be arrogant and domineering. Being so sure of your own way, you can brush aside the ideas of others and expect everyone to keep pace. Your patience is thin, and when things move too slowly you may lose interest or push ahead alone. You act first and think later, which leads to rash decisions and needless risks. Your temper flares quickly, and although it cools just as fast, words spoken in the heat of the moment can wound those around you. You may start many projects and leave others to finish them. Learning to listen, to wait and to share the credit would make you an even stronger leader.</source>
        <translation>Puoi essere arrogante e prepotente. Sicuro come sei della tua strada, tendi a liquidare le idee degli altri e a pretendere che tutti tengano il tuo passo. La tua pazienza è scarsa, e quando le cose vanno troppo a rilento puoi perdere interesse o andare avanti da solo. Prima agisci e poi pensi, e questo ti porta a decisioni avventate e a rischi inutili. Ti arrabbi in fretta, e anche se ti calmi altrettanto presto, le parole dette nella foga del momento possono ferire chi ti sta intorno. Può capitarti di avviare molti progetti e lasciare che siano gli altri a finirli. Imparare ad ascoltare, ad aspettare e a condividere i meriti farebbe di te una guida ancora più forte.</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rosso</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Martedì</translation>
    </message>
    <message>
        <source>Leo &amp;&amp; Sagittarius</source>
        <translation>Leone e Sagittario</translation>
    </message>
    <message>
        <source>Francisco de Goya, Charlie Chaplin, Vincent van Gogh, Thomas Jefferson, Aretha Franklin</source>
        <translation>Francisco de Goya, Charlie Chaplin, Vincent van Gogh, Thomas Jefferson, Aretha Franklin</translation>
    </message>
    <message>
        <source>Diamond</source>
        <translation>Diamante</translation>
    </message>
    <message>
        <source>Cardinal</source>
        <translation>Cardinale</translation>
    </message>
    <message>
        <source>You are patient and enduring in nature. Once you set yourself a goal, you work toward it steadily, and you are seldom discouraged by delays or obstacles. Ruled by Venus, you have a deep love of beauty, comfort and the good things of life: fine food, music, art and the quiet pleasures of nature. Your sign rules the throat, and many born under it have a clear voice for speech and song. You are reliable and practical, and friends and colleagues know that a promise from you will be kept. You are loyal and affectionate in love, and you offer your partner a calm and secure home. You handle money sensibly and build your wealth slowly and surely. Your steady manner has a soothing effect on others, and in a crisis you are the rock that everyone leans on.</source>
        <translation>Hai un'indole paziente e tenace. Quando ti poni un obiettivo, lavori con costanza per raggiungerlo, e di rado ti lasci scoraggiare da ritardi o ostacoli. Governato da Venere, ami profondamente il bello, le comodità e i piaceri della vita: la buona tavola, la musica, l'arte e le gioie tranquille della natura. Il tuo segno governa la gola, e molti dei suoi nativi hanno una bella voce, nel parlare come nel canto. Sei affidabile e concreto, e amici e colleghi sanno che una tua promessa sarà mantenuta. In amore sei fedele e affettuoso, e offri al partner una casa serena e sicura. Gestisci il denaro con giudizio e costruisci il tuo patrimonio lentamente ma con sicurezza. Il tuo modo di fare pacato ha un effetto rassicurante sugli altri, e nei momenti di crisi sei la roccia a cui tutti si appoggiano.</translation>
    </message>
    <message>
        <source>You are very stubborn and inflexible. Once your mind is made up, no argument will move you, even when a change of course would serve you well. You dislike change and may cling to old habits long after they have stopped helping you. Your great love of comfort can slide into laziness or overindulgence, and your wish for security can make you possessive, both of your belongings and of the people you love.</source>
        <translation>Sei molto testardo e inflessibile. Una volta presa una decisione, nessun argomento ti smuove, anche quando cambiare rotta ti farebbe bene. Non ami i cambiamenti e puoi restare attaccato alle vecchie abitudini molto tempo dopo che hanno smesso di esserti utili. Il tuo grande amore per le comodità può scivolare nella pigrizia o negli eccessi, e il tuo bisogno di sicurezza può renderti possessivo, sia verso le tue cose sia verso le persone che ami.</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Venerdì</translation>
    </message>
    <message>
        <source>Capricorn &amp;&amp; Virgo</source>
        <translation>Capricorno e Vergine</translation>
    </message>
    <message>
        <source>Sigmund Freud, Audrey Hepburn, Salvador Dalí, Johannes Brahms, Harper Lee</source>
        <translation>Sigmund Freud, Audrey Hepburn, Salvador Dalí, Johannes Brahms, Harper Lee</translation>
    </message>
    <message>
        <source>Emerald</source>
        <translation>Smeraldo</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>Fisso</translation>
    </message>
    <message>
        <source>You are very adjusting in nature and settle easily into new places, jobs and circles of friends. Ruled by Mercury, you have a quick, lively mind and a hunger for information, and you are curious about almost everything. You are a gifted talker and a witty companion, able to chat with anyone from a child to a professor. You learn fast, think on your feet and can juggle several tasks at once without losing your good humor. Your versatility makes you feel at home in writing, teaching, trade and the media, and in any varied work. You are youthful in spirit at every age, and your playful charm wins you many friends. You see both sides of a question, which makes you open-minded and fair, and you love to share ideas and bring people together.</source>
        <translation>Hai un'indole molto adattabile e ti ambienti facilmente in luoghi, lavori e cerchie di amici nuovi. Governato da Mercurio, hai una mente rapida e vivace e una gran fame di informazioni, e sei curioso di quasi tutto. Sei un conversatore brillante e un compagno spiritoso, capace di chiacchierare con chiunque, da un bambino a un professore. Impari in fretta, ragioni al volo e sai destreggiarti tra più compiti contemporaneamente senza perdere il buonumore. La tua versatilità ti fa sentire a tuo agio nella scrittura, nell'insegnamento, nel commercio e nei media, e in ogni lavoro vario. Resti giovane nello spirito a ogni età, e il tuo fascino giocoso ti procura molti amici. Vedi entrambi i lati di una questione, il che ti rende aperto ed equo, e ami condividere idee e avvicinare le persone.</translation>
    </message>
    <message>
        <source>You are inconsistent in your performance. You can throw yourself into a task with great energy one day and lose all interest in it the next, leaving many things half-finished. Your restless mind is easily bored, and you may flit from one plan, hobby or person to another. You can be nervous and high-strung, and your moods can change as quickly as the weather. At times you may be superficial, knowing a little about many things but not much about any one of them, and your quick tongue can slip into gossip or small untruths.</source>
        <translation>Sei incostante nel tuo rendimento. Un giorno puoi buttarti in un compito con grande energia e il giorno dopo perdere ogni interesse, lasciando molte cose a metà. La tua mente irrequieta si annoia facilmente, e puoi saltare da un progetto, da un hobby o da una persona all'altra. Puoi essere nervoso e teso, e il tuo umore può cambiare rapido come il tempo. A volte rischi di essere superficiale, sapendo un po' di molte cose ma non molto di nessuna, e la tua lingua svelta può scivolare nel pettegolezzo o in piccole bugie.</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Giallo</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Mercoledì</translation>
    </message>
    <message>
        <source>Aquarius &amp;&amp; Libra</source>
        <translation>Acquario e Bilancia</translation>
    </message>
    <message>
        <source>Marilyn Monroe, John F. Kennedy, Igor Stravinsky, Ralph Waldo Emerson, Frank Lloyd Wright</source>
        <translation>Marilyn Monroe, John F. Kennedy, Igor Stravinskij, Ralph Waldo Emerson, Frank Lloyd Wright</translation>
    </message>
    <message>
        <source>Agate</source>
        <translation>Agata</translation>
    </message>
    <message>
        <source>Mutable</source>
        <translation>Mobile</translation>
    </message>
    <message>
        <source>You are very sensitive in nature and feel the moods of those around you as if they were your own. Ruled by the Moon, you have a deep emotional life and a strong intuition that rarely lets you down. Home and family mean everything to you, and you work tirelessly to make your home a warm and safe refuge. You are caring, protective and nurturing, and friends in trouble know they can always turn to you for comfort and wise advice. Your memory is excellent, and you treasure the past, old friends, family stories and keepsakes. You are loyal and devoted in love, and once you give your heart you give it completely. Like the crab of your sign, you have real tenacity; once you take hold of what counts, you never let it go. You are also shrewd with money and careful to save up for the future. Your imagination is rich, and your kindness makes people feel understood.</source>
        <translation>Hai un'indole molto sensibile e senti gli stati d'animo di chi ti sta intorno come se fossero tuoi. Governato dalla Luna, hai una vita emotiva profonda e un intuito forte che raramente ti tradisce. La casa e la famiglia sono tutto per te, e ti impegni senza sosta per farne un rifugio caldo e sicuro. Sei premuroso, protettivo e sai prenderti cura degli altri; gli amici in difficoltà sanno di poter sempre contare su di te per un conforto e un consiglio saggio. Hai un'ottima memoria, e custodisci come un tesoro il passato, i vecchi amici, le storie di famiglia e i ricordi. In amore sei fedele e devoto, e quando doni il tuo cuore lo doni completamente. Come il granchio del tuo segno, hai una vera tenacia: quando afferri ciò che conta, non lo lasci più andare. Sai anche gestire il denaro con accortezza e metti da parte con cura per il futuro. La tua immaginazione è ricca, e la tua gentilezza fa sentire le persone comprese.</translation>
    </message>
    <message>
        <source>You are very moody, and your feelings rise and fall like the tides of the Moon that rules you. A small slight can hurt you deeply, and when you are hurt you tend to withdraw into your shell instead of saying what is wrong. You may be overly cautious and suspicious of new people, and you can hold on to old wounds for years. Your protective love can turn clingy or possessive, and you may smother those you care for. You sometimes use self-pity or sulking to get your way, and your constant worry about the future can keep you from taking chances that would help you grow.</source>
        <translation>Sei molto lunatico, e i tuoi sentimenti salgono e scendono come le maree della Luna che ti governa. Un piccolo sgarbo può ferirti profondamente, e quando sei ferito tendi a chiuderti nel tuo guscio invece di dire che cosa non va. Puoi essere eccessivamente cauto e diffidente verso le persone nuove, e puoi portarti dietro vecchie ferite per anni. Il tuo amore protettivo può diventare appiccicoso o possessivo, e rischi di soffocare le persone a cui tieni. A volte usi l'autocommiserazione o il broncio per ottenere ciò che vuoi, e la tua costante preoccupazione per il futuro può impedirti di cogliere occasioni che ti aiuterebbero a crescere.</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Argento</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Lunedì</translation>
    </message>
    <message>
        <source>Pisces &amp;&amp; Scorpio</source>
        <translation>Pesci e Scorpione</translation>
    </message>
    <message>
        <source>Nelson Mandela, Nikola Tesla, Frida Kahlo, Helen Keller, George Orwell</source>
        <translation>Nelson Mandela, Nikola Tesla, Frida Kahlo, Helen Keller, George Orwell</translation>
    </message>
    <message>
        <source>Pearl</source>
        <translation>Perla</translation>
    </message>
    <message>
        <source>You are leaders and have a magnetic personality. Ruled by the Sun, you shine wherever you go, and people are drawn to your warmth, confidence and sense of fun. You are generous to a fault and love to give gifts, share your success and make others feel special. You have a flair for drama and a great creative gift, whether on the stage, in the arts or in the way you run a business. You are proud, dignified and honorable, and you hold yourself to high standards. Your courage is real; you face every difficulty head-on and shield the weak. You are loyal and big-hearted in love and friendship, and you expect the same loyalty in return. Your optimism and enthusiasm lift the spirits of everyone around you, and you have a rare ability to organize people and inspire them to do their best. You enjoy life to the fullest, love luxury and celebration, and know how to make any occasion memorable. When you believe in someone, you give them your full support and help them to believe in themselves too.</source>
        <translation>Sei un leader nato e hai una personalità magnetica. Governato dal Sole, risplendi ovunque tu vada, e le persone sono attratte dal tuo calore, dalla tua sicurezza e dalla tua voglia di divertirti. Sei generoso fino all'eccesso e ami fare regali, condividere i tuoi successi e far sentire speciali gli altri. Hai un talento per la teatralità e un grande dono creativo, che sia sul palcoscenico, nelle arti o nel modo in cui guidi un'impresa. Sei fiero, dignitoso e d'animo nobile, e pretendi molto da te stesso. Il tuo coraggio è autentico: affronti ogni difficoltà a viso aperto e proteggi i più deboli. In amore e in amicizia sei fedele e di gran cuore, e ti aspetti in cambio la stessa lealtà. Il tuo ottimismo e il tuo entusiasmo sollevano il morale di tutti quelli che ti circondano, e hai una rara capacità di organizzare le persone e spingerle a dare il meglio. Ti godi la vita fino in fondo, ami il lusso e le feste, e sai rendere memorabile ogni occasione. Quando credi in qualcuno, gli dai tutto il tuo sostegno e lo aiuti a credere anche lui in sé stesso.</translation>
    </message>
    <message>
        <source>You have a violent temper. When your pride is hurt or your authority questioned, you can roar like the lion that stands for your sign. You love praise and attention, and without them you may sulk or feel unappreciated. You can be vain and boastful, and your need to be at the center of things may leave too little room for others. You are sometimes bossy and overbearing and find it hard to admit you are wrong. Your love of luxury can lead you to spend far more than you earn, and your taste for show can make you pompous or snobbish. Flattery works far too well on you, and you may trust people who praise you over those who tell you the truth.</source>
        <translation>Hai un temperamento collerico. Quando il tuo orgoglio è ferito o la tua autorità messa in discussione, sai ruggire come il leone che simboleggia il tuo segno. Ami le lodi e le attenzioni, e senza di esse puoi tenere il broncio o sentirti poco apprezzato. Puoi essere vanitoso e borioso, e il tuo bisogno di stare al centro dell'attenzione può lasciare troppo poco spazio agli altri. A volte sei autoritario e prepotente, e fai fatica ad ammettere di avere torto. Il tuo amore per il lusso può spingerti a spendere molto più di quanto guadagni, e il tuo gusto per l'apparenza può renderti pomposo o snob. L'adulazione funziona fin troppo bene con te, e rischi di fidarti di chi ti loda più che di chi ti dice la verità.</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Oro</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Domenica</translation>
    </message>
    <message>
        <source>Aries &amp;&amp; Sagittarius</source>
        <translation>Ariete e Sagittario</translation>
    </message>
    <message>
        <source>Napoleon Bonaparte, Barack Obama, Neil Armstrong, Coco Chanel, Carl Jung, Roger Federer</source>
        <translation>Napoleone Bonaparte, Barack Obama, Neil Armstrong, Coco Chanel, Carl Gustav Jung, Roger Federer</translation>
    </message>
    <message>
        <source>Ruby</source>
        <translation>Rubino</translation>
    </message>
    <message>
        <source>You are very modest by nature. You do not seek the limelight, yet your careful, steady work earns you quiet respect. Ruled by Mercury, you have a sharp, analytical mind and a keen eye for detail, and little escapes your notice. You are practical, hardworking and reliable, and you take pride in doing each job properly. You love to be useful and are happiest when helping others, often behind the scenes. You are tidy, well-organized and health-conscious, and your honest advice is always sensible and well-meant.</source>
        <translation>Sei molto modesto per natura. Non cerchi le luci della ribalta, eppure il tuo lavoro accurato e costante ti procura un rispetto discreto. Governato da Mercurio, hai una mente acuta e analitica e un occhio attento ai dettagli, e ben poco ti sfugge. Sei pratico, instancabile e affidabile, e sei orgoglioso di fare ogni cosa a regola d'arte. Ami renderti utile e sei più felice quando aiuti gli altri, spesso dietro le quinte. Sei ordinato, ben organizzato e attento alla salute, e i tuoi consigli sinceri sono sempre sensati e dati a fin di bene.</translation>
    </message>
    <message>
        <source>Your need for neatness and order can turn into fussiness, and you may be hard to live or work with. You are highly critical, of others and above all of yourself, and you spot flaws in anything. You worry a good deal, especially about your health, and you may struggle to relax. Your perfectionism can make you slow to finish tasks.</source>
        <translation>Il tuo bisogno di pulizia e di ordine può diventare pignoleria, e può essere difficile vivere o lavorare con te. Sei molto critico, con gli altri e soprattutto con te stesso, e trovi difetti in qualsiasi cosa. Ti preoccupi parecchio, specialmente per la tua salute, e puoi fare fatica a rilassarti. Il tuo perfezionismo può renderti lento nel portare a termine i compiti.</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blu</translation>
    </message>
    <message>
        <source>Capricorn &amp;&amp; Taurus</source>
        <translation>Capricorno e Toro</translation>
    </message>
    <message>
        <source>Mother Teresa, Michael Jackson, Agatha Christie, Ingrid Bergman, Leo Tolstoy</source>
        <translation>Madre Teresa, Michael Jackson, Agatha Christie, Ingrid Bergman, Lev Tolstoj</translation>
    </message>
    <message>
        <source>Sapphire</source>
        <translation>Zaffiro</translation>
    </message>
    <message>
        <source>You are highly diplomatic individuals. You have a gift for seeing every side of an argument, and you can calm a quarrel with a few well-chosen words. Ruled by Venus, you love harmony, beauty and elegance, and you have highly refined taste in art, music and dress. You are charming, gracious and easy to get along with, and you make friends wherever you go. A strong sense of justice guides you, and you cannot bear to see anyone treated unfairly. You are at your best in partnership, and you give much thought and care to your relationships. You are romantic and affectionate, and you know how to make the people you love feel cherished. Your sociable nature and good manners make you a welcome guest and a fine host.</source>
        <translation>Sei una persona dal grande senso diplomatico. Hai il dono di vedere ogni lato di una discussione, e sai calmare un litigio con poche parole ben scelte. Governato da Venere, ami l'armonia, la bellezza e l'eleganza, e hai un gusto molto raffinato nell'arte, nella musica e nel vestire. Sei affascinante, garbato e di buona compagnia, e ti fai amici ovunque tu vada. Ti guida un forte senso della giustizia, e non sopporti di vedere qualcuno trattato ingiustamente. Dai il meglio di te nei rapporti a due, e dedichi molta riflessione e cura alle tue relazioni. Sei romantico e affettuoso, e sai far sentire preziose le persone a cui vuoi bene. La tua indole socievole e le tue buone maniere fanno di te un ospite gradito e un padrone di casa impeccabile.</translation>
    </message>
    <message>
        <source>You cannot take make decisions easily, because you weigh every option so carefully that the moment to act may pass you by. You dislike conflict so much that you may agree to things you do not really want, just to keep the peace. You can be easily swayed by others and may depend far too much on their approval. At times you can be vain, lazy or too fond of pleasure.</source>
        <translation>Fai fatica a prendere decisioni, perché soppesi ogni possibilità con tanta cura che il momento di agire può sfuggirti. Detesti i conflitti al punto da accettare cose che in realtà non vuoi, pur di mantenere la pace. Puoi lasciarti influenzare facilmente dagli altri e dipendere troppo dalla loro approvazione. A volte puoi essere vanitoso, pigro o troppo amante dei piaceri.</translation>
    </message>
    <message>
        <source>Aquarius and Gemini</source>
        <translation>Acquario e Gemelli</translation>
    </message>
    <message>
        <source>Mahatma Gandhi, Oscar Wilde, John Lennon, Eleanor Roosevelt, Serena Williams</source>
        <translation>Mahatma Gandhi, Oscar Wilde, John Lennon, Eleanor Roosevelt, Serena Williams</translation>
    </message>
    <message>
        <source>Opal</source>
        <translation>Opale</translation>
    </message>
    <message>
        <source>You are intense and strong willed people who do nothing by halves. Once you commit to a goal, a person or a cause, you pursue it with remarkable determination and staying power. You have a penetrating mind and a sharp intuition, and you can see through pretense and uncover hidden truths. You are resourceful and brave, and you have a rare capacity to rebuild your life after a loss. You are deeply loyal, and those you love can count on your fierce protection. Your emotions run deep, and your passion brings depth to your friendships and your romance. You keep secrets well and make a trusted confidant. Your magnetic presence and quiet power draw people to you, and you are at your best in a crisis.</source>
        <translation>Sei una persona intensa e volitiva che non fa nulla a metà. Quando ti dedichi a un obiettivo, a una persona o a una causa, lo persegui con una determinazione e una tenacia straordinarie. Hai una mente penetrante e un intuito acuto, e sai vedere oltre le apparenze e portare alla luce verità nascoste. Sei pieno di risorse e coraggioso, e hai una rara capacità di ricostruire la tua vita dopo una perdita. Sei profondamente leale, e chi ami può contare sulla tua protezione più accanita. Le tue emozioni sono profonde, e la tua passione dà spessore alle tue amicizie e ai tuoi amori. Sai custodire i segreti e sei un confidente fidato. La tua presenza magnetica e la tua forza silenziosa attirano le persone, e dai il meglio di te nelle situazioni di crisi.</translation>
    </message>
    <message>
        <source>Your bluntness may hurt a lot of people. You say exactly what you think, and you can be cutting when annoyed. You are secretive and find it hard to trust, so you may keep even close friends at arm&apos;s length. Jealousy and possessiveness can creep into your relationships, and you may demand a loyalty you do not always show. When wronged, you find it very hard to forgive, and you may brood over a hurt or seek revenge. Your need for control can make you manipulative, and your moods can be dark and intense.</source>
        <translation>La tua schiettezza può ferire molte persone. Dici esattamente ciò che pensi, e quando sei irritato puoi essere tagliente. Sei chiuso e riservato e fatichi a fidarti, tanto che puoi tenere a distanza perfino gli amici più stretti. Gelosia e possessività possono insinuarsi nelle tue relazioni, e potresti pretendere una lealtà che non sempre dimostri. Quando subisci un torto, fai molta fatica a perdonare, e puoi rimuginare su un'offesa o cercare vendetta. Il tuo bisogno di controllo può renderti manipolatore, e i tuoi stati d'animo possono essere cupi e intensi.</translation>
    </message>
    <message>
        <source>Burgundy and Black</source>
        <translation>Bordeaux e nero</translation>
    </message>
    <message>
        <source>Cancer &amp;&amp; Pisces</source>
        <translation>Cancro e Pesci</translation>
    </message>
    <message>
        <source>Marie Curie, Pablo Picasso, Bill Gates, Claude Monet, Robert Louis Stevenson</source>
        <translation>Marie Curie, Pablo Picasso, Bill Gates, Claude Monet, Robert Louis Stevenson</translation>
    </message>
    <message>
        <source>Topaz</source>
        <translation>Topazio</translation>
    </message>
    <message>
        <source>You are a happy go lucky lot, cheerful and optimistic, and you seem to find good fortune wherever you go. Ruled by generous Jupiter, you have a big heart and a giving spirit. You love freedom, travel and adventure, and you are always eager to see new places, meet new people and try new things. Your mind is broad and curious, and you are drawn to philosophy, religion, higher learning and the big questions of life. You are honest and straightforward, and you value truth above comfort. Your sense of humor is lively, and your enthusiasm is catching, so you are good company at any gathering. You are open-minded and tolerant of other cultures and beliefs. You are a natural teacher, and you enjoy passing on what you have picked up on your travels. Even when things go wrong, your faith that tomorrow will be better helps you to bounce back quickly and go on with a smile.</source>
        <translation>Sei un tipo spensierato, allegro e ottimista, e sembri trovare la fortuna ovunque tu vada. Governato dal generoso Giove, hai un gran cuore e ami donare. Ami la libertà, i viaggi e l'avventura, e non vedi mai l'ora di scoprire posti nuovi, conoscere gente e fare esperienze diverse. La tua mente è vasta e curiosa, e ti attirano la filosofia, la religione, gli studi superiori e le grandi domande della vita. Sei onesto e schietto, e per te la verità conta più della comodità. Il tuo senso dell'umorismo è vivace e il tuo entusiasmo contagioso, e per questo sei di ottima compagnia in ogni occasione. Sei di larghe vedute e tollerante verso culture e credenze diverse. Sei un insegnante nato, e ti piace trasmettere ciò che hai imparato nei tuoi viaggi. Anche quando le cose vanno storte, la fiducia che domani andrà meglio ti aiuta a rialzarti in fretta e ad andare avanti col sorriso.</translation>
    </message>
    <message>
        <source>You may be too outspoken, saying exactly what you think without pausing to consider how your words might land. Your restlessness makes it hard for you to settle down or to commit, and you may dislike routine and responsibility. You can be careless with money and details, and you too often promise more than you can deliver. At times you may seem preachy, tactless or impatient.</source>
        <translation>Rischi di essere fin troppo diretto, e dici esattamente ciò che pensi senza fermarti a considerare l'effetto delle tue parole. La tua irrequietezza ti rende difficile mettere radici o prendere impegni, e potresti mal sopportare la routine e le responsabilità. Puoi essere sbadato con il denaro e con i dettagli, e troppo spesso prometti più di quanto puoi mantenere. A volte puoi sembrare predicatorio, privo di tatto o impaziente.</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Porpora</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Giovedì</translation>
    </message>
    <message>
        <source>Aries &amp;&amp; Leo</source>
        <translation>Ariete e Leone</translation>
    </message>
    <message>
        <source>Winston Churchill, Walt Disney, Mark Twain, Jane Austen, Frank Sinatra, Emily Dickinson, Steven Spielberg</source>
        <translation>Winston Churchill, Walt Disney, Mark Twain, Jane Austen, Frank Sinatra, Emily Dickinson, Steven Spielberg</translation>
    </message>
    <message>
        <source>Turquoise</source>
        <translation>Turchese</translation>
    </message>
    <message>
        <source>You are people with a traditional frame of mind. You respect experience, order and the lessons of the past, and you build your life on solid foundations. Ruled by Saturn, you are serious, disciplined and ambitious, and you climb toward your goals one patient step at a time. You are practical and responsible, and you are often the one who takes charge when others lose their heads. You have great powers of endurance and self-control, and hard work does not scare you. You are careful with money and plan wisely for the years ahead. Your dry, quiet sense of humor surprises those who think you stern. You are loyal, dependable and true to your word, and whatever you build, at work or at home, is made to last for many generations.</source>
        <translation>Hai una mentalità tradizionale. Rispetti l'esperienza, l'ordine e le lezioni del passato, e costruisci la tua vita su basi solide. Governato da Saturno, sei serio, disciplinato e ambizioso, e sali verso i tuoi obiettivi un passo paziente alla volta. Sei concreto e responsabile, e spesso sei tu a prendere in mano la situazione quando gli altri perdono la testa. Hai una grande capacità di resistenza e di autocontrollo, e il lavoro duro non ti spaventa. Sei accorto con il denaro e pianifichi con saggezza gli anni a venire. Il tuo umorismo asciutto e discreto sorprende chi ti crede severo. Sei leale, affidabile e di parola, e tutto ciò che costruisci, al lavoro o in casa, è fatto per durare molte generazioni.</translation>
    </message>
    <message>
        <source>You are very rigid in nature and slow to accept new ideas or methods that have not been tested. You can be pessimistic, expecting the worst and finding it hard to enjoy success once it arrives. Your ambition may become so strong that work crowds out friendship, love and rest. You can be cold, reserved and hard to get close to, and you may hide your feelings behind a stern face. At times you are too concerned with status and appearances, and you may judge others by their position rather than their nature. You can also be stingy and unforgiving.</source>
        <translation>Hai un'indole molto rigida e sei lento ad accettare idee nuove o metodi non ancora collaudati. Puoi essere pessimista, aspettarti il peggio e fare fatica a goderti il successo quando finalmente arriva. La tua ambizione può diventare così forte che il lavoro finisce per soffocare l'amicizia, l'amore e il riposo. Puoi essere freddo, riservato e difficile da avvicinare, e nascondere i tuoi sentimenti dietro un'espressione severa. A volte ti preoccupi troppo dello status e delle apparenze, e rischi di giudicare gli altri per la loro posizione anziché per la loro natura. Puoi anche essere avaro e poco incline al perdono.</translation>
    </message>
    <message>
        <source>Brown</source>
        <translation>Marrone</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Sabato</translation>
    </message>
    <message>
        <source>Taurus &amp;&amp; Virgo</source>
        <translation>Toro e Vergine</translation>
    </message>
    <message>
        <source>Isaac Newton, Martin Luther King Jr., Elvis Presley, Muhammad Ali, Louis Pasteur, Stephen Hawking, David Bowie</source>
        <translation>Isaac Newton, Martin Luther King Jr., Elvis Presley, Muhammad Ali, Louis Pasteur, Stephen Hawking, David Bowie</translation>
    </message>
    <message>
        <source>Garnet</source>
        <translation>Granato</translation>
    </message>
    <message>
        <source>You are magnetic in nature, and your originality and warmth attract people from every walk of life. You are independent and inventive, and you think for yourself instead of following the crowd. Ruled by Saturn, you combine bold, forward-looking ideas with the patience to work them out. You are humanitarian at heart and care deeply about fairness, freedom and the good of society. You are friendly, open-minded and tolerant, and you accept people exactly as they are. Your mind is logical and progressive, and you are often ahead of your time in science, technology, the arts or social causes. You are loyal to your ideals and to your friends, and you value honesty. Your unusual point of view helps others to see old problems in a completely new light.</source>
        <translation>Hai una natura magnetica, e la tua originalità e il tuo calore attirano persone di ogni estrazione. Sei indipendente e inventivo, e pensi con la tua testa invece di seguire la massa. Governato da Saturno, unisci idee audaci e lungimiranti alla pazienza necessaria per realizzarle. Hai un animo umanitario e tieni profondamente all'equità, alla libertà e al bene della società. Sei cordiale, aperto e tollerante, e accetti le persone esattamente come sono. La tua mente è logica e progressista, e spesso sei in anticipo sui tempi nella scienza, nella tecnologia, nelle arti o nelle cause sociali. Sei fedele ai tuoi ideali e ai tuoi amici, e dai valore all'onestà. Il tuo punto di vista insolito aiuta gli altri a vedere vecchi problemi sotto una luce del tutto nuova.</translation>
    </message>
    <message>
        <source>You do not make friends very easily, at least not truly close ones. Though you get along well with many people, you keep most of them at a polite distance and rarely let anyone see your deepest feelings. You can seem cool, detached and aloof, more interested in humanity as a whole than in the person in front of you. You are fiercely independent and may resist advice, rules and authority simply on principle. Your opinions can become fixed, and you may be stubborn and contrary when challenged. At times you are unpredictable and eccentric to the point of being hard to follow. You may also love an idea more than the practical work of making it happen.</source>
        <translation>Non fai amicizia molto facilmente, almeno non amicizie davvero strette. Anche se vai d'accordo con molte persone, tieni quasi tutti a una cortese distanza e di rado lasci vedere a qualcuno i tuoi sentimenti più profondi. Puoi sembrare freddo, distaccato e altezzoso, più interessato all'umanità nel suo insieme che alla persona che hai di fronte. Sei ferocemente indipendente e puoi opporti a consigli, regole e autorità solo per principio. Le tue opinioni possono irrigidirsi, e quando vieni contraddetto puoi diventare testardo e fare il bastian contrario. A volte sei imprevedibile ed eccentrico al punto da risultare difficile da seguire. Puoi anche amare un'idea più del lavoro concreto che serve a realizzarla.</translation>
    </message>
    <message>
        <source>Violet</source>
        <translation>Viola</translation>
    </message>
    <message>
        <source>Wolfgang Amadeus Mozart, Abraham Lincoln, Charles Darwin, Charles Dickens, Bob Marley</source>
        <translation>Wolfgang Amadeus Mozart, Abraham Lincoln, Charles Darwin, Charles Dickens, Bob Marley</translation>
    </message>
    <message>
        <source>Amethyst</source>
        <translation>Ametista</translation>
    </message>
    <message>
        <source>You are very adjusting, friendly and good- natured people. You flow easily around obstacles, like the water that is your element, and you fit in with any group. You are deeply compassionate and feel the pain of others as if it were your own, so you are always ready to help anyone in need. Ruled by Jupiter, you are generous and kind, giving without expecting anything in return. You have a rich imagination and a strong artistic gift, and music, poetry and dance come naturally to you. You are quick to forgive, and you can see the good in those others have given up on. You are gentle, romantic and selfless in love, and your spiritual outlook brings comfort to those around you.</source>
        <translation>Sei una persona molto adattabile, cordiale e di buon carattere. Aggiri con facilità gli ostacoli, come l'acqua che è il tuo elemento, e ti inserisci in qualsiasi gruppo. Sei profondamente compassionevole e senti il dolore degli altri come se fosse tuo, per questo sei sempre pronto ad aiutare chiunque sia nel bisogno. Governato da Giove, sei generoso e buono, e dai senza aspettarti nulla in cambio. Hai un'immaginazione ricca e un forte talento artistico, e la musica, la poesia e la danza ti vengono spontanee. Perdoni in fretta, e sai vedere il buono in chi gli altri hanno ormai abbandonato. In amore sei dolce, romantico e altruista, e la tua visione spirituale porta conforto a chi ti sta intorno.</translation>
    </message>
    <message>
        <source>You want people to sympathize with your troubles, and you may slip into the role of the victim whenever life gets hard. You are easily hurt and easily led, and your trusting nature can be used by others. You tend to escape from harsh reality into daydreams, and you may put off difficult decisions. You can be vague, disorganized and impractical, and your moods may swing between hope and gloom without any warning.</source>
        <translation>Vuoi che gli altri partecipino ai tuoi guai, e quando la vita si fa dura rischi di scivolare nel ruolo della vittima. Ti offendi facilmente e ti lasci influenzare con altrettanta facilità, e la tua natura fiduciosa può essere sfruttata dagli altri. Tendi a fuggire dalla dura realtà rifugiandoti nei sogni a occhi aperti, e puoi rimandare le decisioni difficili. Puoi essere vago, disordinato e poco pratico, e il tuo umore può oscillare tra speranza e sconforto senza alcun preavviso.</translation>
    </message>
    <message>
        <source>Sea green</source>
        <translation>Verde mare</translation>
    </message>
    <message>
        <source>Albert Einstein, Michelangelo, Alexander Graham Bell, Ruth Bader Ginsburg, Elizabeth Taylor</source>
        <translation>Albert Einstein, Michelangelo, Alexander Graham Bell, Ruth Bader Ginsburg, Elizabeth Taylor</translation>
    </message>
    <message>
        <source>Aquamarine</source>
        <translation>Acquamarina</translation>
    </message>
    <message>
        <source>Justice upright is tied to the Hebrew letter Lamed (Ox Goad), the staff that keeps the ox on its straight furrow, and it holds up the scales of balance in your life. Like the figure on the card, with scales in one hand and a sword in the other, you join clear judgment to a resolute will. You weigh every decision with care, looking at the facts before you act. This card reminds you that cause and effect rule all things, and that what you give out will sooner or later return to you. Your aspirations are best reached through honesty and integrity. You value truth and the law, and you expect others to keep their word as you keep yours. Contracts, lawsuits and fair settlements are favored under this card.</source>
        <translation>La Giustizia al dritto è legata alla lettera ebraica Lamed (Pungolo), il bastone appuntito che tiene il bue sul suo solco diritto, e regge la bilancia dell'equilibrio nella tua vita. Come la figura sulla carta, con la bilancia in una mano e la spada nell'altra, unisci un giudizio lucido a una volontà risoluta. Soppesi con cura ogni decisione, esaminando i fatti prima di agire. Questa carta ti ricorda che causa ed effetto governano ogni cosa, e che ciò che dai prima o poi ti ritorna. Raggiungi meglio le tue aspirazioni con l'onestà e l'integrità. Dai valore alla verità e alla legge, e ti aspetti che gli altri mantengano la parola come tu mantieni la tua. Contratti, cause legali e accordi equi sono favoriti da questa carta.</translation>
    </message>
    <message>
        <source>Temperance upright rests on the Hebrew letter Samekh (Prop hand), the support that holds things steady, and it shows an angel pouring water between two cups. You seek balance in all things and know how to blend opposing forces into something whole. Flexibility and patience are your strengths, and you rarely swing to extremes. This card warns you to guard against addiction and excess, for moderation is the key to your well-being. You value equality and fairness in your dealings with others. Conservation of your energy and resources helps you thrive in the long run. The path winds from the pool toward a crown of light, and so the middle way leads somewhere worth reaching.</source>
        <translation>La Temperanza al dritto poggia sulla lettera ebraica Samekh (Sostegno), l'appoggio che tiene salde le cose, e mostra un angelo che versa l'acqua da una coppa all'altra. Cerchi l'equilibrio in ogni cosa e sai fondere forze opposte in un tutto armonioso. Flessibilità e pazienza sono i tuoi punti di forza, e raramente cadi negli estremi. Questa carta ti avverte di guardarti dalle dipendenze e dagli eccessi, perché la moderazione è la chiave del tuo benessere. Dai valore all'uguaglianza e all'equità nei rapporti con gli altri. Risparmiare le tue energie e le tue risorse ti aiuta a prosperare a lungo. Il sentiero si snoda dallo stagno verso una corona di luce, e così la via di mezzo conduce a una meta che vale la pena raggiungere.</translation>
    </message>
    <message>
        <source>The Queen of Swords upright sits high among the clouds with her sword held straight, and she reflects a mature and experienced person with a sharp and perceptive mind. You are bold and witty, and you see through pretense easily. Your intellect is your greatest strength, and you use it to cut through confusion and find the truth. You have known sorrow, and it has made you wise, not bitter. Yet you must beware of intellectual manipulations, both your own and those of others, and of the mental chaos that comes from thinking too much. Her raised hand welcomes everyone who speaks plainly to her.</source>
        <translation>La Regina di Spade al dritto siede in alto tra le nuvole, con la spada tenuta diritta, e rispecchia una persona matura ed esperta dalla mente acuta e perspicace. Sei audace e arguto, e vedi facilmente oltre le apparenze. L'intelletto è la tua forza più grande, e lo usi per fare chiarezza nella confusione e trovare la verità. Hai conosciuto il dolore, e ti ha reso saggio, non amareggiato. Devi però guardarti dalle manipolazioni intellettuali, tue e altrui, e dal caos mentale che nasce dal pensare troppo. La sua mano alzata accoglie chiunque le parli con franchezza.</translation>
    </message>
    <message>
        <source>The Knight of Wands upright sits boldly on a rearing horse, and he stands for the passionate and adventurous spirit in you, always eager for the next challenge. Your energy seems endless, and you rush toward new horizons with great enthusiasm. You may be impulsive, restless or hot-tempered, and you find it hard to wait. Yet your flexible intuition helps you adapt quickly when plans change. You inspire others with your courage and your love of action. When you learn to channel your fire wisely, you can achieve remarkable things in a short time.</source>
        <translation>Il Cavaliere di Bastoni al dritto siede fiero su un cavallo impennato e rappresenta lo spirito appassionato e avventuroso che è in te, sempre in cerca della prossima sfida. La tua energia sembra infinita, e ti lanci verso nuovi orizzonti con grande entusiasmo. Puoi essere impulsivo, irrequieto o irascibile, e aspettare ti riesce difficile. Eppure la tua intuizione flessibile ti aiuta ad adattarti in fretta quando i piani cambiano. Ispiri gli altri con il tuo coraggio e il tuo amore per l'azione. Quando impari a incanalare con saggezza il tuo fuoco, puoi realizzare cose straordinarie in poco tempo.</translation>
    </message>
    <message>
        <source>The Queen of Pentacles upright sits in a flowering garden with a gold coin in her lap, and she speaks of a mature, practical and good-hearted nature like yours. You value material security, and you work hard to build a safe and welcoming home. You are resourceful and can make much from little. Others see you as reliable and trustworthy, someone to count on in times of need. You balance work and family with grace, and you enjoy the simple pleasures of nature and good food shared with friends. Your care is practical, seldom sentimental. Nurture yourself as well as others, and your life becomes abundant.</source>
        <translation>La Regina di Denari al dritto siede in un giardino fiorito con una moneta d'oro in grembo, e parla di una natura matura, pratica e di buon cuore come la tua. Dai valore alla sicurezza materiale, e lavori sodo per costruire una casa solida e accogliente. Sei pieno di risorse e sai ricavare molto da poco. Gli altri ti vedono come una persona affidabile e degna di fiducia, su cui contare nei momenti di bisogno. Concili lavoro e famiglia con grazia, e godi dei piaceri semplici della natura e del buon cibo condiviso con gli amici. La tua premura è concreta, di rado sentimentale. Prenditi cura di te stesso oltre che degli altri, e la tua vita diventerà ricca e abbondante.</translation>
    </message>
    <message>
        <source>Saturn is the sixth planet from the Sun and the most distant of the classical planets that the ancients knew of, and so in traditional astrology it marks the outer boundary of the known world. It takes about twenty-nine and a half years to travel once through the zodiac, and its slow, steady course has made it the planet of time, duty, discipline and limits. Saturn rules Capricorn and, in traditional astrology, Aquarius as well. People ruled by Saturn take the long view: they accept that good things take time, and they do not expect anything to be given to them for free. They often mature early and grow more relaxed with age, and the success they reach late in life is solid and lasting. When Saturn returns to the place it held at birth, around the ages of twenty-nine and fifty-eight, life often calls for a reckoning and a new level of maturity. Saturn teaches through hardship and delay, but it rewards those who persevere.</source>
        <translation>Saturno è il sesto pianeta a partire dal Sole e il più lontano dei pianeti classici conosciuti dagli antichi, e per questo nell'astrologia tradizionale segna il confine esterno del mondo conosciuto. Impiega circa ventinove anni e mezzo a percorrere una volta tutto lo zodiaco, e il suo corso lento e regolare ne ha fatto il pianeta del tempo, del dovere, della disciplina e dei limiti. Saturno governa il Capricorno e, nell'astrologia tradizionale, anche l'Acquario. Le persone governate da Saturno guardano lontano: accettano che le cose buone richiedano tempo e non si aspettano che nulla venga loro regalato. Spesso maturano presto e con l'età diventano più distese, e il successo che raggiungono tardi nella vita è solido e duraturo. Quando Saturno torna nella posizione che occupava alla nascita, intorno ai ventinove e ai cinquantotto anni, la vita chiede spesso un bilancio e un nuovo grado di maturità. Saturno insegna attraverso le difficoltà e i ritardi, ma ricompensa chi persevera.</translation>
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
        <translation>1º %1 %3</translation>
    </message>
    <message>
        <source>January</source>
        <extracomment>A month&apos;s name as it stands in a date of birth, after the day (in the genitive where your language declines it there).</extracomment>
        <translation>gennaio</translation>
    </message>
    <message>
        <source>February</source>
        <translation>febbraio</translation>
    </message>
    <message>
        <source>March</source>
        <translation>marzo</translation>
    </message>
    <message>
        <source>April</source>
        <translation>aprile</translation>
    </message>
    <message>
        <source>May</source>
        <translation>maggio</translation>
    </message>
    <message>
        <source>June</source>
        <translation>giugno</translation>
    </message>
    <message>
        <source>July</source>
        <translation>luglio</translation>
    </message>
    <message>
        <source>August</source>
        <translation>agosto</translation>
    </message>
    <message>
        <source>September</source>
        <translation>settembre</translation>
    </message>
    <message>
        <source>October</source>
        <translation>ottobre</translation>
    </message>
    <message>
        <source>November</source>
        <translation>novembre</translation>
    </message>
    <message>
        <source>December</source>
        <translation>dicembre</translation>
    </message>
</context>
</TS>
