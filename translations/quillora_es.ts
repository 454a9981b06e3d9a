<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>CardPage</name>
    <message>
        <source>Keywords</source>
        <translation>Palabras clave</translation>
    </message>
    <message>
        <source>&lt;&lt; Back</source>
        <translation>&lt;&lt; Anterior</translation>
    </message>
    <message>
        <source>Next &gt;&gt;</source>
        <translation>Siguiente &gt;&gt;</translation>
    </message>
    <message>
        <source>You have reached the last card</source>
        <translation>Has llegado a la última carta</translation>
    </message>
    <message>
        <source>You are at the first card</source>
        <translation>Estás en la primera carta</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Shows this help and ends.</source>
        <translation>Muestra esta ayuda y termina.</translation>
    </message>
    <message>
        <source>Shows the version and ends.</source>
        <translation>Muestra la versión y termina.</translation>
    </message>
    <message>
        <source>Speaks the language CODE for this run: %1.</source>
        <extracomment>%1 lists the codes, &quot;en, es, pt_BR, de, fr&quot;. CODE stays as it is.</extracomment>
        <translation>Muestra el programa en el idioma CODE durante esta ejecución: %1.</translation>
    </message>
    <message>
        <source>Gives an astrology-and-tarot character reading from a date of birth.
A reading file given as FILE opens as &quot;Open Previously Saved Reading&quot; opens it.
Qt&apos;s own options, such as -platform and -style, are understood as well.</source>
        <translation>Ofrece una lectura del carácter según la astrología y el tarot a partir de la fecha de nacimiento.
Si se indica un archivo de lectura como FILE, se abre igual que con «Abrir lectura guardada».
También se admiten las opciones propias de Qt, como -platform y -style.</translation>
    </message>
    <message>
        <source>A saved reading (%1) to open.</source>
        <extracomment>%1 is the reading files&apos; suffix, &quot;.atr&quot;.</extracomment>
        <translation>Lectura guardada (%1) que se abrirá.</translation>
    </message>
    <message>
        <source>Unknown language &quot;%1&quot;: choose one of %2.</source>
        <extracomment>%1 is the code given, %2 the codes Quillora knows.</extracomment>
        <translation>Idioma desconocido «%1». Elige uno de estos: %2.</translation>
    </message>
    <message>
        <source>Only one reading file can be opened at a time.</source>
        <translation>Solo se puede abrir un archivo de lectura a la vez.</translation>
    </message>
</context>
<context>
    <name>ElementSuitPage</name>
    <message>
        <source>Keywords: </source>
        <translation>Palabras clave: </translation>
    </message>
    <message>
        <source>Direction: </source>
        <translation>Punto cardinal: </translation>
    </message>
    <message>
        <source>Season: </source>
        <translation>Estación: </translation>
    </message>
</context>
<context>
    <name>Lettering</name>
    <message>
        <source>The Emperor</source>
        <extracomment>The title on a tarot card&apos;s picture, as the card is printed in your language&apos;s common decks.</extracomment>
        <translation>El Emperador</translation>
    </message>
    <message>
        <source>The Hierophant</source>
        <translation>El Hierofante</translation>
    </message>
    <message>
        <source>The Lovers</source>
        <translation>Los Enamorados</translation>
    </message>
    <message>
        <source>The Chariot</source>
        <translation>El Carro</translation>
    </message>
    <message>
        <source>The Moon</source>
        <translation>La Luna</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>La Fuerza</translation>
    </message>
    <message>
        <source>The Sun</source>
        <translation>El Sol</translation>
    </message>
    <message>
        <source>The Hermit</source>
        <translation>El Ermitaño</translation>
    </message>
    <message>
        <source>Justice</source>
        <translation>La Justicia</translation>
    </message>
    <message>
        <source>The Empress</source>
        <translation>La Emperatriz</translation>
    </message>
    <message>
        <source>Death</source>
        <translation>La Muerte</translation>
    </message>
    <message>
        <source>Temperance</source>
        <translation>La Templanza</translation>
    </message>
    <message>
        <source>The Devil</source>
        <translation>El Diablo</translation>
    </message>
    <message>
        <source>The Star</source>
        <translation>La Estrella</translation>
    </message>
    <message>
        <source>The High Priestess</source>
        <translation>La Sacerdotisa</translation>
    </message>
    <message>
        <source>The Hanged Man</source>
        <translation>El Colgado</translation>
    </message>
    <message>
        <source>The World</source>
        <translation>El Mundo</translation>
    </message>
    <message>
        <source>The Tower</source>
        <translation>La Torre</translation>
    </message>
    <message>
        <source>Wheel of Fortune</source>
        <translation>La Rueda de la Fortuna</translation>
    </message>
    <message>
        <source>The Magician</source>
        <translation>El Mago</translation>
    </message>
    <message>
        <source>King of
Wands</source>
        <extracomment>A court card&apos;s title on its picture, in two lines: the first drawn small, the second large. Break it where your language reads best.</extracomment>
        <translation>Rey de
Bastos</translation>
    </message>
    <message>
        <source>Wands</source>
        <extracomment>A suit&apos;s name in the header of its court cards and aces, drawn in capitals.</extracomment>
        <translation>Bastos</translation>
    </message>
    <message>
        <source>King of
Pentacles</source>
        <translation>Rey de
Oros</translation>
    </message>
    <message>
        <source>Pentacles</source>
        <translation>Oros</translation>
    </message>
    <message>
        <source>Knight of
Swords</source>
        <translation>Caballero de
Espadas</translation>
    </message>
    <message>
        <source>Swords</source>
        <translation>Espadas</translation>
    </message>
    <message>
        <source>Queen of
Cups</source>
        <translation>Reina de
Copas</translation>
    </message>
    <message>
        <source>Cups</source>
        <translation>Copas</translation>
    </message>
    <message>
        <source>Queen of
Wands</source>
        <translation>Reina de
Bastos</translation>
    </message>
    <message>
        <source>Knight of
Pentacles</source>
        <translation>Caballero de
Oros</translation>
    </message>
    <message>
        <source>Queen of
Swords</source>
        <translation>Reina de
Espadas</translation>
    </message>
    <message>
        <source>King of
Cups</source>
        <translation>Rey de
Copas</translation>
    </message>
    <message>
        <source>Knight of
Wands</source>
        <translation>Caballero de
Bastos</translation>
    </message>
    <message>
        <source>Queen of
Pentacles</source>
        <translation>Reina de
Oros</translation>
    </message>
    <message>
        <source>King of
Swords</source>
        <translation>Rey de
Espadas</translation>
    </message>
    <message>
        <source>Knight of
Cups</source>
        <translation>Caballero de
Copas</translation>
    </message>
    <message>
        <source>Ace of
Wands</source>
        <extracomment>An ace&apos;s title on its picture, in two lines as a court card&apos;s.</extracomment>
        <translation>As de
Bastos</translation>
    </message>
    <message>
        <source>Ace of
Pentacles</source>
        <translation>As de
Oros</translation>
    </message>
    <message>
        <source>Ace of
Swords</source>
        <translation>As de
Espadas</translation>
    </message>
    <message>
        <source>Ace of
Cups</source>
        <translation>As de
Copas</translation>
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
        <translation>&amp;Idioma</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>&amp;Online Help</source>
        <translation>Ayuda en &amp;línea</translation>
    </message>
    <message>
        <source>&amp;Visit Us Online</source>
        <translation>&amp;Visitar nuestra web</translation>
    </message>
    <message>
        <source>Check for Software &amp;Update</source>
        <translation>Buscar &amp;actualizaciones</translation>
    </message>
    <message>
        <source>&amp;About Software</source>
        <translation>Acerca &amp;del programa</translation>
    </message>
    <message>
        <source>&amp;Donate</source>
        <translation>&amp;Donar</translation>
    </message>
    <message>
        <source>Make Money &amp;Online</source>
        <translation>&amp;Ganar dinero en internet</translation>
    </message>
</context>
<context>
    <name>OpenWebPage</name>
    <message>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website.</source>
        <translation>Oportunidad de negocio desde casa. Monta tu propio negocio en internet y gana dinero en línea. Consigue este programa con la marca de tu sitio web.</translation>
    </message>
    <message>
        <source>Click here for more details.</source>
        <translation>Haz clic aquí para saber más.</translation>
    </message>
</context>
<context>
    <name>PictureNames</name>
    <message>
        <source>%1, tarot card</source>
        <translation>%1, carta del tarot</translation>
    </message>
    <message>
        <source>%1, sun sign emblem</source>
        <translation>%1, emblema del signo solar</translation>
    </message>
</context>
<context>
    <name>ReadingFile</name>
    <message>
        <source>It is not a file.</source>
        <translation>No es un archivo.</translation>
    </message>
    <message>
        <source>Please Check The File.</source>
        <translation>Revisa el archivo.</translation>
    </message>
    <message>
        <source>Rich Text Format (%1)</source>
        <extracomment>The type of Quillora&apos;s own reading files. The English name is a long-standing misnomer (they are not Rich Text): call them what they are, &quot;Quillora reading&quot;. %1 is their pattern, &quot;*.atr&quot;.</extracomment>
        <translation>Lectura de Quillora (%1)</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>Documento PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The reading could not be saved.</source>
        <translation>No se pudo guardar la lectura.</translation>
    </message>
    <message>
        <source>Select the source file</source>
        <translation>Elige el archivo que quieres abrir</translation>
    </message>
    <message>
        <source>Astrology Tarot (%1)</source>
        <extracomment>The type of the files Open lists; %1 is their pattern, &quot;*.atr&quot;.</extracomment>
        <translation>Lectura de Quillora (%1)</translation>
    </message>
    <message>
        <source>The reading file &quot;%1&quot; could not be opened.</source>
        <translation>No se pudo abrir el archivo de lectura «%1».</translation>
    </message>
</context>
<context>
    <name>ReadingPdf</name>
    <message>
        <source>Quillora reading for</source>
        <translation>Lectura de Quillora para</translation>
    </message>
    <message>
        <source>Date of birth: %1</source>
        <translation>Fecha de nacimiento: %1</translation>
    </message>
    <message>
        <source>Sun sign: %1</source>
        <translation>Signo solar: %1</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Página %1 de %2</translation>
    </message>
    <message>
        <source>Quillora reading for %1</source>
        <translation>Lectura de Quillora para %1</translation>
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
        <translation>La aplicación ya está en ejecución</translation>
    </message>
</context>
<context>
    <name>SunSignPage</name>
    <message>
        <source>Your Date of Birth</source>
        <translation>Tu fecha de nacimiento</translation>
    </message>
    <message>
        <source>Your Zodiac Sign</source>
        <translation>Tu signo del zodiaco</translation>
    </message>
    <message>
        <source>Click Here To Get The Details Positive Traits</source>
        <translation>Haz clic aquí para ver tus rasgos positivos</translation>
    </message>
    <message>
        <source>Click Here To Get The Details Negative Traits</source>
        <translation>Haz clic aquí para ver tus rasgos negativos</translation>
    </message>
    <message>
        <source>Click Here To Go Back To Main Screen</source>
        <translation>Haz clic aquí para volver a la pantalla principal</translation>
    </message>
</context>
<context>
    <name>UpdateReminder</name>
    <message>
        <source>There maybe an update to this software available</source>
        <extracomment>The English keeps the slip &quot;maybe&quot; for &quot;may be&quot; as the program has always shown it; write it correctly: &quot;There may be an update ...&quot;.</extracomment>
        <translation>Puede que haya una actualización disponible para este programa</translation>
    </message>
    <message>
        <source>Do you want to check for an update?</source>
        <translation>¿Quieres comprobar si hay una actualización?</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>Quillora program icon</source>
        <translation>Icono del programa Quillora</translation>
    </message>
    <message>
        <source>Astrology and tarot are among the most popular forms of divination, and both have been used for centuries to read human nature and fate. From the date of birth, Quillora determines the zodiac sign and the character traits tied to it, and it gives an overview of what the near future may hold. All rights to Quillora are held by its maker.</source>
        <translation>La astrología y el tarot están entre las formas de adivinación más populares, y desde hace siglos ambos sirven para leer la naturaleza humana y el destino. A partir de la fecha de nacimiento, Quillora determina el signo del zodiaco y los rasgos de carácter ligados a él, y ofrece una visión general de lo que puede depararte el futuro cercano. Todos los derechos sobre Quillora pertenecen a su autor.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Visit our web site for more astrology and tarot</source>
        <translation>Más astrología y tarot en nuestro sitio web</translation>
    </message>
</context>
<context>
    <name>frmAstroTarotResult</name>
    <message>
        <source>The most popular astrology and tarot discussion forum: visit our web site</source>
        <translation>El foro de astrología y tarot más popular: visita nuestro sitio web</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Volver</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Cards only from Major Arcana</source>
        <translation>Solo cartas de los Arcanos Mayores</translation>
    </message>
    <message>
        <source>Cards only from Minor Arcana</source>
        <translation>Solo cartas de los Arcanos Menores</translation>
    </message>
    <message>
        <source>Cards from both Major Arcana and Minor Arcana</source>
        <translation>Cartas de los Arcanos Mayores y Menores</translation>
    </message>
    <message>
        <source>Welcome to Quillora. It helps you understand a person&apos;s character from the date of birth. Astrology and tarot are combined here: each sun sign is associated with an equivalent tarot card. The cards and their meanings come from the Quillora tarot deck, drawn for this program after the classic tarot.</source>
        <translation>Te damos la bienvenida a Quillora, que te ayuda a comprender el carácter de una persona a partir de su fecha de nacimiento. Aquí se unen la astrología y el tarot: cada signo solar se asocia con una carta del tarot equivalente. Las cartas y sus significados proceden del tarot de Quillora, una baraja dibujada para este programa a partir del tarot clásico.</translation>
    </message>
    <message>
        <source>Co-brand this software for your site. Give your visitors free astrology and tarot readings under your own name. Click Here for more info on co-branding.</source>
        <translation>Ofrece este programa con la marca de tu sitio web. Regala a tus visitantes lecturas de astrología y tarot gratuitas con tu propio nombre. Haz clic aquí para saber más sobre la marca compartida.</translation>
    </message>
    <message>
        <source>Get &amp;Astrology Tarot Result</source>
        <translation>&amp;Ver lectura de astrología y tarot</translation>
    </message>
    <message>
        <source>Visit the most popular astrology forum</source>
        <translation>Visita el foro de astrología más popular</translation>
    </message>
    <message>
        <source>Click here to visit our web site</source>
        <translation>Haz clic aquí para visitar nuestro sitio web</translation>
    </message>
    <message>
        <source>&amp;Open Previously Saved Reading</source>
        <translation>Abrir lectura &amp;guardada</translation>
    </message>
    <message>
        <source>Get the tarot card from one of the following options</source>
        <translation>Elige qué arcanos del tarot quieres usar</translation>
    </message>
    <message>
        <source>Personal Details</source>
        <translation>Datos personales</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Date of Birth</source>
        <translation>Fecha de nacimiento</translation>
    </message>
    <message>
        <source>Month of birth</source>
        <translation>Mes de nacimiento</translation>
    </message>
    <message>
        <source>Day of birth</source>
        <translation>Día de nacimiento</translation>
    </message>
    <message>
        <source>Year of birth</source>
        <translation>Año de nacimiento</translation>
    </message>
    <message>
        <source>Please Enter Your Name</source>
        <translation>Escribe tu nombre</translation>
    </message>
    <message>
        <source>Please Select Tarot Card</source>
        <translation>Elige qué arcanos quieres usar</translation>
    </message>
    <message>
        <source>Please Enter Correct Date Or Month!</source>
        <translation>¡Introduce un día y un mes válidos!</translation>
    </message>
    <message>
        <source>Please Enter Correct Date Or Month !</source>
        <translation>¡Introduce un día y un mes válidos!</translation>
    </message>
</context>
<context>
    <name>frmSave</name>
    <message>
        <source>The most popular tarot discussion forum</source>
        <translation>El foro de tarot más popular</translation>
    </message>
    <message>
        <source>Visit our web site</source>
        <translation>Visita nuestro sitio web</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Informe</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimir</translation>
    </message>
</context>
<context>
    <name>modAstroTarot</name>
    <message>
        <source>Aries</source>
        <translation>Aries</translation>
    </message>
    <message>
        <source>Taurus</source>
        <translation>Tauro</translation>
    </message>
    <message>
        <source>Gemini</source>
        <translation>Géminis</translation>
    </message>
    <message>
        <source>Cancer</source>
        <translation>Cáncer</translation>
    </message>
    <message>
        <source>Leo</source>
        <translation>Leo</translation>
    </message>
    <message>
        <source>Virgo</source>
        <translation>Virgo</translation>
    </message>
    <message>
        <source>Libra</source>
        <translation>Libra</translation>
    </message>
    <message>
        <source>Scorpio</source>
        <translation>Escorpio</translation>
    </message>
    <message>
        <source>Sagittarius</source>
        <translation>Sagitario</translation>
    </message>
    <message>
        <source>Capricorn</source>
        <translation>Capricornio</translation>
    </message>
    <message>
        <source>Aquarius</source>
        <translation>Acuario</translation>
    </message>
    <message>
        <source>Pisces</source>
        <translation>Piscis</translation>
    </message>
    <message>
        <source>January</source>
        <extracomment>A month as the month list shows it, on its own; lower case where the language writes months so.</extracomment>
        <translation>enero</translation>
    </message>
    <message>
        <source>February</source>
        <translation>febrero</translation>
    </message>
    <message>
        <source>March</source>
        <translation>marzo</translation>
    </message>
    <message>
        <source>April</source>
        <translation>abril</translation>
    </message>
    <message>
        <source>May</source>
        <translation>mayo</translation>
    </message>
    <message>
        <source>June</source>
        <translation>junio</translation>
    </message>
    <message>
        <source>July</source>
        <translation>julio</translation>
    </message>
    <message>
        <source>August</source>
        <translation>agosto</translation>
    </message>
    <message>
        <source>September</source>
        <translation>septiembre</translation>
    </message>
    <message>
        <source>October</source>
        <translation>octubre</translation>
    </message>
    <message>
        <source>November</source>
        <translation>noviembre</translation>
    </message>
    <message>
        <source>December</source>
        <translation>diciembre</translation>
    </message>
    <message>
        <source>Major Arcana Tarot Cards</source>
        <translation>Cartas de los Arcanos Mayores</translation>
    </message>
    <message>
        <source>Minor Arcana Tarot Cards</source>
        <translation>Cartas de los Arcanos Menores</translation>
    </message>
    <message>
        <source>Major And Minor Arcana Tarot Card</source>
        <translation>Cartas de los Arcanos Mayores y Menores</translation>
    </message>
    <message>
        <source>Sun Sign Details</source>
        <translation>Perfil del signo solar</translation>
    </message>
    <message>
        <source>Tarot Card Associated With Sun Sign</source>
        <translation>Carta del tarot asociada al signo solar</translation>
    </message>
    <message>
        <source>Tarot Suit Associated with Element</source>
        <translation>Palo del tarot asociado al elemento</translation>
    </message>
    <message>
        <source>Tarot Card Associated with Ruling Planet</source>
        <translation>Carta del tarot asociada al planeta regente</translation>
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
        <translation>Planeta regente</translation>
    </message>
    <message>
        <source>Rulling Planet - </source>
        <extracomment>The English keeps the misspelling &quot;Rulling&quot; the report has always shown; spell it correctly: &quot;Ruling Planet - &quot;.</extracomment>
        <translation>Planeta regente - </translation>
    </message>
    <message>
        <source>Lucky Number</source>
        <translation>Número de la suerte</translation>
    </message>
    <message>
        <source>Lucky Number - </source>
        <translation>Número de la suerte - </translation>
    </message>
    <message>
        <source>Lucky Color</source>
        <translation>Color de la suerte</translation>
    </message>
    <message>
        <source>Lucky Color - </source>
        <translation>Color de la suerte - </translation>
    </message>
    <message>
        <source>Lucky Day</source>
        <translation>Día de la suerte</translation>
    </message>
    <message>
        <source>Lucky Day - </source>
        <translation>Día de la suerte - </translation>
    </message>
    <message>
        <source>Compatibility</source>
        <translation>Compatibilidad</translation>
    </message>
    <message>
        <source>Compatibility - </source>
        <translation>Compatibilidad - </translation>
    </message>
    <message>
        <source>Famous Personalities Born Under this Sign</source>
        <translation>Famosos nacidos bajo este signo</translation>
    </message>
    <message>
        <source>Famous Personalities Born Under this Sign - </source>
        <translation>Famosos nacidos bajo este signo - </translation>
    </message>
    <message>
        <source>BirthStone</source>
        <extracomment>The English runs the two words together as the program has always shown them; write your language&apos;s word for a birthstone.</extracomment>
        <translation>Piedra natal</translation>
    </message>
    <message>
        <source>BirthStone - </source>
        <extracomment>As &quot;BirthStone&quot; above: your language&apos;s word for a birthstone.</extracomment>
        <translation>Piedra natal - </translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Modalidad</translation>
    </message>
    <message>
        <source>Quality - </source>
        <translation>Modalidad - </translation>
    </message>
    <message>
        <source>Positive Traits</source>
        <translation>Rasgos positivos</translation>
    </message>
    <message>
        <source>Positive Traits - </source>
        <translation>Rasgos positivos - </translation>
    </message>
    <message>
        <source>Negative Traits</source>
        <translation>Rasgos negativos</translation>
    </message>
    <message>
        <source>Negative Traits - </source>
        <translation>Rasgos negativos - </translation>
    </message>
    <message>
        <source>Sun Sign - </source>
        <translation>Signo solar - </translation>
    </message>
    <message>
        <source>Card Name - </source>
        <translation>Nombre de la carta - </translation>
    </message>
    <message>
        <source>Description - </source>
        <translation>Descripción - </translation>
    </message>
    <message>
        <source>Keywords - </source>
        <translation>Palabras clave - </translation>
    </message>
    <message>
        <source>Sun Sign Element - </source>
        <translation>Elemento del signo solar - </translation>
    </message>
    <message>
        <source>Sun Sign Element Description - </source>
        <translation>Descripción del elemento del signo solar - </translation>
    </message>
    <message>
        <source>Direction - </source>
        <translation>Punto cardinal - </translation>
    </message>
    <message>
        <source>Season - </source>
        <translation>Estación - </translation>
    </message>
    <message>
        <source>Element Description - </source>
        <translation>Descripción del elemento - </translation>
    </message>
    <message>
        <source>Name - </source>
        <translation>Nombre - </translation>
    </message>
    <message>
        <source>Your Sun Sign Element is %1</source>
        <extracomment>The element page&apos;s heading: %1 is the element&apos;s name.</extracomment>
        <translation>Tu signo solar pertenece al elemento %1</translation>
    </message>
    <message>
        <source>The Associated Tarot Suit is %1</source>
        <extracomment>The element page&apos;s suit line: %1 is the suit&apos;s name.</extracomment>
        <translation>En el tarot, tu elemento corresponde al %1</translation>
    </message>
    <message>
        <source>The Ruling Planet of your Sun Sign is %1</source>
        <extracomment>The planet page&apos;s heading: %1 is the planet&apos;s name.</extracomment>
        <translation>Planeta regente de tu signo solar: %1</translation>
    </message>
    <message>
        <source>Keywords: %1</source>
        <extracomment>The planet card&apos;s keywords: %1 is the list of keywords.</extracomment>
        <translation>Palabras clave: %1</translation>
    </message>
    <message>
        <source>Report Generated By %1</source>
        <extracomment>The line after every field&apos;s value: %1 is the address of the maker&apos;s home page.</extracomment>
        <translation>Informe generado por %1</translation>
    </message>
</context>
<context>
    <name>modAstroTarot::data</name>
    <message>
        <source>Emperor</source>
        <translation>El Emperador</translation>
    </message>
    <message>
        <source>The Emperor upright is tied to the Hebrew letter Heh (Window), and it shows you looking out over your world with a commanding gaze. You build on solid foundations and you like to know the ground beneath you will hold. Others often see in you a father figure, someone who sets the rules, keeps order and takes responsibility when things get tough. Your authority comes from discipline and reason, not from passing moods, and you are confident enough to make firm decisions and stand by them. You value structure, clear plans and control over your affairs. At your best you protect those in your care and give them a stable home in which they can grow.</source>
        <translation>El Emperador al derecho está ligado a la letra hebrea He (Ventana) y te muestra observando tu mundo con mirada de mando. Construyes sobre bases sólidas y te gusta saber que el suelo que pisas no va a ceder. Los demás suelen ver en ti una figura paterna, alguien que marca las normas, mantiene el orden y asume la responsabilidad cuando las cosas se ponen difíciles. Tu autoridad nace de la disciplina y la razón, no de los estados de ánimo pasajeros, y tienes la seguridad suficiente para tomar decisiones firmes y mantenerlas. Valoras la estructura, los planes claros y el control de tus asuntos. Cuando das lo mejor de ti, proteges a quienes están a tu cargo y les das un hogar estable en el que puedan crecer.</translation>
    </message>
    <message>
        <source>Solid Foundation, Father- figure, Authority, Confident, Discipline, Control, Reason</source>
        <translation>Base sólida, Figura paterna, Autoridad, Seguridad, Disciplina, Control, Razón</translation>
    </message>
    <message>
        <source>Hierophant</source>
        <translation>El Hierofante</translation>
    </message>
    <message>
        <source>The Hierophant appears upright under the Hebrew letter Vav (Nail), the peg that joins heaven to earth, and it speaks of the ties that hold you to your community. You respect tradition, established institutions and the wisdom handed down by those who came before you. Society, government and religion are not empty words to you, for you find meaning in shared beliefs and rituals. You learn well from a good teacher and you often become one yourself, passing on what you know with great patience. Your spiritual life matters to you, and you seek guidance within a trusted framework.</source>
        <translation>El Hierofante aparece al derecho bajo la letra hebrea Vav (Clavo), la clavija que une el cielo con la tierra, y habla de los lazos que te unen a tu comunidad. Respetas la tradición, las instituciones establecidas y la sabiduría que te legaron quienes vinieron antes. La sociedad, el gobierno y la religión no son para ti palabras vacías, porque encuentras sentido en las creencias y los rituales compartidos. Aprendes mucho de quien sabe enseñar bien, y con frecuencia acabas enseñando tú, transmitiendo lo que sabes con gran paciencia. Tu vida espiritual te importa, y buscas orientación dentro de un marco que te inspire confianza.</translation>
    </message>
    <message>
        <source>Government, Society, Religion, Tradition, Teaching, Beliefs, Spiritual</source>
        <translation>Gobierno, Sociedad, Religión, Tradición, Enseñanza, Creencias, Espiritualidad</translation>
    </message>
    <message>
        <source>Lovers</source>
        <translation>Los Enamorados</translation>
    </message>
    <message>
        <source>The Lovers upright carry the Hebrew letter Zain (Sword), the blade that divides and so makes choice possible, and they show you at a moment of alignment between heart and mind. You are drawn to deep bonds and to unions that touch every part of you, from passion and sexuality to shared values. Relationships are central to your life, and you learn about yourself through the people you love. The card asks you to choose with honesty and to commit fully once you have chosen. Love for you is never a game but a path of growth. Once your inner desires agree with your outer actions, a rare harmony follows, and the people closest to you feel it too.</source>
        <translation>Los Enamorados al derecho llevan la letra hebrea Zain (Espada), la hoja que separa y hace así posible la elección, y te muestran en un momento de sintonía entre el corazón y la mente. Te atraen los vínculos profundos y las uniones que tocan cada parte de tu ser, desde la pasión y la sexualidad hasta los valores compartidos. Las relaciones ocupan un lugar central en tu vida, y aprendes a conocerte a través de las personas que amas. La carta te pide que elijas con sinceridad y que, una vez elegido, te comprometas por completo. Para ti el amor nunca es un juego, sino un camino de crecimiento. Cuando tus deseos más íntimos concuerdan con tus actos, llega una armonía poco común, y quienes están más cerca de ti también la sienten.</translation>
    </message>
    <message>
        <source>Alignment, Bonds, Passion, Unions, Relationships, Sexuality, Harmony</source>
        <translation>Sintonía, Vínculos, Pasión, Uniones, Relaciones, Sexualidad, Armonía</translation>
    </message>
    <message>
        <source>Chariot</source>
        <translation>El Carro</translation>
    </message>
    <message>
        <source>The Chariot upright is linked to the Hebrew letter Cheth (Fence), the enclosure that guards and directs, and it tells of victory won through will and control. You are driven forward by a strong sense of purpose, and you can be assertive, even aggressive, when something stands in your way. Life for you is a journey to be mastered, not merely endured. Like the charioteer who steers two opposing beasts, you hold conflicting forces together through discipline. Movement suits you, and you rarely stay still for long. Keep your goal clearly in sight, trust your strength, and you will reach it in the end.</source>
        <translation>El Carro al derecho está ligado a la letra hebrea Jet (Cercado), el recinto que protege y encauza, y habla de una victoria conquistada con voluntad y control. Te impulsa un fuerte sentido de propósito, y sabes imponerte, incluso con agresividad, cuando algo se interpone en tu camino. Para ti la vida es un viaje que hay que dominar, no solo soportar. Como el auriga que conduce a dos bestias opuestas, mantienes unidas las fuerzas en conflicto gracias a la disciplina. El movimiento te sienta bien, y rara vez permaneces mucho tiempo en el mismo sitio. Mantén la meta bien a la vista, confía en tu fuerza y al final la alcanzarás.</translation>
    </message>
    <message>
        <source>Victory, Control, Aggressive, Journey, Assertion, Discipline, Movement</source>
        <translation>Victoria, Control, Agresividad, Viaje, Autoafirmación, Disciplina, Movimiento</translation>
    </message>
    <message>
        <source>Moon</source>
        <translation>La Luna</translation>
    </message>
    <message>
        <source>The Moon upright belongs to the Hebrew letter Qoph (Back of head), the seat of what lies behind conscious thought, and it leads you into the world of dream and shadow. Your subconscious mind is rich and active, and it speaks to you through images, symbols and vivid dreams. You have a powerful imagination, yet you can also be troubled by fears that have no clear source. Things are not always what they seem under this pale light, and illusions may cloud your judgment for a while. You are asked to trust your intuition and to move slowly and carefully through uncertain ground. Mystery attracts you, and you are not afraid to explore hidden feelings. Follow the path between the dog and the wolf, and the way through the night will slowly become clear.</source>
        <translation>La Luna al derecho pertenece a la letra hebrea Qof (Nuca), sede de lo que se esconde detrás del pensamiento consciente, y te conduce al mundo de los sueños y las sombras. Tu subconsciente es rico y activo, y te habla mediante imágenes, símbolos y sueños muy vívidos. Tienes una imaginación poderosa, pero también pueden inquietarte miedos sin un origen claro. Bajo esta luz pálida las cosas no siempre son lo que parecen, y las ilusiones pueden nublar tu juicio durante un tiempo. Se te pide que confíes en tu intuición y que avances despacio y con cuidado por terreno incierto. El misterio te atrae, y no temes explorar los sentimientos ocultos. Sigue el sendero que pasa entre el perro y el lobo, y el camino a través de la noche se irá aclarando poco a poco.</translation>
    </message>
    <message>
        <source>Dream, Subconscious, Fear, Imagination, Illusions, Mystery, Intuition</source>
        <translation>Sueño, Subconsciente, Miedo, Imaginación, Ilusiones, Misterio, Intuición</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>La Fuerza</translation>
    </message>
    <message>
        <source>Strength upright is bound to the Hebrew letter Teth (serpent), the coiled force of life, and it shows you taming the lion with a gentle hand, never with brute force. Your courage is quiet but deep, and your strength rests on determination and patience. You know how to master your own impulses, and this self-control earns you the respect of others. Compassion is one of your greatest gifts, for you understand weakness without judging it. You meet hardship with calm acceptance and a steady heart, knowing that each trial will pass. When others lose their nerve, your soft but firm presence helps them to find their own.</source>
        <translation>La Fuerza al derecho está unida a la letra hebrea Tet (Serpiente), la energía enroscada de la vida, y te muestra domando al león con mano suave, nunca con fuerza bruta. Tu valor es callado pero profundo, y tu fortaleza descansa en la determinación y la paciencia. Sabes dominar tus propios impulsos, y ese autocontrol te gana el respeto de los demás. La compasión es uno de tus mayores dones, porque comprendes la debilidad sin juzgarla. Afrontas las dificultades con serena aceptación y el corazón firme, sabiendo que cada prueba pasará. Cuando otros pierden el temple, tu presencia suave pero firme les ayuda a recuperar el suyo.</translation>
    </message>
    <message>
        <source>Courage, Strength, Determination, Patience, Self Control, Compassion, Acceptance</source>
        <translation>Valor, Fuerza, Determinación, Paciencia, Autocontrol, Compasión, Aceptación</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>El Sol</translation>
    </message>
    <message>
        <source>The Sun upright shines through the Hebrew letter Resh (Head), the seat of clear awareness, and it fills your life with warmth and light. You radiate confidence, and your optimism is catching, so that even a gray day feels brighter in your company. This is a card of illumination, where doubts fade and the truth stands plain to see. You are likely to enjoy attainment and recognition for your efforts, and success comes to you in a natural and joyful way. Like the child riding the white horse on this card, you never lose your delight in fun and simple pleasures. Your energy renews itself like the rising sun each morning. There is greatness in you, and it grows the more freely you let it shine.</source>
        <translation>El Sol al derecho brilla a través de la letra hebrea Resh (Cabeza), sede de la conciencia lúcida, y llena tu vida de calor y de luz. Irradias seguridad, y tu optimismo es contagioso: en tu compañía, hasta un día gris parece más luminoso. Es una carta de iluminación, en la que las dudas se desvanecen y la verdad se muestra con toda claridad. Es probable que disfrutes de logros y de reconocimiento por tus esfuerzos, y el éxito te llega de forma natural y alegre. Como el niño que monta el caballo blanco en esta carta, nunca pierdes el gusto por la diversión y los placeres sencillos. Tu energía se renueva como el sol que sale cada mañana. Hay grandeza en ti, y crece cuanto más libremente la dejas brillar.</translation>
    </message>
    <message>
        <source>Confidence, Illumination, Optimism, Attainment, Fun, Energy Renewal, Greatness</source>
        <translation>Seguridad, Iluminación, Optimismo, Logro, Diversión, Renovación de energía, Grandeza</translation>
    </message>
    <message>
        <source>Hermit</source>
        <translation>El Ermitaño</translation>
    </message>
    <message>
        <source>The Hermit upright stands under the Hebrew letter Yod (Hand), the smallest letter, from whose stroke every other letter is formed, and it shows you holding up a lantern on a lonely path. You are drawn to contemplation and introspection, and you often need secluded time to hear your own thoughts. Searching for truth and meaning matters more to you than comfort or company. The light you find within becomes guidance for others, and you may serve as a wise teacher. Step back at times, look within and trust the quiet illumination that comes in stillness.</source>
        <translation>El Ermitaño al derecho se sitúa bajo la letra hebrea Yod (Mano), la más pequeña de las letras, de cuyo trazo nacen todas las demás, y te muestra alzando un farol en un camino solitario. Te atraen la contemplación y la introspección, y a menudo necesitas momentos de retiro para escuchar tus propios pensamientos. Buscar la verdad y el sentido te importa más que la comodidad o la compañía. La luz que encuentras en tu interior se convierte en guía para otros, y puedes llegar a enseñar con sabiduría. Apártate de vez en cuando, mira hacia dentro y confía en la serena iluminación que llega con la quietud.</translation>
    </message>
    <message>
        <source>Guidance, Teaching, Contemplation, Secluded, Illumination, Searching, Introspection</source>
        <translation>Guía, Enseñanza, Contemplación, Retiro, Iluminación, Búsqueda, Introspección</translation>
    </message>
    <message>
        <source>Justice</source>
        <translation>La Justicia</translation>
    </message>
    <message>
        <source>Balance, Justice, Fairness, Aspirations, Decision, Balance, Cause &amp;&amp; Effect</source>
        <translation>Equilibrio, Justicia, Equidad, Aspiraciones, Decisión, Ecuanimidad, Causa y efecto</translation>
    </message>
    <message>
        <source>Empress</source>
        <translation>La Emperatriz</translation>
    </message>
    <message>
        <source>The Empress upright opens through the Hebrew letter Daleth (Door), the gate through which life enters the world, and it surrounds you with fertility and abundance. You are a natural creator, and ideas, projects and relationships flourish under your care. This card speaks of birth in every sense, whether of a child, a work of art or a new chapter in your life. You are deeply connected to nature and to the slow rhythms of the seasons, and you find peace in gardens and open skies. Your femininity, whether you are a woman or a man, shows itself in warmth, grace, sensuality and nurturing strength. Success comes to you through patience and care, never through force. The sign of Venus, her planet, is carved on the heart-shaped shield at her side, a reminder that love is the root of all she makes, and of all that you make too.</source>
        <translation>La Emperatriz al derecho se abre a través de la letra hebrea Dálet (Puerta), el umbral por el que la vida entra en el mundo, y te rodea de fertilidad y abundancia. Tienes un don natural para crear, y las ideas, los proyectos y las relaciones florecen bajo tus cuidados. Esta carta habla del nacimiento en todos los sentidos, ya sea de un hijo, de una obra de arte o de una nueva etapa de tu vida. Mantienes un vínculo profundo con la naturaleza y con los ritmos lentos de las estaciones, y encuentras la paz en los jardines y bajo el cielo abierto. Tu feminidad, seas mujer u hombre, se manifiesta en calidez, gracia, sensualidad y una fuerza que cuida y alimenta. El éxito te llega con paciencia y cuidado, nunca por la fuerza. En el escudo con forma de corazón que tiene a su lado está grabado el signo de Venus, su planeta, como recordatorio de que el amor es la raíz de todo lo que ella crea, y también de todo lo que creas tú.</translation>
    </message>
    <message>
        <source>Fertility, Creativity, Birth, Abundance, Success, Feminity, Nature</source>
        <translation>Fertilidad, Creatividad, Nacimiento, Abundancia, Éxito, Feminidad, Naturaleza</translation>
    </message>
    <message>
        <source>Death</source>
        <translation>La Muerte</translation>
    </message>
    <message>
        <source>Death upright is linked to the Hebrew letter Nun (Fish), the creature that swims in the deep waters of change, and it tells of an ending that makes room for rebirth. This card seldom points to a physical death; it speaks of a complete change in the shape of your life. Something old must close so that something new can begin. You may resist at first, yet transformation is part of your nature, and you sense when a chapter is over. Every ending in your life cycle brings renewal and new possibilities. You understand that nothing stays the same forever, and this knowledge gives you depth and courage. The sun rising between two towers on the card shows that every night of loss is followed by a new day.</source>
        <translation>La Muerte al derecho está ligada a la letra hebrea Nun (Pez), la criatura que nada en las aguas profundas del cambio, y habla de un final que deja sitio a un renacimiento. Esta carta rara vez anuncia una muerte física; habla de un cambio completo en la forma de tu vida. Algo viejo debe cerrarse para que algo nuevo pueda empezar. Quizá al principio te resistas, pero la transformación forma parte de tu naturaleza, y percibes cuándo un capítulo ha terminado. Cada final en el ciclo de tu vida trae renovación y nuevas posibilidades. Comprendes que nada permanece igual para siempre, y ese saber te da profundidad y valor. El sol que sale entre dos torres en la carta muestra que a cada noche de pérdida le sigue un nuevo día.</translation>
    </message>
    <message>
        <source>Rebirth, Transformation, Ending, Complete Change, Renewal, Transformations, Life Cycle</source>
        <translation>Renacimiento, Transformación, Final, Cambio completo, Renovación, Metamorfosis, Ciclo vital</translation>
    </message>
    <message>
        <source>Temperance</source>
        <translation>La Templanza</translation>
    </message>
    <message>
        <source>Balance, Addiction, Flexibility, Patience, Equality, Blending, Conservation</source>
        <translation>Equilibrio, Adicción, Flexibilidad, Paciencia, Igualdad, Fusión, Conservación</translation>
    </message>
    <message>
        <source>Devil</source>
        <translation>El Diablo</translation>
    </message>
    <message>
        <source>The Devil upright carries the Hebrew letter Ayin (Eye), the eye that sees only the surface of things, and it shows two figures chained to his dark throne. This card speaks of materialism, jealousy and the pull of desires that can become addiction. Your sexuality is strong and may rule you if you are careless. At times you may feel despair or hopelessness, as if you were trapped in bondage. Yet the chains are loose, and you are freer than you think. The Devil wears the horns of the goat, the animal of your sign, as a reminder that ambition and appetite bind only as long as you let them.</source>
        <translation>El Diablo al derecho lleva la letra hebrea Ayin (Ojo), el ojo que solo ve la superficie de las cosas, y muestra a dos figuras encadenadas a su trono oscuro. Esta carta habla de materialismo, de celos y de la atracción de unos deseos que pueden convertirse en adicción. Tu sexualidad es intensa y puede dominarte si te descuidas. A veces puedes sentir desesperación o desesperanza, como si no pudieras librarte de tus ataduras. Sin embargo, las cadenas están flojas, y eres más libre de lo que crees. El Diablo lleva los cuernos del macho cabrío, el animal de tu signo, como recordatorio de que la ambición y el apetito solo te atan mientras tú lo permitas.</translation>
    </message>
    <message>
        <source>Jealousy, Materialism, Despair, Bondage, Addiction, Hopelessness, Sexuality</source>
        <translation>Celos, Materialismo, Desesperación, Ataduras, Adicción, Desesperanza, Sexualidad</translation>
    </message>
    <message>
        <source>Star</source>
        <translation>La Estrella</translation>
    </message>
    <message>
        <source>The Star upright shines under the Hebrew letter Tzaddi (Fish hook), which draws up what lies hidden in the depths, and it brings you hope after a time of trouble. You have a deep faith in life and an optimism that helps you heal. This card promises good health, renewal and success in your aspirations. Your spirituality is gentle and sincere, and you feel guided by something greater than yourself. Like the woman pouring water under the night sky, you give freely of your gifts, and your calm presence soothes those who feel lost. Seven smaller stars surround the great one above her, each a hope that may still come true.</source>
        <translation>La Estrella al derecho brilla bajo la letra hebrea Tsadi (Anzuelo), que saca a la superficie lo que yace oculto en las profundidades, y te trae esperanza después de una época difícil. Tienes una fe profunda en la vida y un optimismo que te ayuda a sanar. Esta carta promete buena salud, renovación y éxito en tus aspiraciones. Tu espiritualidad es serena y sincera, y sientes que algo más grande que tú guía tus pasos. Como la mujer que vierte agua bajo el cielo nocturno, compartes tus dones con generosidad, y tu presencia tranquila reconforta a quienes se sienten perdidos. Siete estrellas más pequeñas rodean a la grande que brilla sobre ella, y cada una es una esperanza que aún puede hacerse realidad.</translation>
    </message>
    <message>
        <source>Success, Hope, Optimism, Health, Aspirations, Faith, Spirituality</source>
        <translation>Éxito, Esperanza, Optimismo, Salud, Aspiraciones, Fe, Espiritualidad</translation>
    </message>
    <message>
        <source>High Priestess</source>
        <translation>La Sacerdotisa</translation>
    </message>
    <message>
        <source>The High Priestess upright is tied to the Hebrew letter Gimel (Camel), the beast that crosses the desert carrying what it needs within, and it shows you sitting at the threshold of hidden knowledge. Your intuition is strong, and you often know things without being able to explain how. Mystery surrounds you; others may find you hard to fathom. You pay close attention to your dreams, as they bring you messages from the deeper layers of your mind. You can keep secrets well, both your own and those entrusted to you. Your spirituality is quiet and inward; like the scroll half-hidden in her lap, your learning runs deeper than you let others see. Hidden forces are at work, so be still and listen. Answers tend to come to you in quiet moments, often just before you fall asleep. Sitting between the dark pillar and the light one, you learn to hold both.</source>
        <translation>La Sacerdotisa al derecho está ligada a la letra hebrea Guímel (Camello), el animal que cruza el desierto llevando dentro lo que necesita, y te muestra en el umbral del conocimiento oculto. Tu intuición es fuerte, y a menudo sabes cosas sin poder explicar cómo. El misterio te rodea; a los demás puede costarles descifrarte. Prestas mucha atención a tus sueños, porque te traen mensajes de las capas más profundas de tu mente. Sabes guardar secretos, tanto los tuyos como los que te confían. Tu espiritualidad es callada e interior; como el pergamino medio oculto en su regazo, tu saber es más profundo de lo que dejas ver. Hay fuerzas ocultas en acción, así que guarda silencio y escucha. Las respuestas suelen llegarte en momentos de calma, a menudo justo antes de dormirte. Entre la columna oscura y la clara, aprendes a sostener las dos.</translation>
    </message>
    <message>
        <source>Intuition, Mystery, Dreams, Secrets, Spirituality, Unseen Wisdom, Hidden Forces</source>
        <translation>Intuición, Misterio, Sueños, Secretos, Espiritualidad, Sabiduría invisible, Fuerzas ocultas</translation>
    </message>
    <message>
        <source>Hanged Man</source>
        <translation>El Colgado</translation>
    </message>
    <message>
        <source>The Hanged Man upright belongs to the Hebrew letter Mem (Water), the element of surrender and reflection, and its figure hangs calmly upside down from a living tree. This card speaks of delays and of times when holding back is wiser than pushing forward. You may be asked to make sacrifices for a greater cause, and your devotion to it is deep. At times you may even feel like a martyr, giving more than you receive. Yet this reversal of your usual view brings new insight and a fresh look at old problems. By letting go of control you undergo a kind of initiation into a higher understanding. The pause you accept now will bring you wisdom that could have come no other way.</source>
        <translation>El Colgado al derecho pertenece a la letra hebrea Mem (Agua), el elemento de la entrega y la reflexión, y su figura cuelga serena, cabeza abajo, de un árbol vivo. Esta carta habla de retrasos y de momentos en los que contenerse es más sabio que seguir adelante. Puede que se te pida hacer sacrificios por una causa mayor, y tu devoción por ella es profunda. A veces hasta puedes sentirte mártir, dando más de lo que recibes. Sin embargo, este vuelco en tu forma habitual de ver las cosas te aporta lucidez y una mirada fresca sobre viejos problemas. Al soltar el control, vives una especie de iniciación hacia un entendimiento más elevado. La pausa que aceptas ahora te dará una sabiduría que no podría haberte llegado de ningún otro modo.</translation>
    </message>
    <message>
        <source>Delays, Devotion, Sacrifices, Martyrdom, Reversal, Holding Back, Initiation</source>
        <translation>Retrasos, Devoción, Sacrificios, Martirio, Inversión, Contención, Iniciación</translation>
    </message>
    <message>
        <source>King of Wands</source>
        <translation>Rey de Bastos</translation>
    </message>
    <message>
        <source>The King of Wands upright sits on a throne carved with lions and salamanders, a bold and natural leader full of vision and fire. You have the spirit of an entrepreneur and you love turning ideas into real, living projects. Your inspiration lights up everyone around you. You are mature enough to temper your passion with strong wisdom, and you rarely act without a clear sense of direction. Honor matters deeply to you, and you keep your promises. The salamander biting its own tail on his robe shows that a well-tended fire renews itself. Use your power to encourage others, and together you achieve great things.</source>
        <translation>El Rey de Bastos al derecho se sienta en un trono tallado con leones y salamandras: es un líder nato, audaz, lleno de visión y de fuego. Tienes espíritu emprendedor y te encanta convertir las ideas en proyectos reales y llenos de vida. Tu inspiración ilumina a todos los que te rodean. Tienes la madurez necesaria para templar tu pasión con una sabiduría sólida, y rara vez actúas sin un rumbo claro. El honor es muy importante para ti, y cumples tus promesas. La salamandra que se muerde la cola en su manto muestra que un fuego bien cuidado se renueva a sí mismo. Usa tu poder para animar a los demás, y con ellos lograrás grandes cosas.</translation>
    </message>
    <message>
        <source>Entrepreneur, Inspiration, Boldness, Leadership, Mature, Honor, Strong Wisdom</source>
        <translation>Espíritu emprendedor, Inspiración, Audacia, Liderazgo, Madurez, Honor, Sabiduría sólida</translation>
    </message>
    <message>
        <source>King of Pentacles</source>
        <translation>Rey de Oros</translation>
    </message>
    <message>
        <source>The King of Pentacles upright sits among grapes and flowers, a mature and patient figure who has built lasting security through steady effort, just as you have done. You are enterprising and practical, and you know how to make a business thrive. Others see you as loyal and reliable, and they come to you when money or property is at stake. Your influence rests on results, not on words. Wealth does not make you idle; the castle behind him on the card was built stone by stone, and you know the worth of every one. Shared with those around you, your success makes you a pillar of your community.</source>
        <translation>El Rey de Oros al derecho se sienta entre uvas y flores: una figura madura y paciente que ha construido una seguridad duradera a base de esfuerzo constante, igual que tú. Tienes iniciativa y sentido práctico, y sabes hacer prosperar un negocio. Los demás te ven como alguien leal y fiable, y acuden a ti cuando hay dinero o propiedades en juego. Tu influencia se basa en resultados, no en palabras. La riqueza no te hace caer en la pereza; el castillo que se alza tras él en la carta se construyó piedra a piedra, y tú conoces el valor de cada una. Si lo compartes con quienes te rodean, tu éxito te convierte en un pilar de tu comunidad.</translation>
    </message>
    <message>
        <source>Mature, Patient, Security, Loyal, Influence, Reliable, Enterprising</source>
        <translation>Madurez, Paciencia, Seguridad, Lealtad, Influencia, Fiabilidad, Iniciativa</translation>
    </message>
    <message>
        <source>Knight of Swords</source>
        <translation>Caballero de Espadas</translation>
    </message>
    <message>
        <source>The Knight of Swords upright rides into the wind at full gallop, sword raised, and he mirrors your speed and sharp intelligence. You are direct, logical and authoritative, you say exactly what you think, and you love a good argument. Yet this card also carries a warning, for your impulsive actions can lead to disputes and bad blood. The torn clouds and bent trees behind him show the storm that haste can raise. You may seem aggressive when you only mean to be honest. Learn to pause before you strike, and your courage becomes a true force for good.</source>
        <translation>El Caballero de Espadas al derecho cabalga al galope contra el viento, con la espada en alto, y refleja tu rapidez y tu inteligencia aguda. Vas al grano, razonas con lógica y hablas con autoridad; dices exactamente lo que piensas, y te encanta una buena discusión. Sin embargo, esta carta también encierra una advertencia, porque tus actos impulsivos pueden provocar disputas y rencores. Las nubes desgarradas y los árboles doblados a su espalda muestran la tormenta que puede desatar la prisa. Tu franqueza puede parecer agresividad cuando solo pretendes decir la verdad. Aprende a detenerte antes de atacar, y tu valor se convertirá en una verdadera fuerza al servicio del bien.</translation>
    </message>
    <message>
        <source>Impulsive Actions, Disputes, Warning, Direct, Logical, Authoritative, Aggressive</source>
        <translation>Actos impulsivos, Disputas, Advertencia, Franqueza, Lógica, Autoridad, Agresividad</translation>
    </message>
    <message>
        <source>Queen of Cups</source>
        <translation>Reina de Copas</translation>
    </message>
    <message>
        <source>The Queen of Cups upright is a mature woman of the heart, and she stands for you or for the feminine wisdom you carry within. You are loving, gentle and deeply intuitive, and your hunches about people are seldom wrong. Your spiritual life is rich, and some might call your gifts those of a psychic. You offer real emotional security to the people you love. You feel things deeply, yet you are not ruled by your own moods. Your compassion is sincere and your kindness quiet. She gazes at a closed and richly worked cup, the only covered cup in the whole deck, which holds what the unconscious has not yet revealed.</source>
        <translation>La Reina de Copas al derecho es una mujer madura guiada por el corazón, y te representa a ti o a la sabiduría femenina que llevas dentro. Tienes un carácter amoroso, dulce y profundamente intuitivo, y tus corazonadas sobre la gente rara vez fallan. Tu vida espiritual es rica, y hay quien diría que tienes dones de vidente. Ofreces verdadera seguridad emocional a las personas que quieres. Sientes las cosas con hondura, pero no te dejas gobernar por tus propios estados de ánimo. Tu compasión es sincera, y tu bondad, discreta. Ella contempla una copa cerrada y ricamente labrada, la única copa tapada de toda la baraja, que guarda lo que el inconsciente aún no ha revelado.</translation>
    </message>
    <message>
        <source>Mature Woman, Feminine Wisdom, Spiritual, Loving, Intuitive, Emotional Security, Psychics</source>
        <translation>Mujer madura, Sabiduría femenina, Espiritualidad, Amor, Intuición, Seguridad emocional, Videncia</translation>
    </message>
    <message>
        <source>Queen of Wands</source>
        <translation>Reina de Bastos</translation>
    </message>
    <message>
        <source>The Queen of Wands upright holds a sunflower and a blooming wand, with a black cat at her feet, and she stands for your energetic, passionate and charming side. You are adventurous and you gladly welcome new experiences with warmth and courage. Your creativity flows freely, and you inspire those around you. You are mature and confident, and you know your own worth. You take care of many things at once, and with grace. Follow your passions boldly, and you light a fire that other people can hardly resist.</source>
        <translation>La Reina de Bastos al derecho sostiene un girasol y un basto florecido, con un gato negro a sus pies, y representa tu lado enérgico, apasionado y encantador. Tienes espíritu aventurero y acoges con gusto las experiencias nuevas, con calidez y valentía. Tu creatividad fluye libremente, e inspiras a quienes te rodean. Tienes madurez, confías en ti y conoces tu propia valía. Te ocupas de muchas cosas a la vez, y con elegancia. Sigue tus pasiones con audacia, y encenderás un fuego al que a los demás les costará resistirse.</translation>
    </message>
    <message>
        <source>Adventurous, Energetic, Passionate, Inspiration, Mature, Creativity, Charming</source>
        <translation>Espíritu aventurero, Energía, Pasión, Inspiración, Madurez, Creatividad, Encanto</translation>
    </message>
    <message>
        <source>Knight of Pentacles</source>
        <translation>Caballero de Oros</translation>
    </message>
    <message>
        <source>The Knight of Pentacles upright sits on a heavy horse that stands quite still, and he describes you as a stable and thorough worker who sees every task through. You are efficient, reliable and patient, and you prefer a steady pace to hasty leaps. Others trust you because you keep your promises and finish what you start. You are confident in your abilities, yet you remain cautious and carefully weigh every risk. Your potential is great, and you unfold it slowly and surely over the years. When you persist, you turn small steps into lasting achievements.</source>
        <translation>El Caballero de Oros al derecho monta un caballo pesado que permanece totalmente quieto, y te describe como una persona trabajadora, estable y minuciosa, que lleva cada tarea hasta el final. Eres eficiente, fiable y paciente, y prefieres un ritmo constante a los saltos apresurados. Los demás confían en ti porque cumples tus promesas y terminas lo que empiezas. Confías en tus capacidades, pero mantienes la prudencia y sopesas con cuidado cada riesgo. Tu potencial es grande, y lo desarrollas despacio y con paso firme a lo largo de los años. Cuando perseveras, conviertes los pequeños pasos en logros duraderos.</translation>
    </message>
    <message>
        <source>Stable, Thorough, Efficient, Potential, Reliable, Confident, Cautious</source>
        <translation>Estabilidad, Minuciosidad, Eficiencia, Potencial, Fiabilidad, Seguridad, Prudencia</translation>
    </message>
    <message>
        <source>Queen of Swords</source>
        <translation>Reina de Espadas</translation>
    </message>
    <message>
        <source>Mature, Intellectual Manipulations, Bold, Experienced, Mental Chaos, Perceptive, Witty</source>
        <translation>Madurez, Manipulaciones intelectuales, Audacia, Experiencia, Caos mental, Perspicacia, Ingenio</translation>
    </message>
    <message>
        <source>King of Cups</source>
        <translation>Rey de Copas</translation>
    </message>
    <message>
        <source>The King of Cups upright sits calmly on a throne that floats on a rough sea, a mature and balanced figure who has mastered the waters of feeling. You are empathetic and sensitive, yet you remain calm when emotions run high around you. Your wisdom comes from long and varied experience, and others often turn to you for advice and comfort. You are diplomatic by nature, and you know how to bring peace to the most difficult situations. Your honorable feelings guide your choices. You lead with kindness, not force. With heart and head in balance, you become a steady anchor for everyone around you.</source>
        <translation>El Rey de Copas al derecho se sienta en calma sobre un trono que flota en un mar agitado: una figura madura y equilibrada que domina las aguas del sentimiento. Tienes empatía y sensibilidad, pero mantienes la calma cuando las emociones se desbordan a tu alrededor. Tu sabiduría nace de una experiencia larga y variada, y los demás suelen acudir a ti en busca de consejo y consuelo. La diplomacia forma parte de tu naturaleza, y sabes llevar la paz a las situaciones más difíciles. Tus nobles sentimientos guían tus decisiones. Diriges con bondad, no con fuerza. Con el corazón y la cabeza en equilibrio, te conviertes en un ancla firme para todos los que te rodean.</translation>
    </message>
    <message>
        <source>Wisdom, Empathetic, Diplomatic, Sensitive, Mature, Honorable Feelings, Loyal</source>
        <translation>Sabiduría, Empatía, Diplomacia, Sensibilidad, Madurez, Nobleza de sentimientos, Lealtad</translation>
    </message>
    <message>
        <source>Knight of Wands</source>
        <translation>Caballero de Bastos</translation>
    </message>
    <message>
        <source>Impulsive, Adventurous, Restless, Passionate, Hot Tempered, Energy, Flexible Intuition</source>
        <translation>Impulsividad, Espíritu aventurero, Inquietud, Pasión, Mal genio, Energía, Intuición flexible</translation>
    </message>
    <message>
        <source>Queen of Pentacles</source>
        <translation>Reina de Oros</translation>
    </message>
    <message>
        <source>Mature, Material Security, Practical, Reliable, Resourceful, Good Hearted, Trustworthy</source>
        <translation>Madurez, Seguridad material, Sentido práctico, Fiabilidad, Ingenio, Bondad, Honradez</translation>
    </message>
    <message>
        <source>King of Swords</source>
        <translation>Rey de Espadas</translation>
    </message>
    <message>
        <source>The King of Swords upright sits in judgment, a mature and commanding figure whose power, like yours, lies in the mind. You have real mental strength, and you can think clearly even under heavy pressure. You are analytical and intellectual, and you base your decisions on logic and evidence, not feelings. People respect your judgment because you are fair and honorable in your dealings. You would sooner hear a hard truth than a kind lie, and you speak it plainly yourself. Your authority rests on knowledge and clear principles, and you might serve as a judge, advisor or expert. At times your standards may seem severe, yet your intentions are just. Combine your sharp intellect with compassion, and you become a wise leader whom others trust to do what is right.</source>
        <translation>El Rey de Espadas al derecho ocupa el trono del juez: una figura madura e imponente cuyo poder, como el tuyo, reside en la mente. Tienes una verdadera fortaleza mental, y puedes pensar con claridad incluso bajo una fuerte presión. Tu mente es analítica e intelectual, y basas tus decisiones en la lógica y las pruebas, no en los sentimientos. La gente respeta tu criterio porque actúas con justicia y honor en tus tratos. Prefieres oír una verdad dura antes que una mentira amable, y tú también la dices sin rodeos. Tu autoridad se apoya en el conocimiento y en principios claros, y podrías brillar en la judicatura, la asesoría o cualquier campo que exija pericia. A veces tu exigencia puede parecer severa, pero tus intenciones son justas. Une tu agudo intelecto a la compasión, y tu liderazgo será sabio: los demás confiarán en ti para hacer lo correcto.</translation>
    </message>
    <message>
        <source>Mature, Mental strength, Power, Analytical, Intellectual, Fair, Honorable</source>
        <translation>Madurez, Fortaleza mental, Poder, Capacidad analítica, Intelecto, Justicia, Honor</translation>
    </message>
    <message>
        <source>Knight of Cups</source>
        <translation>Caballero de Copas</translation>
    </message>
    <message>
        <source>The Knight of Cups upright rides slowly, holding out a cup as if it were a gift, and he speaks of the romantic and refined spirit in you that follows the heart. This card often brings an offer of love, an invitation or a new emotional beginning. You are kind and charming, and you approach others with grace and sincerity. Your ideas are sometimes fanciful, and you may dream more than you act. You can also be temperamental, and when hurt, you may turn aggressive. When you balance your ideals with reality, your gentle nature brings joy to those you love.</source>
        <translation>El Caballero de Copas al derecho cabalga despacio, tendiendo una copa como si fuera un regalo, y habla del espíritu romántico y refinado que hay en ti y que sigue al corazón. Esta carta suele traer una propuesta de amor, una invitación o un nuevo comienzo emocional. Tienes bondad y encanto, y te acercas a los demás con gracia y sinceridad. A veces tus ideas son fantasiosas, y quizá sueñes más de lo que actúas. También puedes tener un carácter cambiante, y cuando te hieren, puedes reaccionar con agresividad. Cuando equilibras tus ideales con la realidad, tu naturaleza dulce da alegría a quienes amas.</translation>
    </message>
    <message>
        <source>Offer of Love, Kindness, Temperamental, Aggressive, Fanciful, Refined, Romantic</source>
        <translation>Propuesta de amor, Bondad, Carácter cambiante, Agresividad, Fantasía, Refinamiento, Romanticismo</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>Fuego</translation>
    </message>
    <message>
        <source>Suit of Wands</source>
        <translation>palo de Bastos</translation>
    </message>
    <message>
        <source>Inspiration, Creativity</source>
        <translation>Inspiración, Creatividad</translation>
    </message>
    <message>
        <source>South</source>
        <translation>Sur</translation>
    </message>
    <message>
        <source>Spring and Summer</source>
        <translation>Primavera y verano</translation>
    </message>
    <message>
        <source>The Suit of Wands represents the element of Fire, the most active and outgoing of the four elements. Fire is warmth, light and movement; it stands for the spark of life, for will, ambition and the urge to create something new. People with a strong Fire element are enthusiastic, courageous and full of energy, and they like to take the lead. At its best Fire inspires and warms others, but left unchecked it can burn out quickly or turn into impatience and anger.</source>
        <translation>El palo de Bastos representa el elemento Fuego, el más activo y extrovertido de los cuatro elementos. El Fuego es calor, luz y movimiento; simboliza la chispa de la vida, la voluntad, la ambición y el impulso de crear algo nuevo. Las personas con el Fuego muy marcado son entusiastas, valientes y llenas de energía, y les gusta tomar la iniciativa. En su mejor expresión, el Fuego inspira y da calor a los demás, pero sin control puede consumirse enseguida o convertirse en impaciencia y enfado.</translation>
    </message>
    <message>
        <source>The Suit of Wands is one of the four suits of the Minor Arcana, the fifty-six cards of the tarot deck that sit beside the twenty-two trumps of the Major Arcana. Like every suit it holds fourteen cards: the numbered cards from Ace to Ten and the four court cards, the Page, Knight, Queen and King. In older decks the suit goes by many names, among them Rods, Staves, Staffs, Batons and Scepters, and in the ordinary pack of playing cards it became the suit of Clubs. Many Wands in a reading point to new ventures and journeys.<byte value="xd"/>
On the cards the wand is shown as a rough wooden club or staff, often freshly cut from a living tree, with small green leaves still sprouting from it. It is a simple tool, yet it carries great meaning: it can be a walking stick, a weapon or a torch, while the living shoots show that its power keeps on growing. The wand thus stands for the creative force of Fire, for new ideas and for the drive that turns a bare plan into action.</source>
        <translation>El palo de Bastos es uno de los cuatro palos de los Arcanos Menores, las cincuenta y seis cartas de la baraja del tarot que acompañan a los veintidós triunfos de los Arcanos Mayores. Como todos los palos, consta de catorce cartas: las numeradas, del As al Diez, y las cuatro figuras de la corte (Sota, Caballero, Reina y Rey). En las barajas antiguas este palo recibe muchos nombres, entre ellos Varas, Bastones, Cayados y Cetros, y en la baraja francesa de naipes se convirtió en el palo de tréboles. Muchos Bastos en una tirada anuncian nuevas empresas y viajes.<byte value="xd"/>
En las cartas, el basto aparece como un garrote o una vara de madera tosca, a menudo recién cortada de un árbol vivo, de la que aún brotan pequeñas hojas verdes. Es una herramienta sencilla, pero encierra un gran significado: puede ser un bastón para caminar, un arma o una antorcha, y sus brotes vivos muestran que su poder no deja de crecer. Así, el basto simboliza la fuerza creadora del Fuego, las ideas nuevas y el impulso que convierte un simple plan en acción.</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>Tierra</translation>
    </message>
    <message>
        <source>Suit of Pentacles</source>
        <translation>palo de Oros</translation>
    </message>
    <message>
        <source>Knowledge, Ability</source>
        <translation>Conocimiento, Habilidad</translation>
    </message>
    <message>
        <source>North</source>
        <translation>Norte</translation>
    </message>
    <message>
        <source>Winter</source>
        <translation>Invierno</translation>
    </message>
    <message>
        <source>The Suit of Pentacles represents the element of Earth, the most solid and stable of the four elements. Earth stands for the material world: the body, work, money, property and the fruits of patient effort. People with a strong Earth element are practical and trust what they can touch. Too much Earth makes a person heavy and slow, like a field under winter frosts.</source>
        <translation>El palo de Oros representa el elemento Tierra, el más sólido y estable de los cuatro elementos. La Tierra simboliza el mundo material: el cuerpo, el trabajo, el dinero, las propiedades y los frutos del esfuerzo paciente. Las personas con la Tierra muy marcada son prácticas y confían en lo que pueden tocar. El exceso de Tierra vuelve a una persona pesada y lenta, como un campo bajo las heladas del invierno.</translation>
    </message>
    <message>
        <source>The Suit of Pentacles is one of the four suits of the Minor Arcana and is linked with the element of Earth. In older decks it is also called Coins, Disks or Deniers, and in the ordinary pack of playing cards it became the suit of Diamonds. Each card shows a golden coin marked with a five-pointed star, a symbol of the material world and of the human hand at work upon it. The cards of this suit deal with money, trade, property, health and the home, and with the skills and knowledge that bring steady reward. The Ace, a coin held out of a cloud, promises a new start.</source>
        <translation>El palo de Oros es uno de los cuatro palos de los Arcanos Menores y está ligado al elemento Tierra. En las barajas antiguas recibe también los nombres de Monedas, Discos o Dineros, y en muchas modernas el de Pentáculos; en la baraja francesa de naipes se convirtió en el palo de diamantes. Cada carta muestra una moneda de oro marcada con una estrella de cinco puntas, símbolo del mundo material y de la mano humana que lo trabaja. Las cartas de este palo tratan del dinero, el comercio, las propiedades, la salud y el hogar, y de las habilidades y los conocimientos que dan frutos constantes. El As, una moneda que una mano ofrece desde una nube, promete un nuevo comienzo.</translation>
    </message>
    <message>
        <source>Air</source>
        <translation>Aire</translation>
    </message>
    <message>
        <source>Suit of Swords</source>
        <translation>palo de Espadas</translation>
    </message>
    <message>
        <source>Courage, Strength, Truth, Justice</source>
        <translation>Valor, Fuerza, Verdad, Justicia</translation>
    </message>
    <message>
        <source>East</source>
        <translation>Este</translation>
    </message>
    <message>
        <source>Autumn</source>
        <translation>Otoño</translation>
    </message>
    <message>
        <source>The Suit of Swords represents the element of Air, the element of the mind. Air stands for thought, reason, speech and the quest for truth and fairness. People with a strong Air element are quick, curious and clear in their thoughts, though they may live too much in their heads.</source>
        <translation>El palo de Espadas representa el elemento Aire, el elemento de la mente. El Aire simboliza el pensamiento, la razón, la palabra y la búsqueda de la verdad y la justicia. Las personas con el Aire muy marcado son rápidas, curiosas y de ideas claras, aunque pueden vivir demasiado metidas en su cabeza.</translation>
    </message>
    <message>
        <source>The Suit of Swords is one of the four suits of the Minor Arcana and belongs to the element of Air. In some decks and traditions it is also known as Blades or Epees, and in the ordinary pack of playing cards it became the suit of Spades, a name that comes from the Spanish word espada. Each card shows one or more swords, upright or crossed. Its fourteen cards run from Ace to Ten and then to the Page, Knight, Queen and King. The suit deals with the mind, with thought, words and decisions, and with the courage, strength, truth and justice that a clear mind can bring.<byte value="xd"/>
The sword is a weapon, and so this suit is above all about struggle. Its cards show conflict, quarrels, worry and grief, but also the strength to face them. The sword cuts through confusion and falsehood, and it can clear a path through every obstacle that stands in the way. Many of the cards in this suit look harsh or even frightening, yet their message is seldom one of simple defeat: they remind us that difficulties are part of life and that they can be overcome with honesty, a sharp mind and a strong will. The sword is double-edged, and it may wound the one who carries it as easily as it protects.</source>
        <translation>El palo de Espadas es uno de los cuatro palos de los Arcanos Menores y pertenece al elemento Aire. En algunas barajas y tradiciones recibe también los nombres de Hojas o Aceros, y en la baraja francesa de naipes se convirtió en el palo de picas, cuyo nombre inglés, spades, viene precisamente de la palabra española «espada». Cada carta muestra una o varias espadas, en vertical o cruzadas. Sus catorce cartas van del As al Diez y siguen con la Sota, el Caballero, la Reina y el Rey. El palo trata de la mente, del pensamiento, las palabras y las decisiones, y del valor, la fuerza, la verdad y la justicia que puede aportar una mente clara.<byte value="xd"/>
La espada es un arma, y por eso este palo habla sobre todo de lucha. Sus cartas muestran conflictos, disputas, preocupaciones y pena, pero también la fuerza para afrontarlos. La espada corta la confusión y la falsedad, y puede abrir camino a través de cualquier obstáculo. Muchas cartas de este palo parecen duras o incluso aterradoras, pero su mensaje rara vez es una simple derrota: nos recuerdan que las dificultades forman parte de la vida y que pueden superarse con honestidad, una mente aguda y una voluntad firme. La espada es de doble filo, y puede herir a quien la empuña con la misma facilidad con que lo protege.</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>Agua</translation>
    </message>
    <message>
        <source>Suit of Cups</source>
        <translation>palo de Copas</translation>
    </message>
    <message>
        <source>Creativity, Love, Emotional, Sensitive</source>
        <translation>Creatividad, Amor, Emoción, Sensibilidad</translation>
    </message>
    <message>
        <source>West</source>
        <translation>Oeste</translation>
    </message>
    <message>
        <source>Summer</source>
        <translation>Verano</translation>
    </message>
    <message>
        <source>The Suit of Cups represents the element of Water, the element of feeling and of the inner life. Water stands for emotion, love, intuition and imagination, and like water it flows, adapts and reflects what is around it. People with a strong Water element are receptive and caring, and they recall how things felt, not what was said. Yet still water can grow stale, and too much of it may drown a person in their feelings.</source>
        <translation>El palo de Copas representa el elemento Agua, el elemento del sentimiento y de la vida interior. El Agua simboliza la emoción, el amor, la intuición y la imaginación, y, como el agua, fluye, se adapta y refleja lo que la rodea. Las personas con el Agua muy marcada son receptivas y cariñosas, y recuerdan lo que sintieron más que lo que se dijo. Pero el agua estancada se enturbia, y su exceso puede ahogar a una persona en sus propios sentimientos.</translation>
    </message>
    <message>
        <source>The Suit of Cups is one of the four suits of the Minor Arcana and is ruled by the element of Water. In older decks it is also called Chalices, Goblets, Grails or Vessels, and in the ordinary pack of playing cards it became the suit of Hearts, a fitting name for the suit of feeling. Its fourteen cards run from the Ace to the Ten and then to the four court cards. The suit speaks of love, friendship, family and relationships, of emotions, dreams and creativity, and of the gentle, sensitive side of our nature. Its cards often show joy and happy gatherings, but also longing, regrets and the wish for something more.<byte value="xd"/>
The Ace of Cups is the root of the whole suit. It shows a single cup held up by a hand that reaches out of a cloud, with five streams of water pouring over its rim and a white dove descending toward it. It stands for the beginnings of love, for an overflowing heart and for new emotional and spiritual joy. When it appears in a reading it may announce a new relationship, a birth, or a time of happiness and deep contentment.</source>
        <translation>El palo de Copas es uno de los cuatro palos de los Arcanos Menores y está regido por el elemento Agua. En las barajas antiguas recibe también los nombres de Cálices, Vasos o Griales, y en la baraja francesa de naipes se convirtió en el palo de corazones, un nombre muy apropiado para el palo del sentimiento. Sus catorce cartas van del As al Diez y siguen con las cuatro figuras de la corte. El palo habla del amor, la amistad, la familia y las relaciones, de las emociones, los sueños y la creatividad, y del lado tierno y sensible de nuestra naturaleza. Sus cartas muestran a menudo alegría y reuniones felices, pero también añoranza, remordimientos y el deseo de algo más.<byte value="xd"/>
El As de Copas es la raíz de todo el palo. Muestra una única copa sostenida por una mano que surge de una nube, con cinco chorros de agua que se derraman por su borde y una paloma blanca que desciende hacia ella. Simboliza el comienzo del amor, un corazón desbordante y una nueva alegría emocional y espiritual. Cuando aparece en una tirada, puede anunciar una nueva relación, un nacimiento o una época de felicidad y profunda satisfacción.</translation>
    </message>
    <message>
        <source>Saturn</source>
        <translation>Saturno</translation>
    </message>
    <message>
        <source>The World</source>
        <translation>El Mundo</translation>
    </message>
    <message>
        <source>Expansion, Outcomes, Reward, Awareness, Perfection, Accomplishment, Integration</source>
        <translation>Expansión, Resultados, Recompensa, Conciencia, Perfección, Realización, Integración</translation>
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
        <translation>Cimientos sacudidos, Cambios repentinos, Caída, Liberación, Destrucción, Conmoción, Revelación</translation>
    </message>
    <message>
        <source>Mars, the red planet, is named after the Roman god of war, and in astrology it is the planet of energy, action, courage and desire. It shows how a person asserts themselves, how they fight for what they want and how they handle anger. Mars rules Aries and, in traditional astrology, Scorpio as well. Its metal is iron, its day Tuesday, and its glyph, a circle with an arrow, shows the shield and spear of war. Its red color comes from rust in the dust of its surface, and its two moons are named Phobos and Deimos, Fear and Dread, after the sons of the war god. People ruled by Mars are bold, energetic and competitive, and they often excel as soldiers, surgeons or athletes. In Aries the energy of Mars is open and fiery; in Scorpio it goes inward and becomes stamina and willpower. Unused Mars energy turns into friction; sport or hard physical work is its best outlet.<byte value="xd"/>
When Mars is well placed, its fire gives strength and daring; when badly placed, it brings conflict, accidents and sudden upheaval.</source>
        <translation>Marte, el planeta rojo, debe su nombre al dios romano de la guerra, y en astrología es el planeta de la energía, la acción, el valor y el deseo. Muestra cómo se afirma una persona, cómo lucha por lo que quiere y cómo maneja la ira. Marte rige Aries y, en la astrología tradicional, también Escorpio. Su metal es el hierro, su día el martes, y su glifo —un círculo con una flecha— representa el escudo y la lanza del guerrero. Su color rojo se debe al óxido que contiene el polvo de su superficie, y sus dos lunas se llaman Fobos y Deimos, Miedo y Terror, como los hijos del dios de la guerra. Las personas regidas por Marte son audaces, enérgicas y competitivas, y a menudo destacan como militares, cirujanos o deportistas. En Aries, la energía de Marte es abierta y ardiente; en Escorpio se vuelve hacia dentro y se transforma en aguante y fuerza de voluntad. La energía de Marte que no se usa se convierte en fricción; el deporte o el trabajo físico duro son su mejor válvula de escape.<byte value="xd"/>
Cuando Marte está bien situado, su fuego da fuerza y audacia; cuando está mal situado, trae conflictos, accidentes y trastornos repentinos.</translation>
    </message>
    <message>
        <source>The Sun</source>
        <translation>El Sol</translation>
    </message>
    <message>
        <source>The Sun is the center of our solar system and the source of all light and life on Earth. Strictly it is a star and not a planet, but astrology counts it among the planets, and it is the most important one of all, for the sign the Sun occupies at birth is the sun sign most people know as their star sign. The Sun stands for the self, the will, vitality and the wish to shine. It rules Leo, and it is exalted in Aries, the sign where its power is said to be greatest. It spends about a month in each sign, its metal is gold and its day is Sunday. A strong Sun gives a person a sense of purpose and a need to create something that bears their own name, from a family to a business or a work of art. Its glyph, a circle with a dot at its center, shows the spirit within the self.</source>
        <translation>El Sol es el centro de nuestro sistema solar y la fuente de toda la luz y la vida en la Tierra. En rigor es una estrella y no un planeta, pero la astrología lo cuenta entre los planetas, y es el más importante de todos, porque el signo que ocupa el Sol en el momento del nacimiento es el signo solar, el que casi todo el mundo llama simplemente «su signo». El Sol representa el yo, la voluntad, la vitalidad y el deseo de brillar. Rige Leo y está exaltado en Aries, el signo donde se dice que su poder es mayor. Pasa alrededor de un mes en cada signo, su metal es el oro y su día, el domingo. Un Sol fuerte da a la persona un sentido de propósito y la necesidad de crear algo que lleve su propio nombre, ya sea una familia, un negocio o una obra de arte. Su glifo, un círculo con un punto en el centro, representa el espíritu dentro del yo.</translation>
    </message>
    <message>
        <source>Jupiter</source>
        <translation>Júpiter</translation>
    </message>
    <message>
        <source>Wheel of Fortune</source>
        <translation>La Rueda de la Fortuna</translation>
    </message>
    <message>
        <source>Vision, Luck, Change, Karma, Destiny, Opportunity, Choices</source>
        <translation>Visión, Suerte, Cambio, Karma, Destino, Oportunidad, Elecciones</translation>
    </message>
    <message>
        <source>Jupiter is the largest planet of the solar system and is named after the king of the Roman gods. In astrology it is the great benefic, the planet of growth, luck, wisdom and abundance. It rules Sagittarius and, in traditional astrology, Pisces as well. Jupiter takes about twelve years to circle the zodiac, about a year in each sign, and each return to its place at birth opens a new cycle of growth. Its day is Thursday and its metal is tin. Those born under Jupiter look for meaning and like to see the big picture; under Sagittarius this turns outward into travel and study, under Pisces inward into faith. Its faults come from excess: too much food, too many plans and too little sense of when to stop.</source>
        <translation>Júpiter es el planeta más grande del sistema solar y debe su nombre al rey de los dioses romanos. En astrología es el gran benéfico, el planeta del crecimiento, la suerte, la sabiduría y la abundancia. Rige Sagitario y, en la astrología tradicional, también Piscis. Júpiter tarda unos doce años en recorrer el zodiaco, alrededor de un año en cada signo, y cada vez que vuelve a su posición natal abre un nuevo ciclo de crecimiento. Su día es el jueves y su metal, el estaño. Quienes nacen bajo Júpiter buscan un sentido a las cosas y disfrutan viendo el panorama completo; en Sagitario esto se vuelca hacia fuera, en viajes y estudios, y en Piscis hacia dentro, en la fe. Sus defectos nacen del exceso: demasiada comida, demasiados planes y muy poco sentido de cuándo parar.</translation>
    </message>
    <message>
        <source>Mercury</source>
        <translation>Mercurio</translation>
    </message>
    <message>
        <source>The Magician</source>
        <translation>El Mago</translation>
    </message>
    <message>
        <source>Knowledge, Power, Action, Individuality, Agent of Change, Skill, Unknown Abilities</source>
        <translation>Conocimiento, Poder, Acción, Individualidad, Agente de cambio, Habilidad, Capacidades desconocidas</translation>
    </message>
    <message>
        <source>Mercury is the smallest planet and the one closest to the Sun, and no planet circles the Sun faster: its year lasts only eighty-eight days. It is named after the messenger of the Roman gods, and in astrology it rules the mind, speech, writing, learning, trade and travel. Mercury rules two signs, Gemini and Virgo. Under Gemini this energy is lively and sociable; under Virgo it becomes careful, precise and practical. People ruled by Mercury are clever with their hands as well as with their words, and they tend to keep a notebook, a list or a plan close at hand. About three times a year Mercury seems to move backward through the sky; astrologers link these retrograde weeks with delays, mix-ups and broken machines, and advise checking the small print before signing anything. Its day is Wednesday, mercredi in French, and its metal is quicksilver, the liquid metal that also bears its name.</source>
        <translation>Mercurio es el planeta más pequeño y el más cercano al Sol, y ningún otro gira a su alrededor tan deprisa: su año dura solo ochenta y ocho días. Debe su nombre al mensajero de los dioses romanos, y en astrología gobierna la mente, la palabra, la escritura, el aprendizaje, el comercio y los viajes. Mercurio rige dos signos, Géminis y Virgo. En Géminis esta energía es viva y sociable; en Virgo se vuelve cuidadosa, precisa y práctica. Las personas regidas por Mercurio son hábiles tanto con las manos como con las palabras, y suelen tener siempre a mano una libreta, una lista o un plan. Unas tres veces al año, Mercurio parece retroceder en el cielo; los astrólogos asocian estas semanas de Mercurio retrógrado con retrasos, malentendidos y averías, y aconsejan leer la letra pequeña antes de firmar nada. Su día es el miércoles, que le debe su nombre, y su metal es el azogue, ese metal líquido que también se llama como él: mercurio.</translation>
    </message>
    <message>
        <source>Venus</source>
        <translation>Venus</translation>
    </message>
    <message>
        <source>The Empress</source>
        <translation>La Emperatriz</translation>
    </message>
    <message>
        <source>Venus is the brightest planet in the night sky and is named after the Roman goddess of love and beauty. Because it shines just before sunrise or just after sunset, it has long been called the morning star and the evening star. In astrology it is the planet of love, harmony, pleasure, art and the things we value. It rules two signs, Taurus and Libra: in Taurus it delights in the senses, in food, touch and the living earth, and in Libra in partnership, manners and the art of living well together. Its day is Friday, vendredi in French, its metal is copper, and it is exalted in Pisces, the sign of the fishes.</source>
        <translation>Venus es el planeta más brillante del cielo nocturno y debe su nombre a la diosa romana del amor y la belleza. Como brilla justo antes del amanecer o justo después de la puesta de sol, desde antiguo recibe los nombres de lucero del alba y lucero de la tarde. En astrología es el planeta del amor, la armonía, el placer, el arte y las cosas que valoramos. Rige dos signos, Tauro y Libra: en Tauro se deleita en los sentidos, en la comida, el tacto y la tierra viva, y en Libra, en la pareja, los buenos modales y el arte de convivir bien. Su día es el viernes, que le debe su nombre; su metal, el cobre, y alcanza su exaltación en Piscis, el signo de los peces.</translation>
    </message>
    <message>
        <source>The Moon</source>
        <translation>La Luna</translation>
    </message>
    <message>
        <source>The Moon is the Earth&apos;s only natural satellite and the closest of the heavenly bodies, and after the Sun it is the second great light of the sky. It has no light of its own but reflects that of the Sun, and its changing phases have always been linked with the tides, with fertility and with the rhythms of life. In astrology the Moon stands for the emotions, the instincts, memory, the home and the mother. It rules Cancer and is exalted in Taurus; its day is Monday, named after it, and its metal is silver. Those with a strong Moon need a settled base, familiar faces and regular habits, and they do their best work when they feel secure. Their lives tend to move in cycles, and many notice that their energy ebbs and flows with the lunar month. Its glyph is a crescent, the shape it shows after the new moon.<byte value="xd"/>
While the Sun shows who we want to be, the Moon shows what we need in order to feel safe and at peace. Its sign at birth reveals how a person reacts to the world, how they care for others and how they wish to be cared for in return. It crosses a sign in about sixty hours.</source>
        <translation>La Luna es el único satélite natural de la Tierra y el más cercano de los cuerpos celestes, y después del Sol es la segunda gran luminaria del cielo. No tiene luz propia, sino que refleja la del Sol, y sus fases cambiantes se han asociado siempre con las mareas, la fertilidad y los ritmos de la vida. En astrología, la Luna representa las emociones, los instintos, la memoria, el hogar y la madre. Rige Cáncer y está exaltada en Tauro; su día es el lunes, que lleva su nombre, y su metal es la plata. Quienes tienen una Luna fuerte necesitan una base estable, caras conocidas y hábitos regulares, y rinden al máximo cuando se sienten en terreno seguro. Su vida suele avanzar por ciclos, y muchas de estas personas notan que su energía crece y mengua con el mes lunar. Su glifo es un creciente, la forma que muestra después de la luna nueva.<byte value="xd"/>
Mientras el Sol muestra quién queremos ser, la Luna muestra lo que necesitamos para sentirnos a salvo y en paz. Su signo en el nacimiento revela cómo reacciona una persona ante el mundo, cómo cuida de los demás y cómo desea que la cuiden a ella. Atraviesa cada signo en unas sesenta horas.</translation>
    </message>
    <message>
        <source>You may be pioneers in your fields, the first to try what others only talk about. Ruled by Mars and born at the start of the zodiac, you carry a natural drive to begin things, and you greet new challenges with courage and an open heart. You are energetic, enthusiastic and quick to act, and your confidence is infectious, so people gladly follow where you lead. You are honest and direct; what you think is what you say, and others always know where they stand with you. You love competition and rarely quit before the finish line. Your optimism helps you recover quickly from setbacks, and you seldom hold a grudge for long. Generous and warm, you will stand up for a friend or a cause you believe in without a second thought.</source>
        <translation>Quizá abras camino en tu terreno y seas la primera persona en probar lo que otros solo comentan. Con Marte como regente y tu signo al comienzo del zodiaco, llevas dentro un impulso natural de empezar cosas, y recibes los nuevos retos con valor y el corazón abierto. Rebosas energía y entusiasmo, pasas a la acción enseguida, y tu seguridad es tan contagiosa que la gente te sigue con gusto allí donde marcas el camino. Tu honestidad es directa: dices lo que piensas, y los demás siempre saben a qué atenerse contigo. Te encanta competir y rara vez abandonas antes de la meta. Tu optimismo te ayuda a reponerte enseguida de los reveses, y casi nunca guardas rencor por mucho tiempo. Con tu generosidad y tu calidez, das la cara por las personas que quieres o por una causa en la que crees sin pensártelo dos veces.</translation>
    </message>
    <message>
        <source>You may be arrogant and domineering. Being so sure of your own way, you can brush aside the ideas of others and expect everyone to keep pace. Your patience is thin, and when things move too slowly you may lose interest or push ahead alone. You act first and think later, which leads to rash decisions and needless risks. Your temper flares quickly, and although it cools just as fast, words spoken in the heat of the moment can wound those around you. You may start many projects and leave others to finish them. Learning to listen, to wait and to share the credit would make you an even stronger leader.</source>
        <translation>Puedes pecar de arrogancia y de afán de dominio. Como tienes tan claro tu camino, puedes despreciar las ideas de los demás y esperar que todos sigan tu ritmo. Tienes poca paciencia, y cuando las cosas van demasiado despacio puedes perder el interés o seguir adelante por tu cuenta. Primero actúas y después piensas, lo que te lleva a decisiones precipitadas y a riesgos innecesarios. Tu genio se enciende enseguida, y aunque se apaga igual de rápido, las palabras dichas en caliente pueden herir a quienes te rodean. Puede que empieces muchos proyectos y dejes que otros los terminen. Aprender a escuchar, a esperar y a compartir el mérito reforzaría aún más tu liderazgo.</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Martes</translation>
    </message>
    <message>
        <source>Leo &amp;&amp; Sagittarius</source>
        <translation>Leo y Sagitario</translation>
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
        <translation>Cardinal</translation>
    </message>
    <message>
        <source>You are patient and enduring in nature. Once you set yourself a goal, you work toward it steadily, and you are seldom discouraged by delays or obstacles. Ruled by Venus, you have a deep love of beauty, comfort and the good things of life: fine food, music, art and the quiet pleasures of nature. Your sign rules the throat, and many born under it have a clear voice for speech and song. You are reliable and practical, and friends and colleagues know that a promise from you will be kept. You are loyal and affectionate in love, and you offer your partner a calm and secure home. You handle money sensibly and build your wealth slowly and surely. Your steady manner has a soothing effect on others, and in a crisis you are the rock that everyone leans on.</source>
        <translation>Eres paciente y tenaz por naturaleza. Cuando te fijas una meta, avanzas hacia ella sin prisa pero sin pausa, y los retrasos o los obstáculos rara vez te desaniman. Bajo la regencia de Venus, sientes un profundo amor por la belleza, la comodidad y las cosas buenas de la vida: la buena mesa, la música, el arte y los placeres tranquilos de la naturaleza. Tu signo rige la garganta, y muchas personas nacidas bajo él tienen una voz clara para hablar y para cantar. Eres una persona fiable y práctica, y tus amistades y colegas saben que cumplirás cualquier promesa que hagas. En el amor, tu lealtad y tu ternura no fallan, y ofreces a tu pareja un hogar tranquilo y seguro. Manejas el dinero con sensatez y construyes tu patrimonio despacio pero con paso firme. Tu manera de ser, serena y constante, tranquiliza a los demás, y en una crisis eres la roca en la que todos se apoyan.</translation>
    </message>
    <message>
        <source>You are very stubborn and inflexible. Once your mind is made up, no argument will move you, even when a change of course would serve you well. You dislike change and may cling to old habits long after they have stopped helping you. Your great love of comfort can slide into laziness or overindulgence, and your wish for security can make you possessive, both of your belongings and of the people you love.</source>
        <translation>La terquedad y la rigidez son tu punto débil. Cuando tomas una decisión, no hay argumento que te haga cambiar, aunque un cambio de rumbo te vendría bien. No te gustan los cambios, y puedes aferrarte a viejas costumbres mucho después de que hayan dejado de servirte. Tu gran amor por la comodidad puede degenerar en pereza o en excesos, y tu deseo de seguridad puede hacerte caer en la posesividad, tanto con tus cosas como con las personas que quieres.</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Viernes</translation>
    </message>
    <message>
        <source>Capricorn &amp;&amp; Virgo</source>
        <translation>Capricornio y Virgo</translation>
    </message>
    <message>
        <source>Sigmund Freud, Audrey Hepburn, Salvador Dalí, Johannes Brahms, Harper Lee</source>
        <translation>Sigmund Freud, Audrey Hepburn, Salvador Dalí, Johannes Brahms, Harper Lee</translation>
    </message>
    <message>
        <source>Emerald</source>
        <translation>Esmeralda</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>Fija</translation>
    </message>
    <message>
        <source>You are very adjusting in nature and settle easily into new places, jobs and circles of friends. Ruled by Mercury, you have a quick, lively mind and a hunger for information, and you are curious about almost everything. You are a gifted talker and a witty companion, able to chat with anyone from a child to a professor. You learn fast, think on your feet and can juggle several tasks at once without losing your good humor. Your versatility makes you feel at home in writing, teaching, trade and the media, and in any varied work. You are youthful in spirit at every age, and your playful charm wins you many friends. You see both sides of a question, which makes you open-minded and fair, and you love to share ideas and bring people together.</source>
        <translation>Tienes una enorme capacidad de adaptación y te acomodas con facilidad a lugares, trabajos y grupos de amigos nuevos. Mercurio, tu regente, te da una mente rápida y despierta y un hambre constante de información, y sientes curiosidad por casi todo. Tienes un don para la conversación y eres una compañía ingeniosa, capaz de charlar con cualquiera, desde un niño hasta un catedrático. Aprendes deprisa, piensas sobre la marcha y puedes hacer varias cosas a la vez sin perder el buen humor. Gracias a tu versatilidad te sientes a gusto en la escritura, la enseñanza, el comercio y los medios de comunicación, y en cualquier trabajo variado. Conservas un espíritu juvenil a cualquier edad, y tu encanto juguetón te gana muchas amistades. Ves las dos caras de cada cuestión, lo que te da una mente abierta y ecuánime, y te encanta compartir ideas y unir a la gente.</translation>
    </message>
    <message>
        <source>You are inconsistent in your performance. You can throw yourself into a task with great energy one day and lose all interest in it the next, leaving many things half-finished. Your restless mind is easily bored, and you may flit from one plan, hobby or person to another. You can be nervous and high-strung, and your moods can change as quickly as the weather. At times you may be superficial, knowing a little about many things but not much about any one of them, and your quick tongue can slip into gossip or small untruths.</source>
        <translation>Tu rendimiento es irregular. Un día puedes lanzarte a una tarea con gran energía y al siguiente perder todo interés en ella, y así dejas muchas cosas a medias. Tu mente inquieta se aburre con facilidad, y puedes saltar de un plan, una afición o una persona a otra. Los nervios y la tensión pueden dominarte, y tu humor puede cambiar tan deprisa como el tiempo. A veces pecas de superficialidad: sabes un poco de muchas cosas, pero no mucho de ninguna, y tu lengua rápida puede caer en el chismorreo o en pequeñas mentiras.</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Amarillo</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Miércoles</translation>
    </message>
    <message>
        <source>Aquarius &amp;&amp; Libra</source>
        <translation>Acuario y Libra</translation>
    </message>
    <message>
        <source>Marilyn Monroe, John F. Kennedy, Igor Stravinsky, Ralph Waldo Emerson, Frank Lloyd Wright</source>
        <translation>Marilyn Monroe, John F. Kennedy, Igor Stravinsky, Ralph Waldo Emerson, Frank Lloyd Wright</translation>
    </message>
    <message>
        <source>Agate</source>
        <translation>Ágata</translation>
    </message>
    <message>
        <source>Mutable</source>
        <translation>Mutable</translation>
    </message>
    <message>
        <source>You are very sensitive in nature and feel the moods of those around you as if they were your own. Ruled by the Moon, you have a deep emotional life and a strong intuition that rarely lets you down. Home and family mean everything to you, and you work tirelessly to make your home a warm and safe refuge. You are caring, protective and nurturing, and friends in trouble know they can always turn to you for comfort and wise advice. Your memory is excellent, and you treasure the past, old friends, family stories and keepsakes. You are loyal and devoted in love, and once you give your heart you give it completely. Like the crab of your sign, you have real tenacity; once you take hold of what counts, you never let it go. You are also shrewd with money and careful to save up for the future. Your imagination is rich, and your kindness makes people feel understood.</source>
        <translation>Tienes una gran sensibilidad y percibes los estados de ánimo de quienes te rodean como si fueran tuyos. Con la Luna como regente, vives una vida emocional profunda y tienes una intuición fuerte que rara vez te falla. El hogar y la familia lo son todo para ti, y trabajas sin descanso para que tu casa sea un refugio cálido y seguro. Te desvives por cuidar, proteger y dar cariño, y las amistades en apuros saben que siempre pueden acudir a ti en busca de consuelo y de buenos consejos. Tienes una memoria excelente y atesoras el pasado: las viejas amistades, las historias de familia y los recuerdos. En el amor, tu lealtad y tu entrega son totales, y cuando das tu corazón, lo das por completo. Como el cangrejo de tu signo, tienes una auténtica tenacidad; cuando te aferras a lo que importa, ya no lo sueltas. También tienes buen ojo para el dinero y ahorras con cuidado pensando en el futuro. Tu imaginación es rica, y tu bondad hace que la gente se sienta comprendida.</translation>
    </message>
    <message>
        <source>You are very moody, and your feelings rise and fall like the tides of the Moon that rules you. A small slight can hurt you deeply, and when you are hurt you tend to withdraw into your shell instead of saying what is wrong. You may be overly cautious and suspicious of new people, and you can hold on to old wounds for years. Your protective love can turn clingy or possessive, and you may smother those you care for. You sometimes use self-pity or sulking to get your way, and your constant worry about the future can keep you from taking chances that would help you grow.</source>
        <translation>Tu humor es muy cambiante, y tus sentimientos suben y bajan como las mareas de la Luna que te rige. Un pequeño desaire puede herirte en lo más hondo, y cuando te hieren tiendes a encerrarte en tu caparazón en lugar de decir qué te pasa. Puedes pecar de exceso de cautela y desconfiar de la gente nueva, y puedes aferrarte a viejas heridas durante años. Tu amor protector puede volverse absorbente o posesivo, y puedes llegar a asfixiar a quienes quieres. A veces recurres a la autocompasión o a los enfurruñamientos para salirte con la tuya, y tu constante preocupación por el futuro puede impedirte aprovechar oportunidades que te ayudarían a crecer.</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Plateado</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Lunes</translation>
    </message>
    <message>
        <source>Pisces &amp;&amp; Scorpio</source>
        <translation>Piscis y Escorpio</translation>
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
        <translation>Has nacido para liderar y tienes una personalidad magnética. El Sol, tu regente, te hace brillar allá donde vas, y la gente se siente atraída por tu calidez, tu seguridad y tu sentido de la diversión. Tu generosidad no conoce límites: te encanta hacer regalos, compartir tus éxitos y hacer que los demás se sientan especiales. Tienes sentido del espectáculo y un gran don creativo, ya sea en el escenario, en las artes o en tu forma de llevar un negocio. Tienes orgullo, dignidad y sentido del honor, y te pones el listón muy alto. Tu valor es auténtico: afrontas cada dificultad de cara y proteges a los débiles. En el amor y en la amistad eres leal y tienes un gran corazón, y esperas la misma lealtad a cambio. Tu optimismo y tu entusiasmo levantan el ánimo de todos los que te rodean, y tienes una rara capacidad para organizar a la gente e inspirarla para que dé lo mejor de sí. Disfrutas de la vida al máximo, te encantan el lujo y las celebraciones, y sabes convertir cualquier ocasión en algo memorable. Cuando crees en alguien, le das todo tu apoyo y le ayudas a creer también en sí mismo.</translation>
    </message>
    <message>
        <source>You have a violent temper. When your pride is hurt or your authority questioned, you can roar like the lion that stands for your sign. You love praise and attention, and without them you may sulk or feel unappreciated. You can be vain and boastful, and your need to be at the center of things may leave too little room for others. You are sometimes bossy and overbearing and find it hard to admit you are wrong. Your love of luxury can lead you to spend far more than you earn, and your taste for show can make you pompous or snobbish. Flattery works far too well on you, and you may trust people who praise you over those who tell you the truth.</source>
        <translation>Tu genio puede ser explosivo. Cuando hieren tu orgullo o cuestionan tu autoridad, puedes rugir como el león que representa tu signo. Te encantan los elogios y la atención, y sin ellos puedes enfurruñarte o sentir que no te valoran. Puedes pecar de vanidad y de fanfarronería, y tu necesidad de ser el centro de todo puede dejar poco espacio a los demás. A veces te excedes dando órdenes e imponiéndote, y te cuesta admitir que te equivocas. Tu amor por el lujo puede llevarte a gastar mucho más de lo que ganas, y tu gusto por la ostentación puede hacerte caer en la pomposidad o el esnobismo. Los halagos funcionan demasiado bien contigo, y puedes confiar más en quienes te alaban que en quienes te dicen la verdad.</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Dorado</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Domingo</translation>
    </message>
    <message>
        <source>Aries &amp;&amp; Sagittarius</source>
        <translation>Aries y Sagitario</translation>
    </message>
    <message>
        <source>Napoleon Bonaparte, Barack Obama, Neil Armstrong, Coco Chanel, Carl Jung, Roger Federer</source>
        <translation>Napoleón Bonaparte, Barack Obama, Neil Armstrong, Coco Chanel, Carl Jung, Roger Federer</translation>
    </message>
    <message>
        <source>Ruby</source>
        <translation>Rubí</translation>
    </message>
    <message>
        <source>You are very modest by nature. You do not seek the limelight, yet your careful, steady work earns you quiet respect. Ruled by Mercury, you have a sharp, analytical mind and a keen eye for detail, and little escapes your notice. You are practical, hardworking and reliable, and you take pride in doing each job properly. You love to be useful and are happiest when helping others, often behind the scenes. You are tidy, well-organized and health-conscious, and your honest advice is always sensible and well-meant.</source>
        <translation>La modestia forma parte de tu naturaleza. No buscas protagonismo, pero tu trabajo cuidadoso y constante te gana un respeto discreto. Con Mercurio como regente, tienes una mente aguda y analítica y un ojo fino para los detalles, y se te escapan pocas cosas. Eres una persona práctica, trabajadora y fiable, y te enorgulleces de hacer bien cada trabajo. Te encanta ser útil y eres más feliz cuando ayudas a los demás, a menudo entre bastidores. Tienes un gran sentido del orden y la organización, cuidas tu salud, y tus consejos sinceros son siempre sensatos y bienintencionados.</translation>
    </message>
    <message>
        <source>Your need for neatness and order can turn into fussiness, and you may be hard to live or work with. You are highly critical, of others and above all of yourself, and you spot flaws in anything. You worry a good deal, especially about your health, and you may struggle to relax. Your perfectionism can make you slow to finish tasks.</source>
        <translation>Tu necesidad de pulcritud y orden puede convertirse en manía, y puede resultar difícil convivir o trabajar contigo. Tienes un espíritu muy crítico, con los demás y sobre todo contigo, y encuentras defectos en cualquier cosa. Te preocupas mucho, sobre todo por tu salud, y puede costarte relajarte. Tu perfeccionismo puede hacer que tardes en terminar las tareas.</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Capricorn &amp;&amp; Taurus</source>
        <translation>Capricornio y Tauro</translation>
    </message>
    <message>
        <source>Mother Teresa, Michael Jackson, Agatha Christie, Ingrid Bergman, Leo Tolstoy</source>
        <translation>Madre Teresa de Calcuta, Michael Jackson, Agatha Christie, Ingrid Bergman, León Tolstói</translation>
    </message>
    <message>
        <source>Sapphire</source>
        <translation>Zafiro</translation>
    </message>
    <message>
        <source>You are highly diplomatic individuals. You have a gift for seeing every side of an argument, and you can calm a quarrel with a few well-chosen words. Ruled by Venus, you love harmony, beauty and elegance, and you have highly refined taste in art, music and dress. You are charming, gracious and easy to get along with, and you make friends wherever you go. A strong sense of justice guides you, and you cannot bear to see anyone treated unfairly. You are at your best in partnership, and you give much thought and care to your relationships. You are romantic and affectionate, and you know how to make the people you love feel cherished. Your sociable nature and good manners make you a welcome guest and a fine host.</source>
        <translation>Tienes un gran talento diplomático. Sabes ver todas las caras de una discusión, y puedes calmar una disputa con unas pocas palabras bien escogidas. Con Venus como regente, amas la armonía, la belleza y la elegancia, y tienes un gusto muy refinado para el arte, la música y la forma de vestir. Tienes encanto, gracia y un trato fácil, y haces amistades allá donde vas. Te guía un fuerte sentido de la justicia, y no soportas ver que se trate a alguien injustamente. Das lo mejor de ti en pareja, y dedicas mucha reflexión y mucho cuidado a tus relaciones. Tu lado romántico y afectuoso sabe hacer que las personas que quieres se sientan queridas y valoradas. Tu carácter sociable y tus buenos modales hacen que se te reciba siempre con gusto y que tus invitados disfruten en tu casa.</translation>
    </message>
    <message>
        <source>You cannot take make decisions easily, because you weigh every option so carefully that the moment to act may pass you by. You dislike conflict so much that you may agree to things you do not really want, just to keep the peace. You can be easily swayed by others and may depend far too much on their approval. At times you can be vain, lazy or too fond of pleasure.</source>
        <translation>Te cuesta mucho tomar decisiones, porque sopesas cada opción con tanto cuidado que el momento de actuar puede pasar de largo. Te disgustan tanto los conflictos que puedes aceptar cosas que en realidad no quieres solo por mantener la paz. Los demás pueden influirte con facilidad, y puedes depender demasiado de su aprobación. A veces pecas de vanidad, de pereza o de un gusto excesivo por los placeres.</translation>
    </message>
    <message>
        <source>Aquarius and Gemini</source>
        <translation>Acuario y Géminis</translation>
    </message>
    <message>
        <source>Mahatma Gandhi, Oscar Wilde, John Lennon, Eleanor Roosevelt, Serena Williams</source>
        <translation>Mahatma Gandhi, Oscar Wilde, John Lennon, Eleanor Roosevelt, Serena Williams</translation>
    </message>
    <message>
        <source>Opal</source>
        <translation>Ópalo</translation>
    </message>
    <message>
        <source>You are intense and strong willed people who do nothing by halves. Once you commit to a goal, a person or a cause, you pursue it with remarkable determination and staying power. You have a penetrating mind and a sharp intuition, and you can see through pretense and uncover hidden truths. You are resourceful and brave, and you have a rare capacity to rebuild your life after a loss. You are deeply loyal, and those you love can count on your fierce protection. Your emotions run deep, and your passion brings depth to your friendships and your romance. You keep secrets well and make a trusted confidant. Your magnetic presence and quiet power draw people to you, and you are at your best in a crisis.</source>
        <translation>Tienes un carácter intenso y una voluntad de hierro, y no haces nada a medias. Cuando te comprometes con una meta, una persona o una causa, la persigues con una determinación y una constancia admirables. Tienes una mente penetrante y una intuición aguda, y sabes ver más allá de las apariencias y descubrir verdades ocultas. Eres una persona valiente y llena de recursos, y tienes una rara capacidad para rehacer tu vida después de una pérdida. Tu lealtad es profunda, y quienes amas pueden contar con tu protección feroz. Tus emociones corren hondas, y tu pasión da intensidad a tus amistades y a tus romances. Sabes guardar secretos, y la gente puede confiarte lo que sea. Tu presencia magnética y tu poder callado atraen a la gente, y das lo mejor de ti en las crisis.</translation>
    </message>
    <message>
        <source>Your bluntness may hurt a lot of people. You say exactly what you think, and you can be cutting when annoyed. You are secretive and find it hard to trust, so you may keep even close friends at arm&apos;s length. Jealousy and possessiveness can creep into your relationships, and you may demand a loyalty you do not always show. When wronged, you find it very hard to forgive, and you may brood over a hurt or seek revenge. Your need for control can make you manipulative, and your moods can be dark and intense.</source>
        <translation>Tu brusquedad puede herir a mucha gente. Dices exactamente lo que piensas, y cuando algo te molesta puedes ser cortante. Tiendes al secretismo y te cuesta confiar, así que puedes mantener a distancia incluso a tus amistades más cercanas. Los celos y la posesividad pueden colarse en tus relaciones, y puedes exigir una lealtad que tú no siempre demuestras. Cuando te hacen daño, te cuesta mucho perdonar, y puedes darle vueltas a una ofensa o buscar venganza. Tu necesidad de control puede llevarte a manipular, y tus estados de ánimo pueden ser oscuros e intensos.</translation>
    </message>
    <message>
        <source>Burgundy and Black</source>
        <translation>Burdeos y negro</translation>
    </message>
    <message>
        <source>Cancer &amp;&amp; Pisces</source>
        <translation>Cáncer y Piscis</translation>
    </message>
    <message>
        <source>Marie Curie, Pablo Picasso, Bill Gates, Claude Monet, Robert Louis Stevenson</source>
        <translation>Marie Curie, Pablo Picasso, Bill Gates, Claude Monet, Robert Louis Stevenson</translation>
    </message>
    <message>
        <source>Topaz</source>
        <translation>Topacio</translation>
    </message>
    <message>
        <source>You are a happy go lucky lot, cheerful and optimistic, and you seem to find good fortune wherever you go. Ruled by generous Jupiter, you have a big heart and a giving spirit. You love freedom, travel and adventure, and you are always eager to see new places, meet new people and try new things. Your mind is broad and curious, and you are drawn to philosophy, religion, higher learning and the big questions of life. You are honest and straightforward, and you value truth above comfort. Your sense of humor is lively, and your enthusiasm is catching, so you are good company at any gathering. You are open-minded and tolerant of other cultures and beliefs. You are a natural teacher, and you enjoy passing on what you have picked up on your travels. Even when things go wrong, your faith that tomorrow will be better helps you to bounce back quickly and go on with a smile.</source>
        <translation>Vives con alegría y despreocupación, con un optimismo a prueba de todo, y la buena suerte parece salirte al paso allá donde vas. Bajo la regencia del generoso Júpiter, tienes un gran corazón y un espíritu desprendido. Amas la libertad, los viajes y la aventura, y siempre estás deseando conocer lugares y gente nuevos y probar cosas distintas. Tu mente es amplia y curiosa, y te atraen la filosofía, la religión, los estudios superiores y las grandes preguntas de la vida. Tu honestidad es franca, y valoras la verdad por encima de la comodidad. Tienes un sentido del humor muy vivo y un entusiasmo contagioso, así que eres buena compañía en cualquier reunión. Tienes una mente abierta y eres tolerante con otras culturas y creencias. Enseñar se te da de forma natural, y disfrutas transmitiendo lo que has aprendido en tus viajes. Incluso cuando las cosas salen mal, tu fe en que mañana será mejor te ayuda a recuperarte enseguida y a seguir adelante con una sonrisa.</translation>
    </message>
    <message>
        <source>You may be too outspoken, saying exactly what you think without pausing to consider how your words might land. Your restlessness makes it hard for you to settle down or to commit, and you may dislike routine and responsibility. You can be careless with money and details, and you too often promise more than you can deliver. At times you may seem preachy, tactless or impatient.</source>
        <translation>Puedes hablar más claro de la cuenta y decir exactamente lo que piensas sin detenerte a considerar cómo pueden sentar tus palabras. Tu inquietud hace que te cueste asentarte o comprometerte, y puede que te disgusten la rutina y las responsabilidades. Puedes descuidar el dinero y los detalles, y con demasiada frecuencia prometes más de lo que puedes cumplir. A veces puedes caer en el sermón, la falta de tacto o la impaciencia.</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Púrpura</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Jueves</translation>
    </message>
    <message>
        <source>Aries &amp;&amp; Leo</source>
        <translation>Aries y Leo</translation>
    </message>
    <message>
        <source>Winston Churchill, Walt Disney, Mark Twain, Jane Austen, Frank Sinatra, Emily Dickinson, Steven Spielberg</source>
        <translation>Winston Churchill, Walt Disney, Mark Twain, Jane Austen, Frank Sinatra, Emily Dickinson, Steven Spielberg</translation>
    </message>
    <message>
        <source>Turquoise</source>
        <translation>Turquesa</translation>
    </message>
    <message>
        <source>You are people with a traditional frame of mind. You respect experience, order and the lessons of the past, and you build your life on solid foundations. Ruled by Saturn, you are serious, disciplined and ambitious, and you climb toward your goals one patient step at a time. You are practical and responsible, and you are often the one who takes charge when others lose their heads. You have great powers of endurance and self-control, and hard work does not scare you. You are careful with money and plan wisely for the years ahead. Your dry, quiet sense of humor surprises those who think you stern. You are loyal, dependable and true to your word, and whatever you build, at work or at home, is made to last for many generations.</source>
        <translation>Tienes una mentalidad tradicional. Respetas la experiencia, el orden y las lecciones del pasado, y construyes tu vida sobre cimientos sólidos. Saturno, tu regente, te da seriedad, disciplina y ambición, y avanzas hacia tus metas paso a paso, con paciencia. Tienes sentido práctico y de la responsabilidad, y a menudo eres quien toma las riendas cuando los demás pierden la cabeza. Tienes una gran resistencia y un notable autocontrol, y el trabajo duro no te asusta. Administras el dinero con cuidado y planificas con sensatez los años venideros. Tu humor seco y discreto sorprende a quienes te tienen por una persona adusta. Eres leal, formal y fiel a tu palabra, y todo lo que construyes, en el trabajo o en casa, está hecho para durar muchas generaciones.</translation>
    </message>
    <message>
        <source>You are very rigid in nature and slow to accept new ideas or methods that have not been tested. You can be pessimistic, expecting the worst and finding it hard to enjoy success once it arrives. Your ambition may become so strong that work crowds out friendship, love and rest. You can be cold, reserved and hard to get close to, and you may hide your feelings behind a stern face. At times you are too concerned with status and appearances, and you may judge others by their position rather than their nature. You can also be stingy and unforgiving.</source>
        <translation>Tu carácter es muy rígido, y te cuesta aceptar ideas o métodos nuevos que no se hayan puesto a prueba. Puedes ser pesimista y esperar lo peor, y te cuesta disfrutar del éxito cuando por fin llega. Tu ambición puede volverse tan fuerte que el trabajo desplace a la amistad, al amor y al descanso. Puedes transmitir frialdad y reserva, cuesta acercarse a ti, y a veces escondes tus sentimientos tras un semblante severo. A veces te preocupan demasiado el estatus y las apariencias, y puedes juzgar a los demás por su posición más que por su forma de ser. También puedes pecar de tacañería y de rencor.</translation>
    </message>
    <message>
        <source>Brown</source>
        <translation>Marrón</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Sábado</translation>
    </message>
    <message>
        <source>Taurus &amp;&amp; Virgo</source>
        <translation>Tauro y Virgo</translation>
    </message>
    <message>
        <source>Isaac Newton, Martin Luther King Jr., Elvis Presley, Muhammad Ali, Louis Pasteur, Stephen Hawking, David Bowie</source>
        <translation>Isaac Newton, Martin Luther King Jr., Elvis Presley, Muhammad Ali, Louis Pasteur, Stephen Hawking, David Bowie</translation>
    </message>
    <message>
        <source>Garnet</source>
        <translation>Granate</translation>
    </message>
    <message>
        <source>You are magnetic in nature, and your originality and warmth attract people from every walk of life. You are independent and inventive, and you think for yourself instead of following the crowd. Ruled by Saturn, you combine bold, forward-looking ideas with the patience to work them out. You are humanitarian at heart and care deeply about fairness, freedom and the good of society. You are friendly, open-minded and tolerant, and you accept people exactly as they are. Your mind is logical and progressive, and you are often ahead of your time in science, technology, the arts or social causes. You are loyal to your ideals and to your friends, and you value honesty. Your unusual point of view helps others to see old problems in a completely new light.</source>
        <translation>Tienes una naturaleza magnética, y tu originalidad y tu calidez atraen a gente de todos los ámbitos. Eres independiente y tienes inventiva, y piensas por tu cuenta en lugar de seguir a la multitud. Con Saturno como regente, combinas ideas audaces y adelantadas con la paciencia necesaria para llevarlas a cabo. En el fondo tienes alma humanitaria, y te importan profundamente la justicia, la libertad y el bien de la sociedad. Eres amable y tolerante, sin prejuicios, y aceptas a las personas tal como son. Tu mente es lógica y progresista, y a menudo vas por delante de tu tiempo en la ciencia, la tecnología, las artes o las causas sociales. Eres fiel a tus ideales y a tus amistades, y valoras la honestidad. Tu punto de vista poco común ayuda a los demás a ver viejos problemas con una luz completamente nueva.</translation>
    </message>
    <message>
        <source>You do not make friends very easily, at least not truly close ones. Though you get along well with many people, you keep most of them at a polite distance and rarely let anyone see your deepest feelings. You can seem cool, detached and aloof, more interested in humanity as a whole than in the person in front of you. You are fiercely independent and may resist advice, rules and authority simply on principle. Your opinions can become fixed, and you may be stubborn and contrary when challenged. At times you are unpredictable and eccentric to the point of being hard to follow. You may also love an idea more than the practical work of making it happen.</source>
        <translation>No te resulta fácil hacer amistades, al menos amistades verdaderamente íntimas. Aunque te llevas bien con mucha gente, mantienes a la mayoría a una distancia cortés y rara vez dejas que alguien vea tus sentimientos más profundos. Puedes dar una impresión de frialdad y desapego, como si te importara más la humanidad en su conjunto que la persona que tienes delante. Tu independencia es feroz, y puedes resistirte a los consejos, las normas y la autoridad simplemente por principio. Tus opiniones pueden volverse inamovibles, y cuando te llevan la contraria puedes caer en la terquedad y el espíritu de contradicción. A veces tu imprevisibilidad y tu excentricidad hacen difícil seguirte. También puede que ames más una idea que el trabajo práctico de hacerla realidad.</translation>
    </message>
    <message>
        <source>Violet</source>
        <translation>Violeta</translation>
    </message>
    <message>
        <source>Wolfgang Amadeus Mozart, Abraham Lincoln, Charles Darwin, Charles Dickens, Bob Marley</source>
        <translation>Wolfgang Amadeus Mozart, Abraham Lincoln, Charles Darwin, Charles Dickens, Bob Marley</translation>
    </message>
    <message>
        <source>Amethyst</source>
        <translation>Amatista</translation>
    </message>
    <message>
        <source>You are very adjusting, friendly and good- natured people. You flow easily around obstacles, like the water that is your element, and you fit in with any group. You are deeply compassionate and feel the pain of others as if it were your own, so you are always ready to help anyone in need. Ruled by Jupiter, you are generous and kind, giving without expecting anything in return. You have a rich imagination and a strong artistic gift, and music, poetry and dance come naturally to you. You are quick to forgive, and you can see the good in those others have given up on. You are gentle, romantic and selfless in love, and your spiritual outlook brings comfort to those around you.</source>
        <translation>Te adaptas a todo con facilidad, tienes un trato amable y muy buen carácter. Fluyes alrededor de los obstáculos como el agua, que es tu elemento, y encajas en cualquier grupo. Tu compasión es profunda y sientes el dolor ajeno como si fuera tuyo, así que siempre tienes la mano tendida para quien lo necesite. Bajo la regencia de Júpiter, tu generosidad y tu bondad te llevan a dar sin esperar nada a cambio. Tienes una imaginación rica y un fuerte don artístico, y la música, la poesía y la danza te salen de forma natural. Perdonas con facilidad y sabes ver lo bueno en aquellos a quienes otros han dado por perdidos. En el amor te entregas con dulzura, romanticismo y generosidad, y tu visión espiritual reconforta a quienes te rodean.</translation>
    </message>
    <message>
        <source>You want people to sympathize with your troubles, and you may slip into the role of the victim whenever life gets hard. You are easily hurt and easily led, and your trusting nature can be used by others. You tend to escape from harsh reality into daydreams, and you may put off difficult decisions. You can be vague, disorganized and impractical, and your moods may swing between hope and gloom without any warning.</source>
        <translation>Quieres que los demás se compadezcan de tus problemas, y puedes caer en el papel de víctima cada vez que la vida se pone difícil. Es fácil herirte y también influirte, y otros pueden aprovecharse de tu naturaleza confiada. Tiendes a huir de la dura realidad refugiándote en ensoñaciones, y puedes aplazar las decisiones difíciles. Puedes caer en la vaguedad, el desorden y la falta de sentido práctico, y tu estado de ánimo puede oscilar entre la esperanza y el desánimo sin previo aviso.</translation>
    </message>
    <message>
        <source>Sea green</source>
        <translation>Verde mar</translation>
    </message>
    <message>
        <source>Albert Einstein, Michelangelo, Alexander Graham Bell, Ruth Bader Ginsburg, Elizabeth Taylor</source>
        <translation>Albert Einstein, Miguel Ángel, Alexander Graham Bell, Ruth Bader Ginsburg, Elizabeth Taylor</translation>
    </message>
    <message>
        <source>Aquamarine</source>
        <translation>Aguamarina</translation>
    </message>
    <message>
        <source>Justice upright is tied to the Hebrew letter Lamed (Ox Goad), the staff that keeps the ox on its straight furrow, and it holds up the scales of balance in your life. Like the figure on the card, with scales in one hand and a sword in the other, you join clear judgment to a resolute will. You weigh every decision with care, looking at the facts before you act. This card reminds you that cause and effect rule all things, and that what you give out will sooner or later return to you. Your aspirations are best reached through honesty and integrity. You value truth and the law, and you expect others to keep their word as you keep yours. Contracts, lawsuits and fair settlements are favored under this card.</source>
        <translation>La Justicia al derecho está ligada a la letra hebrea Lámed (Aguijada), la vara que mantiene al buey en su surco recto, y sostiene la balanza del equilibrio en tu vida. Como la figura de la carta, con la balanza en una mano y la espada en la otra, unes el juicio claro a una voluntad decidida. Sopesas cada decisión con cuidado y examinas los hechos antes de actuar. Esta carta te recuerda que la causa y el efecto rigen todas las cosas, y que lo que das, tarde o temprano, vuelve a ti. Tus aspiraciones se cumplen mejor con honradez e integridad. Valoras la verdad y la ley, y esperas que los demás cumplan su palabra como tú cumples la tuya. Bajo esta carta se ven favorecidos los contratos, los pleitos y los acuerdos justos.</translation>
    </message>
    <message>
        <source>Temperance upright rests on the Hebrew letter Samekh (Prop hand), the support that holds things steady, and it shows an angel pouring water between two cups. You seek balance in all things and know how to blend opposing forces into something whole. Flexibility and patience are your strengths, and you rarely swing to extremes. This card warns you to guard against addiction and excess, for moderation is the key to your well-being. You value equality and fairness in your dealings with others. Conservation of your energy and resources helps you thrive in the long run. The path winds from the pool toward a crown of light, and so the middle way leads somewhere worth reaching.</source>
        <translation>La Templanza al derecho descansa sobre la letra hebrea Sámej (Sostén), el apoyo que mantiene las cosas firmes, y muestra a un ángel que vierte agua de una copa a otra. Buscas el equilibrio en todo y sabes mezclar fuerzas opuestas hasta formar un todo. La flexibilidad y la paciencia son tus puntos fuertes, y rara vez pasas de un extremo a otro. Esta carta te pone en guardia contra la adicción y los excesos, porque la moderación es la clave de tu bienestar. Valoras la igualdad y la justicia en tu trato con los demás. Administrar bien tu energía y tus recursos te ayuda a prosperar a largo plazo. El sendero serpentea desde el estanque hacia una corona de luz: así, el camino del medio lleva a un lugar que vale la pena alcanzar.</translation>
    </message>
    <message>
        <source>The Queen of Swords upright sits high among the clouds with her sword held straight, and she reflects a mature and experienced person with a sharp and perceptive mind. You are bold and witty, and you see through pretense easily. Your intellect is your greatest strength, and you use it to cut through confusion and find the truth. You have known sorrow, and it has made you wise, not bitter. Yet you must beware of intellectual manipulations, both your own and those of others, and of the mental chaos that comes from thinking too much. Her raised hand welcomes everyone who speaks plainly to her.</source>
        <translation>La Reina de Espadas al derecho se sienta en lo alto, entre las nubes, con la espada recta, y refleja a una persona madura y experimentada, de mente aguda y perspicaz. Tienes audacia e ingenio, y ves a través de las apariencias con facilidad. Tu intelecto es tu mayor fortaleza, y lo usas para abrirte paso entre la confusión y encontrar la verdad. Has conocido el dolor, y te ha dado sabiduría, no amargura. Aun así, debes guardarte de las manipulaciones intelectuales, tanto las tuyas como las ajenas, y del caos mental que nace de pensar demasiado. Su mano alzada da la bienvenida a todo el que le habla con franqueza.</translation>
    </message>
    <message>
        <source>The Knight of Wands upright sits boldly on a rearing horse, and he stands for the passionate and adventurous spirit in you, always eager for the next challenge. Your energy seems endless, and you rush toward new horizons with great enthusiasm. You may be impulsive, restless or hot-tempered, and you find it hard to wait. Yet your flexible intuition helps you adapt quickly when plans change. You inspire others with your courage and your love of action. When you learn to channel your fire wisely, you can achieve remarkable things in a short time.</source>
        <translation>El Caballero de Bastos al derecho se sienta, audaz, a lomos de un caballo encabritado y representa tu espíritu apasionado y aventurero, siempre ávido del siguiente reto. Tu energía parece inagotable, y te lanzas hacia nuevos horizontes con gran entusiasmo. Puede que actúes por impulso, que te domine la inquietud o que tengas mal genio, y te cuesta esperar. Sin embargo, tu intuición flexible te ayuda a adaptarte con rapidez cuando los planes cambian. Inspiras a los demás con tu valor y tu amor por la acción. Cuando aprendes a canalizar tu fuego con sabiduría, puedes lograr cosas extraordinarias en poco tiempo.</translation>
    </message>
    <message>
        <source>The Queen of Pentacles upright sits in a flowering garden with a gold coin in her lap, and she speaks of a mature, practical and good-hearted nature like yours. You value material security, and you work hard to build a safe and welcoming home. You are resourceful and can make much from little. Others see you as reliable and trustworthy, someone to count on in times of need. You balance work and family with grace, and you enjoy the simple pleasures of nature and good food shared with friends. Your care is practical, seldom sentimental. Nurture yourself as well as others, and your life becomes abundant.</source>
        <translation>La Reina de Oros al derecho se sienta en un jardín en flor, con una moneda de oro en el regazo, y habla de un carácter maduro, práctico y bondadoso como el tuyo. Valoras la seguridad material y trabajas duro para construir un hogar sólido y acogedor. Tienes ingenio para sacar mucho de poco. Los demás te consideran una persona fiable y digna de confianza, alguien con quien contar en los momentos difíciles. Equilibras el trabajo y la familia con elegancia, y disfrutas de los placeres sencillos de la naturaleza y de la buena comida compartida con amigos. Tus cuidados son prácticos, rara vez sentimentales. Cuida de ti tanto como de los demás, y tu vida será abundante.</translation>
    </message>
    <message>
        <source>Saturn is the sixth planet from the Sun and the most distant of the classical planets that the ancients knew of, and so in traditional astrology it marks the outer boundary of the known world. It takes about twenty-nine and a half years to travel once through the zodiac, and its slow, steady course has made it the planet of time, duty, discipline and limits. Saturn rules Capricorn and, in traditional astrology, Aquarius as well. People ruled by Saturn take the long view: they accept that good things take time, and they do not expect anything to be given to them for free. They often mature early and grow more relaxed with age, and the success they reach late in life is solid and lasting. When Saturn returns to the place it held at birth, around the ages of twenty-nine and fifty-eight, life often calls for a reckoning and a new level of maturity. Saturn teaches through hardship and delay, but it rewards those who persevere.</source>
        <translation>Saturno es el sexto planeta en distancia al Sol y el más lejano de los planetas clásicos que conocían los antiguos, por lo que en la astrología tradicional marca el límite exterior del mundo conocido. Tarda unos veintinueve años y medio en recorrer una vez el zodiaco, y su marcha lenta y constante lo ha convertido en el planeta del tiempo, el deber, la disciplina y los límites. Saturno rige Capricornio y, en la astrología tradicional, también Acuario. Las personas regidas por Saturno miran a largo plazo: aceptan que lo bueno lleva su tiempo y no esperan que nadie les regale nada. A menudo maduran pronto y se relajan con la edad, y el éxito que alcanzan con los años es sólido y duradero. Cuando Saturno vuelve al lugar que ocupaba en el nacimiento, hacia los veintinueve y los cincuenta y ocho años, la vida suele pedir un balance y un nuevo grado de madurez. Saturno enseña a través de las dificultades y los retrasos, pero recompensa a quien persevera.</translation>
    </message>
</context>
<context>
    <name>modAstroTarot::date</name>
    <message>
        <source>%1 %2, %3</source>
        <extracomment>A date of birth: %1 is the month&apos;s name as it stands in a date, %2 the day and %3 the year, as in &quot;March 5, 1990&quot;. Give the order and the words around them your language writes a date in.</extracomment>
        <translation>%2 de %1 de %3</translation>
    </message>
    <message>
        <source>%1 1, %3</source>
        <extracomment>The first day of a month, which some languages write apart (&quot;1er mars 1990&quot;, &quot;1º de março de 1990&quot;): %1 is the month&apos;s name as it stands in a date, %3 the year; the day, 1, is written in the pattern itself.</extracomment>
        <translation>1 de %1 de %3</translation>
    </message>
    <message>
        <source>January</source>
        <extracomment>A month&apos;s name as it stands in a date of birth, after the day (in the genitive where your language declines it there).</extracomment>
        <translation>enero</translation>
    </message>
    <message>
        <source>February</source>
        <translation>febrero</translation>
    </message>
    <message>
        <source>March</source>
        <translation>marzo</translation>
    </message>
    <message>
        <source>April</source>
        <translation>abril</translation>
    </message>
    <message>
        <source>May</source>
        <translation>mayo</translation>
    </message>
    <message>
        <source>June</source>
        <translation>junio</translation>
    </message>
    <message>
        <source>July</source>
        <translation>julio</translation>
    </message>
    <message>
        <source>August</source>
        <translation>agosto</translation>
    </message>
    <message>
        <source>September</source>
        <translation>septiembre</translation>
    </message>
    <message>
        <source>October</source>
        <translation>octubre</translation>
    </message>
    <message>
        <source>November</source>
        <translation>noviembre</translation>
    </message>
    <message>
        <source>December</source>
        <translation>diciembre</translation>
    </message>
</context>
</TS>
