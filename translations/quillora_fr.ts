<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>CardPage</name>
    <message>
        <source>Keywords</source>
        <translation>Mots-clés</translation>
    </message>
    <message>
        <source>&lt;&lt; Back</source>
        <translation>&lt;&lt; Précédente</translation>
    </message>
    <message>
        <source>Next &gt;&gt;</source>
        <translation>Suivante &gt;&gt;</translation>
    </message>
    <message>
        <source>You have reached the last card</source>
        <translation>Vous êtes à la dernière carte</translation>
    </message>
    <message>
        <source>You are at the first card</source>
        <translation>Vous êtes à la première carte</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Shows this help and ends.</source>
        <translation>Affiche cette aide et quitte.</translation>
    </message>
    <message>
        <source>Shows the version and ends.</source>
        <translation>Affiche la version et quitte.</translation>
    </message>
    <message>
        <source>Speaks the language CODE for this run: %1.</source>
        <extracomment>%1 lists the codes, &quot;en, es, pt_BR, de, fr&quot;. CODE stays as it is.</extracomment>
        <translation>Utilise la langue CODE pendant cette exécution&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Gives an astrology-and-tarot character reading from a date of birth.
A reading file given as FILE opens as &quot;Open Previously Saved Reading&quot; opens it.
Qt&apos;s own options, such as -platform and -style, are understood as well.</source>
        <translation>Propose une lecture du caractère par l&apos;astrologie et le tarot, à partir d&apos;une date de naissance.
Un fichier de lecture indiqué par FILE s&apos;ouvre comme avec «&#xa0;Ouvrir une lecture enregistrée&#xa0;».
Les options propres à Qt, comme -platform et -style, sont également reconnues.</translation>
    </message>
    <message>
        <source>A saved reading (%1) to open.</source>
        <extracomment>%1 is the reading files&apos; suffix, &quot;.atr&quot;.</extracomment>
        <translation>Une lecture enregistrée (%1) à ouvrir.</translation>
    </message>
    <message>
        <source>Unknown language &quot;%1&quot;: choose one of %2.</source>
        <extracomment>%1 is the code given, %2 the codes Quillora knows.</extracomment>
        <translation>Langue inconnue «&#xa0;%1&#xa0;»&#xa0;: choisissez parmi %2.</translation>
    </message>
    <message>
        <source>Only one reading file can be opened at a time.</source>
        <translation>Vous ne pouvez ouvrir qu&apos;un seul fichier de lecture à la fois.</translation>
    </message>
</context>
<context>
    <name>ElementSuitPage</name>
    <message>
        <source>Keywords: </source>
        <translation>Mots-clés&#xa0;: </translation>
    </message>
    <message>
        <source>Direction: </source>
        <translation>Point cardinal&#xa0;: </translation>
    </message>
    <message>
        <source>Season: </source>
        <translation>Saison&#xa0;: </translation>
    </message>
</context>
<context>
    <name>Lettering</name>
    <message>
        <source>The Emperor</source>
        <extracomment>The title on a tarot card&apos;s picture, as the card is printed in your language&apos;s common decks.</extracomment>
        <translation>L&apos;Empereur</translation>
    </message>
    <message>
        <source>The Hierophant</source>
        <translation>Le Hiérophante</translation>
    </message>
    <message>
        <source>The Lovers</source>
        <translation>Les Amoureux</translation>
    </message>
    <message>
        <source>The Chariot</source>
        <translation>Le Chariot</translation>
    </message>
    <message>
        <source>The Moon</source>
        <translation>La Lune</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>La Force</translation>
    </message>
    <message>
        <source>The Sun</source>
        <translation>Le Soleil</translation>
    </message>
    <message>
        <source>The Hermit</source>
        <translation>L&apos;Ermite</translation>
    </message>
    <message>
        <source>Justice</source>
        <translation>La Justice</translation>
    </message>
    <message>
        <source>The Empress</source>
        <translation>L&apos;Impératrice</translation>
    </message>
    <message>
        <source>Death</source>
        <translation>La Mort</translation>
    </message>
    <message>
        <source>Temperance</source>
        <translation>La Tempérance</translation>
    </message>
    <message>
        <source>The Devil</source>
        <translation>Le Diable</translation>
    </message>
    <message>
        <source>The Star</source>
        <translation>L&apos;Étoile</translation>
    </message>
    <message>
        <source>The High Priestess</source>
        <translation>La Grande Prêtresse</translation>
    </message>
    <message>
        <source>The Hanged Man</source>
        <translation>Le Pendu</translation>
    </message>
    <message>
        <source>The World</source>
        <translation>Le Monde</translation>
    </message>
    <message>
        <source>The Tower</source>
        <translation>La Tour</translation>
    </message>
    <message>
        <source>Wheel of Fortune</source>
        <translation>La Roue de Fortune</translation>
    </message>
    <message>
        <source>The Magician</source>
        <translation>Le Magicien</translation>
    </message>
    <message>
        <source>King of
Wands</source>
        <extracomment>A court card&apos;s title on its picture, in two lines: the first drawn small, the second large. Break it where your language reads best.</extracomment>
        <translation>Roi de
Bâtons</translation>
    </message>
    <message>
        <source>Wands</source>
        <extracomment>A suit&apos;s name in the header of its court cards and aces, drawn in capitals.</extracomment>
        <translation>Bâtons</translation>
    </message>
    <message>
        <source>King of
Pentacles</source>
        <translation>Roi de
Deniers</translation>
    </message>
    <message>
        <source>Pentacles</source>
        <translation>Deniers</translation>
    </message>
    <message>
        <source>Knight of
Swords</source>
        <translation>Cavalier
d&apos;Épées</translation>
    </message>
    <message>
        <source>Swords</source>
        <translation>Épées</translation>
    </message>
    <message>
        <source>Queen of
Cups</source>
        <translation>Reine de
Coupes</translation>
    </message>
    <message>
        <source>Cups</source>
        <translation>Coupes</translation>
    </message>
    <message>
        <source>Queen of
Wands</source>
        <translation>Reine de
Bâtons</translation>
    </message>
    <message>
        <source>Knight of
Pentacles</source>
        <translation>Cavalier de
Deniers</translation>
    </message>
    <message>
        <source>Queen of
Swords</source>
        <translation>Reine
d&apos;Épées</translation>
    </message>
    <message>
        <source>King of
Cups</source>
        <translation>Roi de
Coupes</translation>
    </message>
    <message>
        <source>Knight of
Wands</source>
        <translation>Cavalier de
Bâtons</translation>
    </message>
    <message>
        <source>Queen of
Pentacles</source>
        <translation>Reine de
Deniers</translation>
    </message>
    <message>
        <source>King of
Swords</source>
        <translation>Roi
d&apos;Épées</translation>
    </message>
    <message>
        <source>Knight of
Cups</source>
        <translation>Cavalier de
Coupes</translation>
    </message>
    <message>
        <source>Ace of
Wands</source>
        <extracomment>An ace&apos;s title on its picture, in two lines as a court card&apos;s.</extracomment>
        <translation>As de
Bâtons</translation>
    </message>
    <message>
        <source>Ace of
Pentacles</source>
        <translation>As de
Deniers</translation>
    </message>
    <message>
        <source>Ace of
Swords</source>
        <translation>As
d&apos;Épées</translation>
    </message>
    <message>
        <source>Ace of
Cups</source>
        <translation>As de
Coupes</translation>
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
        <translation>&amp;Langue</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Online Help</source>
        <translation>&amp;Aide en ligne</translation>
    </message>
    <message>
        <source>&amp;Visit Us Online</source>
        <translation>&amp;Visiter notre site</translation>
    </message>
    <message>
        <source>Check for Software &amp;Update</source>
        <translation>Rechercher une &amp;mise à jour</translation>
    </message>
    <message>
        <source>&amp;About Software</source>
        <translation>À &amp;propos du logiciel</translation>
    </message>
    <message>
        <source>&amp;Donate</source>
        <translation>Faire un &amp;don</translation>
    </message>
    <message>
        <source>Make Money &amp;Online</source>
        <translation>&amp;Gagner de l&apos;argent en ligne</translation>
    </message>
</context>
<context>
    <name>OpenWebPage</name>
    <message>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website.</source>
        <translation>Travaillez depuis chez vous&#xa0;: lancez votre propre entreprise sur Internet et gagnez de l&apos;argent en ligne. Obtenez ce logiciel entièrement personnalisé aux couleurs de votre site web.</translation>
    </message>
    <message>
        <source>Click here for more details.</source>
        <translation>Cliquez ici pour en savoir plus.</translation>
    </message>
</context>
<context>
    <name>PictureNames</name>
    <message>
        <source>%1, tarot card</source>
        <translation>%1, carte de tarot</translation>
    </message>
    <message>
        <source>%1, sun sign emblem</source>
        <translation>%1, emblème du signe solaire</translation>
    </message>
</context>
<context>
    <name>ReadingFile</name>
    <message>
        <source>It is not a file.</source>
        <translation>Ce n&apos;est pas un fichier.</translation>
    </message>
    <message>
        <source>Please Check The File.</source>
        <translation>Veuillez vérifier le fichier.</translation>
    </message>
    <message>
        <source>Rich Text Format (%1)</source>
        <extracomment>The type of Quillora&apos;s own reading files. The English name is a long-standing misnomer (they are not Rich Text): call them what they are, &quot;Quillora reading&quot;. %1 is their pattern, &quot;*.atr&quot;.</extracomment>
        <translation>Lecture Quillora (%1)</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>Document PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The reading could not be saved.</source>
        <translation>La lecture n&apos;a pas pu être enregistrée.</translation>
    </message>
    <message>
        <source>Select the source file</source>
        <translation>Choisissez le fichier à ouvrir</translation>
    </message>
    <message>
        <source>Astrology Tarot (%1)</source>
        <extracomment>The type of the files Open lists; %1 is their pattern, &quot;*.atr&quot;.</extracomment>
        <translation>Lecture Quillora (%1)</translation>
    </message>
    <message>
        <source>The reading file &quot;%1&quot; could not be opened.</source>
        <translation>Le fichier de lecture «&#xa0;%1&#xa0;» n&apos;a pas pu être ouvert.</translation>
    </message>
</context>
<context>
    <name>ReadingPdf</name>
    <message>
        <source>Quillora reading for</source>
        <translation>Lecture Quillora pour</translation>
    </message>
    <message>
        <source>Date of birth: %1</source>
        <translation>Date de naissance&#xa0;: %1</translation>
    </message>
    <message>
        <source>Sun sign: %1</source>
        <translation>Signe solaire&#xa0;: %1</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Page %1 sur %2</translation>
    </message>
    <message>
        <source>Quillora reading for %1</source>
        <translation>Lecture Quillora pour %1</translation>
    </message>
</context>
<context>
    <name>ResultPage</name>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Application is already running</source>
        <translation>L&apos;application est déjà ouverte</translation>
    </message>
</context>
<context>
    <name>SunSignPage</name>
    <message>
        <source>Your Date of Birth</source>
        <translation>Votre date de naissance</translation>
    </message>
    <message>
        <source>Your Zodiac Sign</source>
        <translation>Votre signe du zodiaque</translation>
    </message>
    <message>
        <source>Click Here To Get The Details Positive Traits</source>
        <translation>Cliquez ici pour découvrir vos points forts</translation>
    </message>
    <message>
        <source>Click Here To Get The Details Negative Traits</source>
        <translation>Cliquez ici pour découvrir vos points faibles</translation>
    </message>
    <message>
        <source>Click Here To Go Back To Main Screen</source>
        <translation>Cliquez ici pour revenir à l&apos;écran principal</translation>
    </message>
</context>
<context>
    <name>UpdateReminder</name>
    <message>
        <source>There maybe an update to this software available</source>
        <extracomment>The English keeps the slip &quot;maybe&quot; for &quot;may be&quot; as the program has always shown it; write it correctly: &quot;There may be an update ...&quot;.</extracomment>
        <translation>Une mise à jour de ce logiciel est peut-être disponible</translation>
    </message>
    <message>
        <source>Do you want to check for an update?</source>
        <translation>Voulez-vous rechercher une mise à jour&#xa0;?</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>Quillora program icon</source>
        <translation>Icône du programme Quillora</translation>
    </message>
    <message>
        <source>Astrology and tarot are among the most popular forms of divination, and both have been used for centuries to read human nature and fate. From the date of birth, Quillora determines the zodiac sign and the character traits tied to it, and it gives an overview of what the near future may hold. All rights to Quillora are held by its maker.</source>
        <translation>L&apos;astrologie et le tarot comptent parmi les arts divinatoires les plus populaires, et depuis des siècles on les consulte pour éclairer la nature humaine et le destin. À partir de la date de naissance, Quillora détermine le signe du zodiaque et les traits de caractère qui s&apos;y rattachent, et donne un aperçu de ce que l&apos;avenir proche peut réserver. Tous les droits sur Quillora appartiennent à son auteur.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Visit our web site for more astrology and tarot</source>
        <translation>Plus d&apos;astrologie et de tarot sur notre site web</translation>
    </message>
</context>
<context>
    <name>frmAstroTarotResult</name>
    <message>
        <source>The most popular astrology and tarot discussion forum: visit our web site</source>
        <translation>Le forum d&apos;astrologie et de tarot le plus fréquenté&#xa0;: rendez-vous sur notre site web</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Retour</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Cards only from Major Arcana</source>
        <translation>Arcanes majeurs uniquement</translation>
    </message>
    <message>
        <source>Cards only from Minor Arcana</source>
        <translation>Arcanes mineurs uniquement</translation>
    </message>
    <message>
        <source>Cards from both Major Arcana and Minor Arcana</source>
        <translation>Arcanes majeurs et mineurs</translation>
    </message>
    <message>
        <source>Welcome to Quillora. It helps you understand a person&apos;s character from the date of birth. Astrology and tarot are combined here: each sun sign is associated with an equivalent tarot card. The cards and their meanings come from the Quillora tarot deck, drawn for this program after the classic tarot.</source>
        <translation>Bienvenue dans Quillora. Ce programme vous aide à comprendre le caractère d&apos;une personne à partir de sa date de naissance. L&apos;astrologie et le tarot s&apos;y rejoignent&#xa0;: à chaque signe solaire correspond une carte de tarot. Les cartes et leurs significations proviennent du tarot Quillora, dessiné pour ce programme d&apos;après le tarot classique.</translation>
    </message>
    <message>
        <source>Co-brand this software for your site. Give your visitors free astrology and tarot readings under your own name. Click Here for more info on co-branding.</source>
        <translation>Diffusez ce logiciel sous votre marque sur votre site. Offrez à vos visiteurs des lectures d&apos;astrologie et de tarot gratuites, à votre nom. Cliquez ici pour en savoir plus sur le co-marquage.</translation>
    </message>
    <message>
        <source>Get &amp;Astrology Tarot Result</source>
        <translation>&amp;Lancer la lecture astro-tarot</translation>
    </message>
    <message>
        <source>Visit the most popular astrology forum</source>
        <translation>Découvrez le forum d&apos;astrologie le plus fréquenté</translation>
    </message>
    <message>
        <source>Click here to visit our web site</source>
        <translation>Cliquez ici pour visiter notre site web</translation>
    </message>
    <message>
        <source>&amp;Open Previously Saved Reading</source>
        <translation>&amp;Ouvrir une lecture enregistrée</translation>
    </message>
    <message>
        <source>Get the tarot card from one of the following options</source>
        <translation>Choisissez les cartes de tarot parmi les options suivantes</translation>
    </message>
    <message>
        <source>Personal Details</source>
        <translation>Informations personnelles</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Date of Birth</source>
        <translation>Date de naissance</translation>
    </message>
    <message>
        <source>Month of birth</source>
        <translation>Mois de naissance</translation>
    </message>
    <message>
        <source>Day of birth</source>
        <translation>Jour de naissance</translation>
    </message>
    <message>
        <source>Year of birth</source>
        <translation>Année de naissance</translation>
    </message>
    <message>
        <source>Please Enter Your Name</source>
        <translation>Veuillez saisir votre nom</translation>
    </message>
    <message>
        <source>Please Select Tarot Card</source>
        <translation>Veuillez choisir les cartes de tarot</translation>
    </message>
    <message>
        <source>Please Enter Correct Date Or Month!</source>
        <translation>Veuillez saisir un jour ou un mois valide&#xa0;!</translation>
    </message>
    <message>
        <source>Please Enter Correct Date Or Month !</source>
        <translation>Veuillez saisir un jour ou un mois valide&#xa0;!</translation>
    </message>
</context>
<context>
    <name>frmSave</name>
    <message>
        <source>The most popular tarot discussion forum</source>
        <translation>Le forum de tarot le plus fréquenté</translation>
    </message>
    <message>
        <source>Visit our web site</source>
        <translation>Visitez notre site web</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Rapport</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimer</translation>
    </message>
</context>
<context>
    <name>modAstroTarot</name>
    <message>
        <source>Aries</source>
        <translation>Bélier</translation>
    </message>
    <message>
        <source>Taurus</source>
        <translation>Taureau</translation>
    </message>
    <message>
        <source>Gemini</source>
        <translation>Gémeaux</translation>
    </message>
    <message>
        <source>Cancer</source>
        <translation>Cancer</translation>
    </message>
    <message>
        <source>Leo</source>
        <translation>Lion</translation>
    </message>
    <message>
        <source>Virgo</source>
        <translation>Vierge</translation>
    </message>
    <message>
        <source>Libra</source>
        <translation>Balance</translation>
    </message>
    <message>
        <source>Scorpio</source>
        <translation>Scorpion</translation>
    </message>
    <message>
        <source>Sagittarius</source>
        <translation>Sagittaire</translation>
    </message>
    <message>
        <source>Capricorn</source>
        <translation>Capricorne</translation>
    </message>
    <message>
        <source>Aquarius</source>
        <translation>Verseau</translation>
    </message>
    <message>
        <source>Pisces</source>
        <translation>Poissons</translation>
    </message>
    <message>
        <source>January</source>
        <extracomment>A month as the month list shows it, on its own; lower case where the language writes months so.</extracomment>
        <translation>janvier</translation>
    </message>
    <message>
        <source>February</source>
        <translation>février</translation>
    </message>
    <message>
        <source>March</source>
        <translation>mars</translation>
    </message>
    <message>
        <source>April</source>
        <translation>avril</translation>
    </message>
    <message>
        <source>May</source>
        <translation>mai</translation>
    </message>
    <message>
        <source>June</source>
        <translation>juin</translation>
    </message>
    <message>
        <source>July</source>
        <translation>juillet</translation>
    </message>
    <message>
        <source>August</source>
        <translation>août</translation>
    </message>
    <message>
        <source>September</source>
        <translation>septembre</translation>
    </message>
    <message>
        <source>October</source>
        <translation>octobre</translation>
    </message>
    <message>
        <source>November</source>
        <translation>novembre</translation>
    </message>
    <message>
        <source>December</source>
        <translation>décembre</translation>
    </message>
    <message>
        <source>Major Arcana Tarot Cards</source>
        <translation>Arcanes majeurs</translation>
    </message>
    <message>
        <source>Minor Arcana Tarot Cards</source>
        <translation>Arcanes mineurs</translation>
    </message>
    <message>
        <source>Major And Minor Arcana Tarot Card</source>
        <translation>Arcanes majeurs et mineurs</translation>
    </message>
    <message>
        <source>Sun Sign Details</source>
        <translation>Profil du signe solaire</translation>
    </message>
    <message>
        <source>Tarot Card Associated With Sun Sign</source>
        <translation>Carte de tarot associée au signe solaire</translation>
    </message>
    <message>
        <source>Tarot Suit Associated with Element</source>
        <translation>Série de tarot associée à l&apos;élément</translation>
    </message>
    <message>
        <source>Tarot Card Associated with Ruling Planet</source>
        <translation>Carte de tarot de la planète maîtresse</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>Élément</translation>
    </message>
    <message>
        <source>Element - </source>
        <translation>Élément - </translation>
    </message>
    <message>
        <source>Ruling Planet</source>
        <translation>Planète maîtresse</translation>
    </message>
    <message>
        <source>Rulling Planet - </source>
        <extracomment>The English keeps the misspelling &quot;Rulling&quot; the report has always shown; spell it correctly: &quot;Ruling Planet - &quot;.</extracomment>
        <translation>Planète maîtresse - </translation>
    </message>
    <message>
        <source>Lucky Number</source>
        <translation>Chiffre porte-bonheur</translation>
    </message>
    <message>
        <source>Lucky Number - </source>
        <translation>Chiffre porte-bonheur - </translation>
    </message>
    <message>
        <source>Lucky Color</source>
        <translation>Couleur porte-bonheur</translation>
    </message>
    <message>
        <source>Lucky Color - </source>
        <translation>Couleur porte-bonheur - </translation>
    </message>
    <message>
        <source>Lucky Day</source>
        <translation>Jour de chance</translation>
    </message>
    <message>
        <source>Lucky Day - </source>
        <translation>Jour de chance - </translation>
    </message>
    <message>
        <source>Compatibility</source>
        <translation>Compatibilité</translation>
    </message>
    <message>
        <source>Compatibility - </source>
        <translation>Compatibilité - </translation>
    </message>
    <message>
        <source>Famous Personalities Born Under this Sign</source>
        <translation>Personnalités célèbres nées sous ce signe</translation>
    </message>
    <message>
        <source>Famous Personalities Born Under this Sign - </source>
        <translation>Personnalités célèbres nées sous ce signe - </translation>
    </message>
    <message>
        <source>BirthStone</source>
        <extracomment>The English runs the two words together as the program has always shown them; write your language&apos;s word for a birthstone.</extracomment>
        <translation>Pierre de naissance</translation>
    </message>
    <message>
        <source>BirthStone - </source>
        <extracomment>As &quot;BirthStone&quot; above: your language&apos;s word for a birthstone.</extracomment>
        <translation>Pierre de naissance - </translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>Quality - </source>
        <translation>Mode - </translation>
    </message>
    <message>
        <source>Positive Traits</source>
        <translation>Points forts</translation>
    </message>
    <message>
        <source>Positive Traits - </source>
        <translation>Points forts - </translation>
    </message>
    <message>
        <source>Negative Traits</source>
        <translation>Points faibles</translation>
    </message>
    <message>
        <source>Negative Traits - </source>
        <translation>Points faibles - </translation>
    </message>
    <message>
        <source>Sun Sign - </source>
        <translation>Signe solaire - </translation>
    </message>
    <message>
        <source>Card Name - </source>
        <translation>Nom de la carte - </translation>
    </message>
    <message>
        <source>Description - </source>
        <translation>Description - </translation>
    </message>
    <message>
        <source>Keywords - </source>
        <translation>Mots-clés - </translation>
    </message>
    <message>
        <source>Sun Sign Element - </source>
        <translation>Élément du signe solaire - </translation>
    </message>
    <message>
        <source>Sun Sign Element Description - </source>
        <translation>Description de l&apos;élément du signe - </translation>
    </message>
    <message>
        <source>Direction - </source>
        <translation>Point cardinal - </translation>
    </message>
    <message>
        <source>Season - </source>
        <translation>Saison - </translation>
    </message>
    <message>
        <source>Element Description - </source>
        <translation>Description de l&apos;élément - </translation>
    </message>
    <message>
        <source>Name - </source>
        <translation>Nom - </translation>
    </message>
    <message>
        <source>Your Sun Sign Element is %1</source>
        <extracomment>The element page&apos;s heading: %1 is the element&apos;s name.</extracomment>
        <translation>Votre signe solaire appartient à l&apos;élément %1</translation>
    </message>
    <message>
        <source>The Associated Tarot Suit is %1</source>
        <extracomment>The element page&apos;s suit line: %1 is the suit&apos;s name.</extracomment>
        <translation>Au tarot, cet élément correspond à la %1</translation>
    </message>
    <message>
        <source>The Ruling Planet of your Sun Sign is %1</source>
        <extracomment>The planet page&apos;s heading: %1 is the planet&apos;s name.</extracomment>
        <translation>La planète maîtresse de votre signe solaire est %1</translation>
    </message>
    <message>
        <source>Keywords: %1</source>
        <extracomment>The planet card&apos;s keywords: %1 is the list of keywords.</extracomment>
        <translation>Mots-clés&#xa0;: %1</translation>
    </message>
    <message>
        <source>Report Generated By %1</source>
        <extracomment>The line after every field&apos;s value: %1 is the address of the maker&apos;s home page.</extracomment>
        <translation>Rapport établi par %1</translation>
    </message>
</context>
<context>
    <name>modAstroTarot::data</name>
    <message>
        <source>Emperor</source>
        <translation>L&apos;Empereur</translation>
    </message>
    <message>
        <source>The Emperor upright is tied to the Hebrew letter Heh (Window), and it shows you looking out over your world with a commanding gaze. You build on solid foundations and you like to know the ground beneath you will hold. Others often see in you a father figure, someone who sets the rules, keeps order and takes responsibility when things get tough. Your authority comes from discipline and reason, not from passing moods, and you are confident enough to make firm decisions and stand by them. You value structure, clear plans and control over your affairs. At your best you protect those in your care and give them a stable home in which they can grow.</source>
        <translation>L&apos;Empereur à l&apos;endroit est lié à la lettre hébraïque Hé (la fenêtre)&#xa0;: il vous montre contemplant votre monde d&apos;un regard souverain. Vous bâtissez sur des bases solides et vous aimez savoir que le sol tiendra sous vos pieds. Les autres voient souvent en vous une figure paternelle, quelqu&apos;un qui fixe les règles, maintient l&apos;ordre et prend ses responsabilités quand les choses se corsent. Votre autorité naît de la discipline et de la raison, non de l&apos;humeur du moment, et vous avez assez d&apos;assurance pour trancher avec fermeté et vous tenir à vos décisions. Vous appréciez la structure, les plans clairs et la maîtrise de vos affaires. Sous votre meilleur jour, vous protégez ceux qui sont à votre charge et leur offrez un foyer stable où grandir.</translation>
    </message>
    <message>
        <source>Solid Foundation, Father- figure, Authority, Confident, Discipline, Control, Reason</source>
        <translation>Bases solides, Figure paternelle, Autorité, Assurance, Discipline, Maîtrise, Raison</translation>
    </message>
    <message>
        <source>Hierophant</source>
        <translation>Le Hiérophante</translation>
    </message>
    <message>
        <source>The Hierophant appears upright under the Hebrew letter Vav (Nail), the peg that joins heaven to earth, and it speaks of the ties that hold you to your community. You respect tradition, established institutions and the wisdom handed down by those who came before you. Society, government and religion are not empty words to you, for you find meaning in shared beliefs and rituals. You learn well from a good teacher and you often become one yourself, passing on what you know with great patience. Your spiritual life matters to you, and you seek guidance within a trusted framework.</source>
        <translation>Le Hiérophante à l&apos;endroit se place sous la lettre hébraïque Vav (le clou), la cheville qui relie le ciel à la terre, et il parle des liens qui vous attachent à votre communauté. Vous respectez la tradition, les institutions établies et la sagesse transmise par ceux qui vous ont précédé. La société, l&apos;État et la religion ne sont pas pour vous des mots creux&#xa0;: vous trouvez du sens dans les croyances et les rites partagés. Vous apprenez bien auprès d&apos;un bon maître et vous en devenez souvent un vous-même, transmettant votre savoir avec une grande patience. Votre vie spirituelle compte pour vous, et vous cherchez à être guidé dans un cadre qui vous inspire confiance.</translation>
    </message>
    <message>
        <source>Government, Society, Religion, Tradition, Teaching, Beliefs, Spiritual</source>
        <translation>Gouvernement, Société, Religion, Tradition, Enseignement, Croyances, Spiritualité</translation>
    </message>
    <message>
        <source>Lovers</source>
        <translation>Les Amoureux</translation>
    </message>
    <message>
        <source>The Lovers upright carry the Hebrew letter Zain (Sword), the blade that divides and so makes choice possible, and they show you at a moment of alignment between heart and mind. You are drawn to deep bonds and to unions that touch every part of you, from passion and sexuality to shared values. Relationships are central to your life, and you learn about yourself through the people you love. The card asks you to choose with honesty and to commit fully once you have chosen. Love for you is never a game but a path of growth. Once your inner desires agree with your outer actions, a rare harmony follows, and the people closest to you feel it too.</source>
        <translation>Les Amoureux à l&apos;endroit portent la lettre hébraïque Zaïn (l&apos;épée), la lame qui sépare et rend ainsi le choix possible&#xa0;: ils vous montrent à l&apos;instant où le cœur et la raison s&apos;accordent. Vous êtes attiré par les liens profonds et par les unions qui engagent tout votre être, de la passion et de la sexualité jusqu&apos;aux valeurs partagées. Les relations occupent une place centrale dans votre vie, et c&apos;est à travers ceux que vous aimez que vous apprenez à vous connaître. La carte vous demande de choisir en toute honnêteté, puis de vous engager pleinement une fois votre choix fait. Pour vous, l&apos;amour n&apos;est jamais un jeu mais une voie d&apos;épanouissement. Quand vos désirs intimes rejoignent vos actes, une harmonie rare s&apos;installe, et vos proches la ressentent eux aussi.</translation>
    </message>
    <message>
        <source>Alignment, Bonds, Passion, Unions, Relationships, Sexuality, Harmony</source>
        <translation>Accord intérieur, Liens, Passion, Unions, Relations, Sexualité, Harmonie</translation>
    </message>
    <message>
        <source>Chariot</source>
        <translation>Le Chariot</translation>
    </message>
    <message>
        <source>The Chariot upright is linked to the Hebrew letter Cheth (Fence), the enclosure that guards and directs, and it tells of victory won through will and control. You are driven forward by a strong sense of purpose, and you can be assertive, even aggressive, when something stands in your way. Life for you is a journey to be mastered, not merely endured. Like the charioteer who steers two opposing beasts, you hold conflicting forces together through discipline. Movement suits you, and you rarely stay still for long. Keep your goal clearly in sight, trust your strength, and you will reach it in the end.</source>
        <translation>Le Chariot à l&apos;endroit est associé à la lettre hébraïque Heth (la clôture), l&apos;enceinte qui protège et canalise, et il raconte une victoire gagnée par la volonté et la maîtrise. Porté par un objectif clair, vous allez de l&apos;avant, et vous savez vous affirmer, jusqu&apos;à l&apos;agressivité parfois, quand un obstacle se dresse devant vous. Pour vous, la vie est un voyage à maîtriser, pas seulement à subir. Comme le conducteur du char qui dirige deux bêtes opposées, vous tenez ensemble des forces contraires grâce à la discipline. Le mouvement vous réussit, et vous restez rarement longtemps en place. Gardez votre but bien en vue, fiez-vous à votre force, et vous finirez par l&apos;atteindre.</translation>
    </message>
    <message>
        <source>Victory, Control, Aggressive, Journey, Assertion, Discipline, Movement</source>
        <translation>Victoire, Maîtrise, Agressivité, Voyage, Affirmation de soi, Discipline, Mouvement</translation>
    </message>
    <message>
        <source>Moon</source>
        <translation>La Lune</translation>
    </message>
    <message>
        <source>The Moon upright belongs to the Hebrew letter Qoph (Back of head), the seat of what lies behind conscious thought, and it leads you into the world of dream and shadow. Your subconscious mind is rich and active, and it speaks to you through images, symbols and vivid dreams. You have a powerful imagination, yet you can also be troubled by fears that have no clear source. Things are not always what they seem under this pale light, and illusions may cloud your judgment for a while. You are asked to trust your intuition and to move slowly and carefully through uncertain ground. Mystery attracts you, and you are not afraid to explore hidden feelings. Follow the path between the dog and the wolf, and the way through the night will slowly become clear.</source>
        <translation>La Lune à l&apos;endroit appartient à la lettre hébraïque Qof (l&apos;arrière de la tête), siège de ce qui se cache derrière la pensée consciente, et elle vous conduit dans le monde du rêve et de l&apos;ombre. Votre inconscient est riche et actif&#xa0;; il vous parle à travers des images, des symboles et des rêves saisissants. Vous avez une imagination puissante, mais vous pouvez aussi être troublé par des peurs sans cause apparente. Sous cette pâle lumière, les choses ne sont pas toujours ce qu&apos;elles paraissent, et des illusions peuvent un temps brouiller votre jugement. La carte vous invite à vous fier à votre intuition et à avancer lentement, avec prudence, sur un terrain incertain. Le mystère vous attire, et vous n&apos;avez pas peur d&apos;explorer les sentiments cachés. Suivez le chemin entre le chien et le loup, et la route à travers la nuit s&apos;éclaircira peu à peu.</translation>
    </message>
    <message>
        <source>Dream, Subconscious, Fear, Imagination, Illusions, Mystery, Intuition</source>
        <translation>Rêve, Inconscient, Peur, Imagination, Illusions, Mystère, Intuition</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>La Force</translation>
    </message>
    <message>
        <source>Strength upright is bound to the Hebrew letter Teth (serpent), the coiled force of life, and it shows you taming the lion with a gentle hand, never with brute force. Your courage is quiet but deep, and your strength rests on determination and patience. You know how to master your own impulses, and this self-control earns you the respect of others. Compassion is one of your greatest gifts, for you understand weakness without judging it. You meet hardship with calm acceptance and a steady heart, knowing that each trial will pass. When others lose their nerve, your soft but firm presence helps them to find their own.</source>
        <translation>La Force à l&apos;endroit est liée à la lettre hébraïque Teth (le serpent), l&apos;énergie vitale enroulée sur elle-même, et elle vous montre domptant le lion d&apos;une main douce, jamais par la force brute. Votre courage est discret mais profond, et votre force repose sur la détermination et la patience. Vous savez maîtriser vos propres élans, et cette maîtrise de soi vous vaut le respect des autres. La compassion est l&apos;un de vos plus beaux dons, car vous comprenez la faiblesse sans la juger. Vous affrontez les épreuves avec une calme acceptation et un cœur ferme, sachant que chacune passera. Quand les autres perdent pied, votre présence douce mais solide les aide à retrouver leur propre courage.</translation>
    </message>
    <message>
        <source>Courage, Strength, Determination, Patience, Self Control, Compassion, Acceptance</source>
        <translation>Courage, Force, Détermination, Patience, Maîtrise de soi, Compassion, Acceptation</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Le Soleil</translation>
    </message>
    <message>
        <source>The Sun upright shines through the Hebrew letter Resh (Head), the seat of clear awareness, and it fills your life with warmth and light. You radiate confidence, and your optimism is catching, so that even a gray day feels brighter in your company. This is a card of illumination, where doubts fade and the truth stands plain to see. You are likely to enjoy attainment and recognition for your efforts, and success comes to you in a natural and joyful way. Like the child riding the white horse on this card, you never lose your delight in fun and simple pleasures. Your energy renews itself like the rising sun each morning. There is greatness in you, and it grows the more freely you let it shine.</source>
        <translation>Le Soleil à l&apos;endroit rayonne à travers la lettre hébraïque Resh (la tête), siège de la conscience claire, et il emplit votre vie de chaleur et de lumière. Vous respirez l&apos;assurance, et votre optimisme est contagieux&#xa0;: même un jour gris paraît plus lumineux en votre compagnie. C&apos;est une carte d&apos;illumination, où les doutes s&apos;effacent et où la vérité apparaît au grand jour. Vos efforts vous vaudront sans doute réussite et reconnaissance, et le succès vient à vous de façon naturelle et joyeuse. Comme l&apos;enfant qui chevauche le cheval blanc sur cette carte, vous ne perdez jamais votre goût pour l&apos;amusement et les plaisirs simples. Votre énergie se renouvelle chaque matin, comme le soleil levant. Il y a de la grandeur en vous, et elle s&apos;épanouit d&apos;autant plus que vous la laissez briller librement.</translation>
    </message>
    <message>
        <source>Confidence, Illumination, Optimism, Attainment, Fun, Energy Renewal, Greatness</source>
        <translation>Assurance, Illumination, Optimisme, Réussite, Joie de vivre, Énergie renouvelée, Grandeur</translation>
    </message>
    <message>
        <source>Hermit</source>
        <translation>L&apos;Ermite</translation>
    </message>
    <message>
        <source>The Hermit upright stands under the Hebrew letter Yod (Hand), the smallest letter, from whose stroke every other letter is formed, and it shows you holding up a lantern on a lonely path. You are drawn to contemplation and introspection, and you often need secluded time to hear your own thoughts. Searching for truth and meaning matters more to you than comfort or company. The light you find within becomes guidance for others, and you may serve as a wise teacher. Step back at times, look within and trust the quiet illumination that comes in stillness.</source>
        <translation>L&apos;Ermite à l&apos;endroit se tient sous la lettre hébraïque Yod (la main), la plus petite des lettres, dont le trait forme toutes les autres, et il vous montre levant une lanterne sur un chemin solitaire. Vous êtes porté à la contemplation et à l&apos;introspection, et il vous faut souvent des moments de retraite pour entendre vos propres pensées. La quête de la vérité et du sens compte davantage pour vous que le confort ou la compagnie. La lumière que vous trouvez en vous devient un guide pour les autres, et vous pouvez être pour eux un maître plein de sagesse. Prenez parfois du recul, regardez en vous-même et fiez-vous à la lumière paisible qui naît du silence.</translation>
    </message>
    <message>
        <source>Guidance, Teaching, Contemplation, Secluded, Illumination, Searching, Introspection</source>
        <translation>Guidance, Enseignement, Contemplation, Retraite, Illumination, Quête, Introspection</translation>
    </message>
    <message>
        <source>Justice</source>
        <translation>La Justice</translation>
    </message>
    <message>
        <source>Balance, Justice, Fairness, Aspirations, Decision, Balance, Cause &amp;&amp; Effect</source>
        <translation>Équilibre, Justice, Équité, Aspirations, Décision, Mesure, Cause et effet</translation>
    </message>
    <message>
        <source>Empress</source>
        <translation>L&apos;Impératrice</translation>
    </message>
    <message>
        <source>The Empress upright opens through the Hebrew letter Daleth (Door), the gate through which life enters the world, and it surrounds you with fertility and abundance. You are a natural creator, and ideas, projects and relationships flourish under your care. This card speaks of birth in every sense, whether of a child, a work of art or a new chapter in your life. You are deeply connected to nature and to the slow rhythms of the seasons, and you find peace in gardens and open skies. Your femininity, whether you are a woman or a man, shows itself in warmth, grace, sensuality and nurturing strength. Success comes to you through patience and care, never through force. The sign of Venus, her planet, is carved on the heart-shaped shield at her side, a reminder that love is the root of all she makes, and of all that you make too.</source>
        <translation>L&apos;Impératrice à l&apos;endroit s&apos;ouvre par la lettre hébraïque Daleth (la porte), le seuil par lequel la vie entre dans le monde, et elle vous entoure de fécondité et d&apos;abondance. Vous êtes un créateur né&#xa0;: idées, projets et relations s&apos;épanouissent sous vos soins. Cette carte parle de naissance dans tous les sens du terme, qu&apos;il s&apos;agisse d&apos;un enfant, d&apos;une œuvre d&apos;art ou d&apos;un nouveau chapitre de votre vie. Vous êtes profondément lié à la nature et au lent rythme des saisons, et vous trouvez la paix dans les jardins et les grands espaces. Votre féminité, que vous soyez femme ou homme, s&apos;exprime par la chaleur, la grâce, la sensualité et une force nourricière. Le succès vous vient par la patience et le soin, jamais par la force. Le signe de Vénus, sa planète, est gravé sur le bouclier en forme de cœur posé à ses côtés&#xa0;: il rappelle que l&apos;amour est la racine de tout ce qu&apos;elle crée, et de tout ce que vous créez aussi.</translation>
    </message>
    <message>
        <source>Fertility, Creativity, Birth, Abundance, Success, Feminity, Nature</source>
        <translation>Fécondité, Créativité, Naissance, Abondance, Succès, Féminité, Nature</translation>
    </message>
    <message>
        <source>Death</source>
        <translation>La Mort</translation>
    </message>
    <message>
        <source>Death upright is linked to the Hebrew letter Nun (Fish), the creature that swims in the deep waters of change, and it tells of an ending that makes room for rebirth. This card seldom points to a physical death; it speaks of a complete change in the shape of your life. Something old must close so that something new can begin. You may resist at first, yet transformation is part of your nature, and you sense when a chapter is over. Every ending in your life cycle brings renewal and new possibilities. You understand that nothing stays the same forever, and this knowledge gives you depth and courage. The sun rising between two towers on the card shows that every night of loss is followed by a new day.</source>
        <translation>La Mort à l&apos;endroit est associée à la lettre hébraïque Noun (le poisson), la créature qui nage dans les eaux profondes du changement, et elle annonce une fin qui fait place à une renaissance. Cette carte désigne rarement une mort physique&#xa0;; elle parle d&apos;un changement complet dans la forme de votre vie. Quelque chose d&apos;ancien doit se refermer pour que quelque chose de nouveau puisse commencer. Vous résisterez peut-être d&apos;abord, mais la transformation fait partie de votre nature, et vous sentez quand un chapitre est clos. Chaque fin dans le cycle de votre vie apporte renouveau et possibilités nouvelles. Vous savez que rien ne reste éternellement pareil, et ce savoir vous donne profondeur et courage. Le soleil qui se lève entre deux tours, sur la carte, montre qu&apos;à chaque nuit de perte succède un jour nouveau.</translation>
    </message>
    <message>
        <source>Rebirth, Transformation, Ending, Complete Change, Renewal, Transformations, Life Cycle</source>
        <translation>Renaissance, Transformation, Fin, Changement radical, Renouveau, Métamorphoses, Cycle de vie</translation>
    </message>
    <message>
        <source>Temperance</source>
        <translation>La Tempérance</translation>
    </message>
    <message>
        <source>Balance, Addiction, Flexibility, Patience, Equality, Blending, Conservation</source>
        <translation>Équilibre, Dépendance, Souplesse, Patience, Égalité, Fusion, Préservation</translation>
    </message>
    <message>
        <source>Devil</source>
        <translation>Le Diable</translation>
    </message>
    <message>
        <source>The Devil upright carries the Hebrew letter Ayin (Eye), the eye that sees only the surface of things, and it shows two figures chained to his dark throne. This card speaks of materialism, jealousy and the pull of desires that can become addiction. Your sexuality is strong and may rule you if you are careless. At times you may feel despair or hopelessness, as if you were trapped in bondage. Yet the chains are loose, and you are freer than you think. The Devil wears the horns of the goat, the animal of your sign, as a reminder that ambition and appetite bind only as long as you let them.</source>
        <translation>Le Diable à l&apos;endroit porte la lettre hébraïque Ayin (l&apos;œil), l&apos;œil qui ne voit que la surface des choses, et il montre deux personnages enchaînés à son trône sombre. Cette carte parle de matérialisme, de jalousie et de l&apos;attrait de désirs qui peuvent tourner à la dépendance. Votre sexualité est puissante et risque de vous dominer si vous n&apos;y prenez garde. Il vous arrive peut-être de sombrer dans le désespoir ou l&apos;abattement, comme si vous étiez pris au piège, prisonnier de vos chaînes. Pourtant, ces chaînes sont lâches, et vous êtes plus libre que vous ne le croyez. Le Diable porte les cornes du bouc, l&apos;animal de votre signe, pour vous rappeler que l&apos;ambition et les appétits ne vous lient qu&apos;aussi longtemps que vous les laissez faire.</translation>
    </message>
    <message>
        <source>Jealousy, Materialism, Despair, Bondage, Addiction, Hopelessness, Sexuality</source>
        <translation>Jalousie, Matérialisme, Désespoir, Servitude, Dépendance, Abattement, Sexualité</translation>
    </message>
    <message>
        <source>Star</source>
        <translation>L&apos;Étoile</translation>
    </message>
    <message>
        <source>The Star upright shines under the Hebrew letter Tzaddi (Fish hook), which draws up what lies hidden in the depths, and it brings you hope after a time of trouble. You have a deep faith in life and an optimism that helps you heal. This card promises good health, renewal and success in your aspirations. Your spirituality is gentle and sincere, and you feel guided by something greater than yourself. Like the woman pouring water under the night sky, you give freely of your gifts, and your calm presence soothes those who feel lost. Seven smaller stars surround the great one above her, each a hope that may still come true.</source>
        <translation>L&apos;Étoile à l&apos;endroit brille sous la lettre hébraïque Tsadé (l&apos;hameçon), qui fait remonter ce qui se cache dans les profondeurs, et elle vous apporte l&apos;espoir après une période difficile. Vous avez une foi profonde en la vie et un optimisme qui vous aide à guérir. Cette carte promet une bonne santé, un renouveau et la réalisation de vos aspirations. Votre spiritualité est douce et sincère, et vous vous sentez guidé par quelque chose de plus grand que vous. Comme la femme qui verse l&apos;eau sous le ciel nocturne, vous partagez généreusement vos dons, et votre calme apaise ceux qui se sentent perdus. Sept étoiles plus petites entourent la grande étoile au-dessus d&apos;elle, chacune comme un espoir qui peut encore se réaliser.</translation>
    </message>
    <message>
        <source>Success, Hope, Optimism, Health, Aspirations, Faith, Spirituality</source>
        <translation>Succès, Espoir, Optimisme, Santé, Aspirations, Foi, Spiritualité</translation>
    </message>
    <message>
        <source>High Priestess</source>
        <translation>La Grande Prêtresse</translation>
    </message>
    <message>
        <source>The High Priestess upright is tied to the Hebrew letter Gimel (Camel), the beast that crosses the desert carrying what it needs within, and it shows you sitting at the threshold of hidden knowledge. Your intuition is strong, and you often know things without being able to explain how. Mystery surrounds you; others may find you hard to fathom. You pay close attention to your dreams, as they bring you messages from the deeper layers of your mind. You can keep secrets well, both your own and those entrusted to you. Your spirituality is quiet and inward; like the scroll half-hidden in her lap, your learning runs deeper than you let others see. Hidden forces are at work, so be still and listen. Answers tend to come to you in quiet moments, often just before you fall asleep. Sitting between the dark pillar and the light one, you learn to hold both.</source>
        <translation>La Grande Prêtresse à l&apos;endroit est liée à la lettre hébraïque Guimel (le chameau), la bête qui traverse le désert en portant en elle ce dont elle a besoin, et elle vous montre assis au seuil d&apos;un savoir caché. Votre intuition est forte, et vous savez souvent les choses sans pouvoir expliquer comment. Le mystère vous entoure&#xa0;; les autres ont parfois du mal à vous cerner. Vous êtes très attentif à vos rêves, car ils vous apportent des messages des couches les plus profondes de votre esprit. Vous savez garder les secrets, les vôtres comme ceux qu&apos;on vous confie. Votre spiritualité est calme et intérieure&#xa0;; comme le rouleau à demi caché sur ses genoux, votre savoir est plus profond que vous ne le laissez voir. Des forces cachées sont à l&apos;œuvre&#xa0;: faites silence et écoutez. Les réponses vous viennent souvent dans les moments de calme, parfois juste avant de vous endormir. Assis entre le pilier sombre et le pilier clair, vous apprenez à accueillir les deux.</translation>
    </message>
    <message>
        <source>Intuition, Mystery, Dreams, Secrets, Spirituality, Unseen Wisdom, Hidden Forces</source>
        <translation>Intuition, Mystère, Rêves, Secrets, Spiritualité, Sagesse invisible, Forces cachées</translation>
    </message>
    <message>
        <source>Hanged Man</source>
        <translation>Le Pendu</translation>
    </message>
    <message>
        <source>The Hanged Man upright belongs to the Hebrew letter Mem (Water), the element of surrender and reflection, and its figure hangs calmly upside down from a living tree. This card speaks of delays and of times when holding back is wiser than pushing forward. You may be asked to make sacrifices for a greater cause, and your devotion to it is deep. At times you may even feel like a martyr, giving more than you receive. Yet this reversal of your usual view brings new insight and a fresh look at old problems. By letting go of control you undergo a kind of initiation into a higher understanding. The pause you accept now will bring you wisdom that could have come no other way.</source>
        <translation>Le Pendu à l&apos;endroit appartient à la lettre hébraïque Mem (l&apos;eau), l&apos;élément de l&apos;abandon et de la réflexion, et son personnage est suspendu la tête en bas, serein, à un arbre vivant. Cette carte parle de retards et de moments où il est plus sage de se retenir que de foncer. Il vous sera peut-être demandé de faire des sacrifices pour une cause qui vous dépasse, et votre dévouement envers elle est profond. Il se peut même que vous vous sentiez parfois martyr, donnant plus que vous ne recevez. Pourtant, ce renversement de votre point de vue habituel vous apporte un nouvel éclairage et un regard neuf sur de vieux problèmes. En lâchant prise, vous vivez une sorte d&apos;initiation à une compréhension plus haute. La pause que vous acceptez maintenant vous apportera une sagesse qui n&apos;aurait pu venir d&apos;aucune autre façon.</translation>
    </message>
    <message>
        <source>Delays, Devotion, Sacrifices, Martyrdom, Reversal, Holding Back, Initiation</source>
        <translation>Retards, Dévouement, Sacrifices, Martyre, Renversement, Retenue, Initiation</translation>
    </message>
    <message>
        <source>King of Wands</source>
        <translation>Roi de Bâtons</translation>
    </message>
    <message>
        <source>The King of Wands upright sits on a throne carved with lions and salamanders, a bold and natural leader full of vision and fire. You have the spirit of an entrepreneur and you love turning ideas into real, living projects. Your inspiration lights up everyone around you. You are mature enough to temper your passion with strong wisdom, and you rarely act without a clear sense of direction. Honor matters deeply to you, and you keep your promises. The salamander biting its own tail on his robe shows that a well-tended fire renews itself. Use your power to encourage others, and together you achieve great things.</source>
        <translation>Le Roi de Bâtons à l&apos;endroit siège sur un trône orné de lions et de salamandres&#xa0;: c&apos;est un chef né, audacieux, plein de vision et de feu. Vous avez l&apos;esprit d&apos;entreprise et vous aimez transformer les idées en projets concrets et vivants. Votre inspiration illumine tout votre entourage. Vous avez assez de maturité pour tempérer votre passion par une grande sagesse, et vous agissez rarement sans un cap bien défini. L&apos;honneur compte profondément pour vous, et vous tenez vos promesses. La salamandre qui se mord la queue sur sa robe montre qu&apos;un feu bien entretenu se renouvelle de lui-même. Servez-vous de votre pouvoir pour encourager les autres, et ensemble vous accomplirez de grandes choses.</translation>
    </message>
    <message>
        <source>Entrepreneur, Inspiration, Boldness, Leadership, Mature, Honor, Strong Wisdom</source>
        <translation>Esprit d&apos;entreprise, Inspiration, Audace, Leadership, Maturité, Honneur, Grande sagesse</translation>
    </message>
    <message>
        <source>King of Pentacles</source>
        <translation>Roi de Deniers</translation>
    </message>
    <message>
        <source>The King of Pentacles upright sits among grapes and flowers, a mature and patient figure who has built lasting security through steady effort, just as you have done. You are enterprising and practical, and you know how to make a business thrive. Others see you as loyal and reliable, and they come to you when money or property is at stake. Your influence rests on results, not on words. Wealth does not make you idle; the castle behind him on the card was built stone by stone, and you know the worth of every one. Shared with those around you, your success makes you a pillar of your community.</source>
        <translation>Le Roi de Deniers à l&apos;endroit siège parmi les grappes de raisin et les fleurs, figure mûre et patiente qui a bâti une sécurité durable à force d&apos;efforts constants, tout comme vous. Vous êtes entreprenant et pragmatique, et vous savez faire prospérer une affaire. Les autres vous voient loyal et fiable, et c&apos;est vers vous qu&apos;ils se tournent quand l&apos;argent ou les biens sont en jeu. Votre influence repose sur les résultats, pas sur les mots. La richesse ne vous rend pas oisif&#xa0;: le château derrière lui, sur la carte, a été bâti pierre à pierre, et vous connaissez la valeur de chacune. Partagée avec votre entourage, votre réussite fait de vous un pilier de votre communauté.</translation>
    </message>
    <message>
        <source>Mature, Patient, Security, Loyal, Influence, Reliable, Enterprising</source>
        <translation>Maturité, Patience, Sécurité, Loyauté, Influence, Fiabilité, Esprit d&apos;entreprise</translation>
    </message>
    <message>
        <source>Knight of Swords</source>
        <translation>Cavalier d&apos;Épées</translation>
    </message>
    <message>
        <source>The Knight of Swords upright rides into the wind at full gallop, sword raised, and he mirrors your speed and sharp intelligence. You are direct, logical and authoritative, you say exactly what you think, and you love a good argument. Yet this card also carries a warning, for your impulsive actions can lead to disputes and bad blood. The torn clouds and bent trees behind him show the storm that haste can raise. You may seem aggressive when you only mean to be honest. Learn to pause before you strike, and your courage becomes a true force for good.</source>
        <translation>Le Cavalier d&apos;Épées à l&apos;endroit fonce au grand galop contre le vent, l&apos;épée levée, et il reflète votre rapidité et votre vive intelligence. Vous êtes direct, logique et plein d&apos;autorité&#xa0;; vous dites exactement ce que vous pensez, et vous adorez une bonne joute verbale. Cette carte porte pourtant aussi un avertissement, car vos actes impulsifs peuvent entraîner des disputes et des rancunes. Les nuages déchirés et les arbres ployés derrière lui montrent la tempête que la précipitation peut soulever. Vous pouvez paraître agressif alors que vous voulez seulement être honnête. Apprenez à marquer une pause avant de frapper, et votre courage deviendra une véritable force au service du bien.</translation>
    </message>
    <message>
        <source>Impulsive Actions, Disputes, Warning, Direct, Logical, Authoritative, Aggressive</source>
        <translation>Actes impulsifs, Disputes, Avertissement, Franchise, Logique, Autorité, Agressivité</translation>
    </message>
    <message>
        <source>Queen of Cups</source>
        <translation>Reine de Coupes</translation>
    </message>
    <message>
        <source>The Queen of Cups upright is a mature woman of the heart, and she stands for you or for the feminine wisdom you carry within. You are loving, gentle and deeply intuitive, and your hunches about people are seldom wrong. Your spiritual life is rich, and some might call your gifts those of a psychic. You offer real emotional security to the people you love. You feel things deeply, yet you are not ruled by your own moods. Your compassion is sincere and your kindness quiet. She gazes at a closed and richly worked cup, the only covered cup in the whole deck, which holds what the unconscious has not yet revealed.</source>
        <translation>La Reine de Coupes à l&apos;endroit est une femme mûre qui vit par le cœur&#xa0;: elle vous représente, ou bien la sagesse féminine que vous portez en vous. Vous êtes aimant, doux et profondément intuitif, et vos pressentiments sur les gens se trompent rarement. Votre vie spirituelle est riche, et certains pourraient voir en vous un don de médium. Vous offrez une vraie sécurité affective à ceux que vous aimez. Vous ressentez les choses intensément, sans pour autant vous laisser gouverner par vos humeurs. Votre compassion est sincère et votre bonté discrète. Elle contemple une coupe fermée et richement ouvragée, la seule coupe couverte de tout le jeu, qui renferme ce que l&apos;inconscient n&apos;a pas encore révélé.</translation>
    </message>
    <message>
        <source>Mature Woman, Feminine Wisdom, Spiritual, Loving, Intuitive, Emotional Security, Psychics</source>
        <translation>Femme mûre, Sagesse féminine, Spiritualité, Amour, Intuition, Sécurité affective, Médiumnité</translation>
    </message>
    <message>
        <source>Queen of Wands</source>
        <translation>Reine de Bâtons</translation>
    </message>
    <message>
        <source>The Queen of Wands upright holds a sunflower and a blooming wand, with a black cat at her feet, and she stands for your energetic, passionate and charming side. You are adventurous and you gladly welcome new experiences with warmth and courage. Your creativity flows freely, and you inspire those around you. You are mature and confident, and you know your own worth. You take care of many things at once, and with grace. Follow your passions boldly, and you light a fire that other people can hardly resist.</source>
        <translation>La Reine de Bâtons à l&apos;endroit tient un tournesol et un bâton en fleur, un chat noir à ses pieds, et elle incarne votre côté énergique, passionné et charmeur. Vous avez le goût de l&apos;aventure et vous accueillez volontiers les expériences nouvelles avec chaleur et courage. Votre créativité jaillit librement, et vous inspirez votre entourage. Vous êtes mûr et sûr de vous, et vous connaissez votre valeur. Vous menez de front bien des choses, et avec grâce. Suivez hardiment vos passions, et vous allumerez un feu auquel les autres auront du mal à résister.</translation>
    </message>
    <message>
        <source>Adventurous, Energetic, Passionate, Inspiration, Mature, Creativity, Charming</source>
        <translation>Esprit d&apos;aventure, Énergie, Passion, Inspiration, Maturité, Créativité, Charme</translation>
    </message>
    <message>
        <source>Knight of Pentacles</source>
        <translation>Cavalier de Deniers</translation>
    </message>
    <message>
        <source>The Knight of Pentacles upright sits on a heavy horse that stands quite still, and he describes you as a stable and thorough worker who sees every task through. You are efficient, reliable and patient, and you prefer a steady pace to hasty leaps. Others trust you because you keep your promises and finish what you start. You are confident in your abilities, yet you remain cautious and carefully weigh every risk. Your potential is great, and you unfold it slowly and surely over the years. When you persist, you turn small steps into lasting achievements.</source>
        <translation>Le Cavalier de Deniers à l&apos;endroit est assis sur un lourd cheval parfaitement immobile, et il vous décrit comme un travailleur stable et minutieux, qui mène chaque tâche à son terme. Vous êtes efficace, fiable et patient, et vous préférez un rythme régulier aux bonds précipités. Les autres vous font confiance, car vous tenez vos promesses et finissez ce que vous commencez. Vous êtes sûr de vos capacités, tout en restant prudent et en pesant soigneusement chaque risque. Votre potentiel est grand, et vous le déployez lentement mais sûrement au fil des années. Quand vous persévérez, vos petits pas deviennent des réussites durables.</translation>
    </message>
    <message>
        <source>Stable, Thorough, Efficient, Potential, Reliable, Confident, Cautious</source>
        <translation>Stabilité, Minutie, Efficacité, Potentiel, Fiabilité, Confiance en soi, Prudence</translation>
    </message>
    <message>
        <source>Queen of Swords</source>
        <translation>Reine d&apos;Épées</translation>
    </message>
    <message>
        <source>Mature, Intellectual Manipulations, Bold, Experienced, Mental Chaos, Perceptive, Witty</source>
        <translation>Maturité, Manipulations intellectuelles, Audace, Expérience, Chaos mental, Perspicacité, Esprit</translation>
    </message>
    <message>
        <source>King of Cups</source>
        <translation>Roi de Coupes</translation>
    </message>
    <message>
        <source>The King of Cups upright sits calmly on a throne that floats on a rough sea, a mature and balanced figure who has mastered the waters of feeling. You are empathetic and sensitive, yet you remain calm when emotions run high around you. Your wisdom comes from long and varied experience, and others often turn to you for advice and comfort. You are diplomatic by nature, and you know how to bring peace to the most difficult situations. Your honorable feelings guide your choices. You lead with kindness, not force. With heart and head in balance, you become a steady anchor for everyone around you.</source>
        <translation>Le Roi de Coupes à l&apos;endroit siège calmement sur un trône qui flotte sur une mer agitée, figure mûre et équilibrée qui a appris à maîtriser les eaux du sentiment. Vous êtes empathique et sensible, et pourtant vous restez calme quand les émotions s&apos;échauffent autour de vous. Votre sagesse vient d&apos;une expérience longue et variée, et les autres se tournent souvent vers vous pour un conseil ou un réconfort. Diplomate par nature, vous savez ramener la paix dans les situations les plus délicates. La noblesse de vos sentiments guide vos choix. Vous guidez les autres par la bonté, non par la force. Le cœur et la tête en équilibre, vous devenez un point d&apos;ancrage solide pour tout votre entourage.</translation>
    </message>
    <message>
        <source>Wisdom, Empathetic, Diplomatic, Sensitive, Mature, Honorable Feelings, Loyal</source>
        <translation>Sagesse, Empathie, Diplomatie, Sensibilité, Maturité, Noblesse de sentiments, Loyauté</translation>
    </message>
    <message>
        <source>Knight of Wands</source>
        <translation>Cavalier de Bâtons</translation>
    </message>
    <message>
        <source>Impulsive, Adventurous, Restless, Passionate, Hot Tempered, Energy, Flexible Intuition</source>
        <translation>Impulsivité, Esprit d&apos;aventure, Agitation, Passion, Tempérament vif, Énergie, Intuition souple</translation>
    </message>
    <message>
        <source>Queen of Pentacles</source>
        <translation>Reine de Deniers</translation>
    </message>
    <message>
        <source>Mature, Material Security, Practical, Reliable, Resourceful, Good Hearted, Trustworthy</source>
        <translation>Maturité, Sécurité matérielle, Sens pratique, Fiabilité, Débrouillardise, Bon cœur, Honnêteté</translation>
    </message>
    <message>
        <source>King of Swords</source>
        <translation>Roi d&apos;Épées</translation>
    </message>
    <message>
        <source>The King of Swords upright sits in judgment, a mature and commanding figure whose power, like yours, lies in the mind. You have real mental strength, and you can think clearly even under heavy pressure. You are analytical and intellectual, and you base your decisions on logic and evidence, not feelings. People respect your judgment because you are fair and honorable in your dealings. You would sooner hear a hard truth than a kind lie, and you speak it plainly yourself. Your authority rests on knowledge and clear principles, and you might serve as a judge, advisor or expert. At times your standards may seem severe, yet your intentions are just. Combine your sharp intellect with compassion, and you become a wise leader whom others trust to do what is right.</source>
        <translation>Le Roi d&apos;Épées à l&apos;endroit siège en juge, figure mûre et imposante dont le pouvoir, comme le vôtre, réside dans l&apos;esprit. Vous avez une vraie force mentale, et vous savez garder les idées claires même sous une forte pression. Analytique et intellectuel, vous fondez vos décisions sur la logique et les preuves, non sur les sentiments. On respecte votre jugement parce que vous êtes juste et honorable dans vos rapports avec autrui. Vous préférez entendre une vérité dure qu&apos;un gentil mensonge, et vous la dites vous-même sans détour. Votre autorité repose sur le savoir et sur des principes clairs, et vous pourriez exercer les fonctions de juge, de conseiller ou d&apos;expert. Vos exigences peuvent parfois sembler sévères, mais vos intentions sont justes. Alliez votre intelligence acérée à la compassion, et vous deviendrez un dirigeant avisé, à qui l&apos;on fait confiance pour agir avec droiture.</translation>
    </message>
    <message>
        <source>Mature, Mental strength, Power, Analytical, Intellectual, Fair, Honorable</source>
        <translation>Maturité, Force mentale, Pouvoir, Esprit d&apos;analyse, Intellect, Équité, Honneur</translation>
    </message>
    <message>
        <source>Knight of Cups</source>
        <translation>Cavalier de Coupes</translation>
    </message>
    <message>
        <source>The Knight of Cups upright rides slowly, holding out a cup as if it were a gift, and he speaks of the romantic and refined spirit in you that follows the heart. This card often brings an offer of love, an invitation or a new emotional beginning. You are kind and charming, and you approach others with grace and sincerity. Your ideas are sometimes fanciful, and you may dream more than you act. You can also be temperamental, and when hurt, you may turn aggressive. When you balance your ideals with reality, your gentle nature brings joy to those you love.</source>
        <translation>Le Cavalier de Coupes à l&apos;endroit avance au pas, tendant une coupe comme on offre un présent, et il parle de l&apos;esprit romantique et raffiné qui, en vous, suit la voix du cœur. Cette carte annonce souvent une déclaration d&apos;amour, une invitation ou un nouveau départ affectif. Vous êtes bienveillant et charmant, et vous allez vers les autres avec grâce et sincérité. Vos idées sont parfois fantaisistes, et il vous arrive de rêver plus que d&apos;agir. Vous pouvez aussi être lunatique et, une fois blessé, devenir agressif. Quand vous conciliez vos idéaux et la réalité, votre nature douce apporte de la joie à ceux que vous aimez.</translation>
    </message>
    <message>
        <source>Offer of Love, Kindness, Temperamental, Aggressive, Fanciful, Refined, Romantic</source>
        <translation>Déclaration d&apos;amour, Bienveillance, Caractère lunatique, Agressivité, Fantaisie, Raffinement, Romantisme</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>Feu</translation>
    </message>
    <message>
        <source>Suit of Wands</source>
        <translation>série des Bâtons</translation>
    </message>
    <message>
        <source>Inspiration, Creativity</source>
        <translation>Inspiration, Créativité</translation>
    </message>
    <message>
        <source>South</source>
        <translation>Sud</translation>
    </message>
    <message>
        <source>Spring and Summer</source>
        <translation>Printemps et été</translation>
    </message>
    <message>
        <source>The Suit of Wands represents the element of Fire, the most active and outgoing of the four elements. Fire is warmth, light and movement; it stands for the spark of life, for will, ambition and the urge to create something new. People with a strong Fire element are enthusiastic, courageous and full of energy, and they like to take the lead. At its best Fire inspires and warms others, but left unchecked it can burn out quickly or turn into impatience and anger.</source>
        <translation>La série des Bâtons représente l&apos;élément Feu, le plus actif et le plus extraverti des quatre éléments. Le Feu, c&apos;est la chaleur, la lumière et le mouvement&#xa0;; il incarne l&apos;étincelle de vie, la volonté, l&apos;ambition et l&apos;élan de créer du neuf. Les personnes chez qui l&apos;élément Feu domine sont enthousiastes, courageuses et pleines d&apos;énergie, et elles aiment prendre les devants. Sous son meilleur jour, le Feu inspire et réchauffe les autres&#xa0;; mais, livré à lui-même, il peut vite s&apos;épuiser ou tourner à l&apos;impatience et à la colère.</translation>
    </message>
    <message>
        <source>The Suit of Wands is one of the four suits of the Minor Arcana, the fifty-six cards of the tarot deck that sit beside the twenty-two trumps of the Major Arcana. Like every suit it holds fourteen cards: the numbered cards from Ace to Ten and the four court cards, the Page, Knight, Queen and King. In older decks the suit goes by many names, among them Rods, Staves, Staffs, Batons and Scepters, and in the ordinary pack of playing cards it became the suit of Clubs. Many Wands in a reading point to new ventures and journeys.<byte value="xd"/>
On the cards the wand is shown as a rough wooden club or staff, often freshly cut from a living tree, with small green leaves still sprouting from it. It is a simple tool, yet it carries great meaning: it can be a walking stick, a weapon or a torch, while the living shoots show that its power keeps on growing. The wand thus stands for the creative force of Fire, for new ideas and for the drive that turns a bare plan into action.</source>
        <translation>La série des Bâtons est l&apos;une des quatre séries des Arcanes mineurs, les cinquante-six cartes du tarot qui accompagnent les vingt-deux atouts des Arcanes majeurs. Comme chaque série, elle compte quatorze cartes&#xa0;: les cartes numérotées de l&apos;As au Dix et les quatre figures, le Valet, le Cavalier, la Reine et le Roi. Dans les jeux anciens, elle porte bien des noms, parmi lesquels Baguettes, Bourdons, Verges ou Sceptres, et dans le jeu de cartes ordinaire elle est devenue le Trèfle. De nombreux Bâtons dans un tirage annoncent de nouvelles entreprises et des voyages.<byte value="xd"/>
Sur les cartes, le bâton apparaît comme un gourdin de bois brut, souvent fraîchement coupé sur un arbre vivant, d&apos;où poussent encore de petites feuilles vertes. C&apos;est un outil simple, mais lourd de sens&#xa0;: il peut servir de canne, d&apos;arme ou de torche, tandis que les jeunes pousses montrent que sa force ne cesse de croître. Le bâton représente ainsi la force créatrice du Feu, les idées nouvelles et l&apos;élan qui transforme un simple projet en action.</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>Terre</translation>
    </message>
    <message>
        <source>Suit of Pentacles</source>
        <translation>série des Deniers</translation>
    </message>
    <message>
        <source>Knowledge, Ability</source>
        <translation>Connaissance, Savoir-faire</translation>
    </message>
    <message>
        <source>North</source>
        <translation>Nord</translation>
    </message>
    <message>
        <source>Winter</source>
        <translation>Hiver</translation>
    </message>
    <message>
        <source>The Suit of Pentacles represents the element of Earth, the most solid and stable of the four elements. Earth stands for the material world: the body, work, money, property and the fruits of patient effort. People with a strong Earth element are practical and trust what they can touch. Too much Earth makes a person heavy and slow, like a field under winter frosts.</source>
        <translation>La série des Deniers représente l&apos;élément Terre, le plus solide et le plus stable des quatre éléments. La Terre incarne le monde matériel&#xa0;: le corps, le travail, l&apos;argent, les biens et les fruits d&apos;un effort patient. Les personnes chez qui l&apos;élément Terre domine ont l&apos;esprit pratique et se fient à ce qu&apos;elles peuvent toucher. Trop de Terre rend une personne lourde et lente, comme un champ sous les gelées d&apos;hiver.</translation>
    </message>
    <message>
        <source>The Suit of Pentacles is one of the four suits of the Minor Arcana and is linked with the element of Earth. In older decks it is also called Coins, Disks or Deniers, and in the ordinary pack of playing cards it became the suit of Diamonds. Each card shows a golden coin marked with a five-pointed star, a symbol of the material world and of the human hand at work upon it. The cards of this suit deal with money, trade, property, health and the home, and with the skills and knowledge that bring steady reward. The Ace, a coin held out of a cloud, promises a new start.</source>
        <translation>La série des Deniers est l&apos;une des quatre séries des Arcanes mineurs&#xa0;; elle est liée à l&apos;élément Terre. Selon les jeux, on l&apos;appelle aussi Pentacles, Pièces ou Disques, et dans le jeu de cartes ordinaire elle est devenue le Carreau. Chaque carte montre une pièce d&apos;or marquée d&apos;une étoile à cinq branches, symbole du monde matériel et de la main humaine qui le façonne. Les cartes de cette série parlent d&apos;argent, de commerce, de biens, de santé et de foyer, ainsi que des compétences et du savoir qui apportent une récompense durable. L&apos;As, une pièce tendue hors d&apos;un nuage, promet un nouveau départ.</translation>
    </message>
    <message>
        <source>Air</source>
        <translation>Air</translation>
    </message>
    <message>
        <source>Suit of Swords</source>
        <translation>série des Épées</translation>
    </message>
    <message>
        <source>Courage, Strength, Truth, Justice</source>
        <translation>Courage, Force, Vérité, Justice</translation>
    </message>
    <message>
        <source>East</source>
        <translation>Est</translation>
    </message>
    <message>
        <source>Autumn</source>
        <translation>Automne</translation>
    </message>
    <message>
        <source>The Suit of Swords represents the element of Air, the element of the mind. Air stands for thought, reason, speech and the quest for truth and fairness. People with a strong Air element are quick, curious and clear in their thoughts, though they may live too much in their heads.</source>
        <translation>La série des Épées représente l&apos;élément Air, l&apos;élément de l&apos;esprit. L&apos;Air incarne la pensée, la raison, la parole et la quête de la vérité et de la justice. Les personnes chez qui l&apos;élément Air domine sont vives, curieuses et claires dans leurs pensées, même si elles vivent parfois un peu trop dans leur tête.</translation>
    </message>
    <message>
        <source>The Suit of Swords is one of the four suits of the Minor Arcana and belongs to the element of Air. In some decks and traditions it is also known as Blades or Epees, and in the ordinary pack of playing cards it became the suit of Spades, a name that comes from the Spanish word espada. Each card shows one or more swords, upright or crossed. Its fourteen cards run from Ace to Ten and then to the Page, Knight, Queen and King. The suit deals with the mind, with thought, words and decisions, and with the courage, strength, truth and justice that a clear mind can bring.<byte value="xd"/>
The sword is a weapon, and so this suit is above all about struggle. Its cards show conflict, quarrels, worry and grief, but also the strength to face them. The sword cuts through confusion and falsehood, and it can clear a path through every obstacle that stands in the way. Many of the cards in this suit look harsh or even frightening, yet their message is seldom one of simple defeat: they remind us that difficulties are part of life and that they can be overcome with honesty, a sharp mind and a strong will. The sword is double-edged, and it may wound the one who carries it as easily as it protects.</source>
        <translation>La série des Épées est l&apos;une des quatre séries des Arcanes mineurs et appartient à l&apos;élément Air. Dans certains jeux et certaines traditions, on la nomme aussi Lames ou Glaives, et dans le jeu de cartes ordinaire elle est devenue le Pique&#xa0;; en anglais, ce pique se dit d&apos;ailleurs «&#xa0;spade&#xa0;», un mot qui vient de l&apos;espagnol espada, l&apos;épée. Chaque carte montre une ou plusieurs épées, dressées ou croisées. Ses quatorze cartes vont de l&apos;As au Dix, puis au Valet, au Cavalier, à la Reine et au Roi. Cette série parle de l&apos;esprit, de la pensée, des mots et des décisions, ainsi que du courage, de la force, de la vérité et de la justice qu&apos;un esprit clair peut apporter.<byte value="xd"/>
L&apos;épée est une arme, et cette série parle donc avant tout de lutte. Ses cartes montrent conflits, querelles, soucis et chagrins, mais aussi la force de les affronter. L&apos;épée tranche dans la confusion et le mensonge, et elle peut ouvrir un passage à travers chaque obstacle qui barre la route. Bien des cartes de cette série semblent dures, voire effrayantes, mais leur message est rarement celui d&apos;une simple défaite&#xa0;: elles nous rappellent que les difficultés font partie de la vie et qu&apos;on peut les surmonter par l&apos;honnêteté, un esprit aiguisé et une volonté forte. L&apos;épée est à double tranchant&#xa0;: elle peut blesser celui qui la porte aussi facilement qu&apos;elle le protège.</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>Eau</translation>
    </message>
    <message>
        <source>Suit of Cups</source>
        <translation>série des Coupes</translation>
    </message>
    <message>
        <source>Creativity, Love, Emotional, Sensitive</source>
        <translation>Créativité, Amour, Émotion, Sensibilité</translation>
    </message>
    <message>
        <source>West</source>
        <translation>Ouest</translation>
    </message>
    <message>
        <source>Summer</source>
        <translation>Été</translation>
    </message>
    <message>
        <source>The Suit of Cups represents the element of Water, the element of feeling and of the inner life. Water stands for emotion, love, intuition and imagination, and like water it flows, adapts and reflects what is around it. People with a strong Water element are receptive and caring, and they recall how things felt, not what was said. Yet still water can grow stale, and too much of it may drown a person in their feelings.</source>
        <translation>La série des Coupes représente l&apos;élément Eau, l&apos;élément du sentiment et de la vie intérieure. L&apos;Eau incarne l&apos;émotion, l&apos;amour, l&apos;intuition et l&apos;imagination&#xa0;; comme l&apos;eau, elle coule, s&apos;adapte et reflète ce qui l&apos;entoure. Les personnes chez qui l&apos;élément Eau domine sont réceptives et attentionnées, et elles se souviennent de ce qu&apos;elles ont ressenti plutôt que de ce qui a été dit. Mais l&apos;eau qui dort peut croupir, et trop d&apos;Eau risque de noyer une personne dans ses sentiments.</translation>
    </message>
    <message>
        <source>The Suit of Cups is one of the four suits of the Minor Arcana and is ruled by the element of Water. In older decks it is also called Chalices, Goblets, Grails or Vessels, and in the ordinary pack of playing cards it became the suit of Hearts, a fitting name for the suit of feeling. Its fourteen cards run from the Ace to the Ten and then to the four court cards. The suit speaks of love, friendship, family and relationships, of emotions, dreams and creativity, and of the gentle, sensitive side of our nature. Its cards often show joy and happy gatherings, but also longing, regrets and the wish for something more.<byte value="xd"/>
The Ace of Cups is the root of the whole suit. It shows a single cup held up by a hand that reaches out of a cloud, with five streams of water pouring over its rim and a white dove descending toward it. It stands for the beginnings of love, for an overflowing heart and for new emotional and spiritual joy. When it appears in a reading it may announce a new relationship, a birth, or a time of happiness and deep contentment.</source>
        <translation>La série des Coupes est l&apos;une des quatre séries des Arcanes mineurs et elle est gouvernée par l&apos;élément Eau. Dans les jeux anciens, on l&apos;appelle aussi Calices, Gobelets, Graals ou Vases, et dans le jeu de cartes ordinaire elle est devenue le Cœur, un nom bien choisi pour la série des sentiments. Ses quatorze cartes vont de l&apos;As au Dix, puis aux quatre figures. Cette série parle d&apos;amour, d&apos;amitié, de famille et de relations, d&apos;émotions, de rêves et de créativité, ainsi que du côté doux et sensible de notre nature. Ses cartes montrent souvent la joie et les réunions heureuses, mais aussi le manque, les regrets et le désir d&apos;autre chose.<byte value="xd"/>
L&apos;As de Coupes est la racine de toute la série. Il montre une coupe unique, tenue par une main qui sort d&apos;un nuage&#xa0;; cinq filets d&apos;eau débordent de ses bords et une colombe blanche descend vers elle. Il représente les débuts de l&apos;amour, un cœur qui déborde et une joie nouvelle, affective et spirituelle. Quand il apparaît dans un tirage, il peut annoncer une nouvelle relation, une naissance, ou une période de bonheur et de profond contentement.</translation>
    </message>
    <message>
        <source>Saturn</source>
        <translation>Saturne</translation>
    </message>
    <message>
        <source>The World</source>
        <translation>Le Monde</translation>
    </message>
    <message>
        <source>Expansion, Outcomes, Reward, Awareness, Perfection, Accomplishment, Integration</source>
        <translation>Expansion, Aboutissement, Récompense, Conscience, Perfection, Accomplissement, Intégration</translation>
    </message>
    <message>
        <source>Mars</source>
        <translation>Mars</translation>
    </message>
    <message>
        <source>The Tower</source>
        <translation>La Tour</translation>
    </message>
    <message>
        <source>Shaken Foundation, Sudden Changes, Downfall, Release, Destruction, Upheaval, Revelation</source>
        <translation>Fondations ébranlées, Changements soudains, Chute, Libération, Destruction, Bouleversement, Révélation</translation>
    </message>
    <message>
        <source>Mars, the red planet, is named after the Roman god of war, and in astrology it is the planet of energy, action, courage and desire. It shows how a person asserts themselves, how they fight for what they want and how they handle anger. Mars rules Aries and, in traditional astrology, Scorpio as well. Its metal is iron, its day Tuesday, and its glyph, a circle with an arrow, shows the shield and spear of war. Its red color comes from rust in the dust of its surface, and its two moons are named Phobos and Deimos, Fear and Dread, after the sons of the war god. People ruled by Mars are bold, energetic and competitive, and they often excel as soldiers, surgeons or athletes. In Aries the energy of Mars is open and fiery; in Scorpio it goes inward and becomes stamina and willpower. Unused Mars energy turns into friction; sport or hard physical work is its best outlet.<byte value="xd"/>
When Mars is well placed, its fire gives strength and daring; when badly placed, it brings conflict, accidents and sudden upheaval.</source>
        <translation>Mars, la planète rouge, tient son nom du dieu romain de la guerre&#xa0;; en astrologie, c&apos;est la planète de l&apos;énergie, de l&apos;action, du courage et du désir. Il montre comment une personne s&apos;affirme, comment elle se bat pour ce qu&apos;elle veut et comment elle gère sa colère. Mars gouverne le Bélier et, en astrologie traditionnelle, le Scorpion également. Son métal est le fer, son jour le mardi, et son glyphe, un cercle surmonté d&apos;une flèche, figure le bouclier et la lance du guerrier. Sa couleur rouge vient de la rouille contenue dans la poussière de sa surface, et ses deux lunes s&apos;appellent Phobos et Déimos, la Peur et la Terreur, du nom des fils du dieu de la guerre. Les personnes marquées par Mars sont audacieuses, énergiques et combatives, et elles excellent souvent comme soldats, chirurgiens ou athlètes. En Bélier, l&apos;énergie de Mars est franche et fougueuse&#xa0;; en Scorpion, elle se tourne vers l&apos;intérieur et devient endurance et force de volonté. Inemployée, l&apos;énergie de Mars se change en tensions&#xa0;; le sport ou un travail physique exigeant est son meilleur exutoire.<byte value="xd"/>
Quand Mars est bien placé, son feu donne force et audace&#xa0;; mal placé, il apporte conflits, accidents et bouleversements soudains.</translation>
    </message>
    <message>
        <source>The Sun</source>
        <translation>Le Soleil</translation>
    </message>
    <message>
        <source>The Sun is the center of our solar system and the source of all light and life on Earth. Strictly it is a star and not a planet, but astrology counts it among the planets, and it is the most important one of all, for the sign the Sun occupies at birth is the sun sign most people know as their star sign. The Sun stands for the self, the will, vitality and the wish to shine. It rules Leo, and it is exalted in Aries, the sign where its power is said to be greatest. It spends about a month in each sign, its metal is gold and its day is Sunday. A strong Sun gives a person a sense of purpose and a need to create something that bears their own name, from a family to a business or a work of art. Its glyph, a circle with a dot at its center, shows the spirit within the self.</source>
        <translation>Le Soleil est le centre de notre système solaire et la source de toute lumière et de toute vie sur Terre. À strictement parler, c&apos;est une étoile et non une planète, mais l&apos;astrologie le compte parmi les planètes, et c&apos;est la plus importante de toutes&#xa0;: le signe qu&apos;occupe le Soleil à la naissance est le signe solaire, celui que la plupart des gens appellent simplement leur signe. Le Soleil représente le moi, la volonté, la vitalité et le désir de briller. Il gouverne le Lion et il est exalté en Bélier, le signe où sa puissance serait la plus grande. Il passe environ un mois dans chaque signe&#xa0;; son métal est l&apos;or et son jour le dimanche. Un Soleil fort donne à une personne le sens de sa mission et le besoin de créer quelque chose qui porte son nom, qu&apos;il s&apos;agisse d&apos;une famille, d&apos;une entreprise ou d&apos;une œuvre d&apos;art. Son glyphe, un cercle marqué d&apos;un point en son centre, figure l&apos;esprit au cœur du moi.</translation>
    </message>
    <message>
        <source>Jupiter</source>
        <translation>Jupiter</translation>
    </message>
    <message>
        <source>Wheel of Fortune</source>
        <translation>La Roue de Fortune</translation>
    </message>
    <message>
        <source>Vision, Luck, Change, Karma, Destiny, Opportunity, Choices</source>
        <translation>Vision, Chance, Changement, Karma, Destinée, Occasion, Choix</translation>
    </message>
    <message>
        <source>Jupiter is the largest planet of the solar system and is named after the king of the Roman gods. In astrology it is the great benefic, the planet of growth, luck, wisdom and abundance. It rules Sagittarius and, in traditional astrology, Pisces as well. Jupiter takes about twelve years to circle the zodiac, about a year in each sign, and each return to its place at birth opens a new cycle of growth. Its day is Thursday and its metal is tin. Those born under Jupiter look for meaning and like to see the big picture; under Sagittarius this turns outward into travel and study, under Pisces inward into faith. Its faults come from excess: too much food, too many plans and too little sense of when to stop.</source>
        <translation>Jupiter est la plus grande planète du système solaire et porte le nom du roi des dieux romains. En astrologie, c&apos;est le grand bénéfique, la planète de l&apos;expansion, de la chance, de la sagesse et de l&apos;abondance. Il gouverne le Sagittaire et, en astrologie traditionnelle, les Poissons également. Jupiter met environ douze ans à faire le tour du zodiaque, soit environ un an par signe, et chaque retour à sa place natale ouvre un nouveau cycle d&apos;expansion. Son jour est le jeudi et son métal l&apos;étain. Ceux qui naissent sous Jupiter cherchent du sens et aiment voir les choses en grand&#xa0;; en Sagittaire, cette énergie se tourne vers l&apos;extérieur, vers les voyages et les études, et en Poissons vers l&apos;intérieur, vers la foi. Ses défauts viennent de l&apos;excès&#xa0;: trop de nourriture, trop de projets et trop peu de sens de la mesure.</translation>
    </message>
    <message>
        <source>Mercury</source>
        <translation>Mercure</translation>
    </message>
    <message>
        <source>The Magician</source>
        <translation>Le Magicien</translation>
    </message>
    <message>
        <source>Knowledge, Power, Action, Individuality, Agent of Change, Skill, Unknown Abilities</source>
        <translation>Connaissance, Pouvoir, Action, Individualité, Agent du changement, Habileté, Talents insoupçonnés</translation>
    </message>
    <message>
        <source>Mercury is the smallest planet and the one closest to the Sun, and no planet circles the Sun faster: its year lasts only eighty-eight days. It is named after the messenger of the Roman gods, and in astrology it rules the mind, speech, writing, learning, trade and travel. Mercury rules two signs, Gemini and Virgo. Under Gemini this energy is lively and sociable; under Virgo it becomes careful, precise and practical. People ruled by Mercury are clever with their hands as well as with their words, and they tend to keep a notebook, a list or a plan close at hand. About three times a year Mercury seems to move backward through the sky; astrologers link these retrograde weeks with delays, mix-ups and broken machines, and advise checking the small print before signing anything. Its day is Wednesday, mercredi in French, and its metal is quicksilver, the liquid metal that also bears its name.</source>
        <translation>Mercure est la plus petite planète et la plus proche du Soleil, et aucune planète ne tourne plus vite autour de lui&#xa0;: son année ne dure que quatre-vingt-huit jours. Il porte le nom du messager des dieux romains et, en astrologie, il gouverne l&apos;intellect, la parole, l&apos;écriture, l&apos;apprentissage, le commerce et les voyages. Mercure gouverne deux signes, les Gémeaux et la Vierge. En Gémeaux, son énergie est vive et sociable&#xa0;; en Vierge, elle devient soigneuse, précise et pratique. Les personnes marquées par Mercure sont aussi habiles de leurs mains qu&apos;avec les mots, et elles gardent volontiers un carnet, une liste ou un plan à portée de main. Environ trois fois par an, Mercure semble reculer dans le ciel&#xa0;; les astrologues associent ces semaines de rétrogradation aux retards, aux malentendus et aux machines en panne, et conseillent de bien lire les petits caractères avant de signer quoi que ce soit. Son jour est le mercredi, qui lui doit son nom, et son métal le vif-argent, ce métal liquide qu&apos;on appelle aussi mercure.</translation>
    </message>
    <message>
        <source>Venus</source>
        <translation>Vénus</translation>
    </message>
    <message>
        <source>The Empress</source>
        <translation>L&apos;Impératrice</translation>
    </message>
    <message>
        <source>Venus is the brightest planet in the night sky and is named after the Roman goddess of love and beauty. Because it shines just before sunrise or just after sunset, it has long been called the morning star and the evening star. In astrology it is the planet of love, harmony, pleasure, art and the things we value. It rules two signs, Taurus and Libra: in Taurus it delights in the senses, in food, touch and the living earth, and in Libra in partnership, manners and the art of living well together. Its day is Friday, vendredi in French, its metal is copper, and it is exalted in Pisces, the sign of the fishes.</source>
        <translation>Vénus est la planète la plus brillante du ciel nocturne et porte le nom de la déesse romaine de l&apos;amour et de la beauté. Comme elle brille juste avant le lever ou juste après le coucher du soleil, on l&apos;appelle depuis longtemps l&apos;étoile du matin et l&apos;étoile du soir, ou l&apos;étoile du Berger. En astrologie, c&apos;est la planète de l&apos;amour, de l&apos;harmonie, du plaisir, de l&apos;art et de tout ce à quoi nous accordons de la valeur. Elle gouverne deux signes, le Taureau et la Balance&#xa0;: en Taureau, elle se délecte des sens, de la bonne chère, du toucher et de la terre vivante&#xa0;; en Balance, du partenariat, des bonnes manières et de l&apos;art de bien vivre ensemble. Son jour est le vendredi, le «&#xa0;jour de Vénus&#xa0;», son métal le cuivre, et elle est exaltée en Poissons, le signe des deux poissons.</translation>
    </message>
    <message>
        <source>The Moon</source>
        <translation>La Lune</translation>
    </message>
    <message>
        <source>The Moon is the Earth&apos;s only natural satellite and the closest of the heavenly bodies, and after the Sun it is the second great light of the sky. It has no light of its own but reflects that of the Sun, and its changing phases have always been linked with the tides, with fertility and with the rhythms of life. In astrology the Moon stands for the emotions, the instincts, memory, the home and the mother. It rules Cancer and is exalted in Taurus; its day is Monday, named after it, and its metal is silver. Those with a strong Moon need a settled base, familiar faces and regular habits, and they do their best work when they feel secure. Their lives tend to move in cycles, and many notice that their energy ebbs and flows with the lunar month. Its glyph is a crescent, the shape it shows after the new moon.<byte value="xd"/>
While the Sun shows who we want to be, the Moon shows what we need in order to feel safe and at peace. Its sign at birth reveals how a person reacts to the world, how they care for others and how they wish to be cared for in return. It crosses a sign in about sixty hours.</source>
        <translation>La Lune est l&apos;unique satellite naturel de la Terre et le plus proche des corps célestes&#xa0;; après le Soleil, elle est le second grand luminaire du ciel. Elle n&apos;a pas de lumière propre mais réfléchit celle du Soleil, et ses phases changeantes ont toujours été associées aux marées, à la fécondité et aux rythmes de la vie. En astrologie, la Lune représente les émotions, les instincts, la mémoire, le foyer et la mère. Elle gouverne le Cancer et elle est exaltée en Taureau&#xa0;; son jour est le lundi, qui lui doit son nom, et son métal l&apos;argent. Ceux dont la Lune est forte ont besoin d&apos;un ancrage stable, de visages familiers et d&apos;habitudes régulières, et ils donnent le meilleur d&apos;eux-mêmes quand ils se sentent en sécurité. Leur vie avance volontiers par cycles, et beaucoup remarquent que leur énergie monte et décline au fil du mois lunaire. Son glyphe est un croissant, la forme qu&apos;elle prend après la nouvelle lune.<byte value="xd"/>
Si le Soleil montre qui nous voulons être, la Lune montre ce dont nous avons besoin pour nous sentir en sécurité et en paix. Son signe à la naissance révèle comment une personne réagit au monde, comment elle prend soin des autres et comment elle souhaite qu&apos;on prenne soin d&apos;elle en retour. Elle traverse un signe en soixante heures environ.</translation>
    </message>
    <message>
        <source>You may be pioneers in your fields, the first to try what others only talk about. Ruled by Mars and born at the start of the zodiac, you carry a natural drive to begin things, and you greet new challenges with courage and an open heart. You are energetic, enthusiastic and quick to act, and your confidence is infectious, so people gladly follow where you lead. You are honest and direct; what you think is what you say, and others always know where they stand with you. You love competition and rarely quit before the finish line. Your optimism helps you recover quickly from setbacks, and you seldom hold a grudge for long. Generous and warm, you will stand up for a friend or a cause you believe in without a second thought.</source>
        <translation>Vous êtes sans doute un pionnier dans votre domaine, le premier à tenter ce dont les autres ne font que parler. Gouverné par Mars et né au commencement du zodiaque, vous portez en vous un élan naturel à entreprendre, et vous accueillez les nouveaux défis avec courage et ouverture. Énergique, enthousiaste et prompt à agir, vous avez une assurance communicative, et l&apos;on vous suit volontiers. Vous êtes honnête et direct&#xa0;: vous dites ce que vous pensez, et les autres savent toujours à quoi s&apos;en tenir avec vous. Vous aimez la compétition et abandonnez rarement avant la ligne d&apos;arrivée. Votre optimisme vous aide à rebondir vite après un revers, et vous gardez rarement rancune longtemps. Généreux et chaleureux, vous défendez sans hésiter un ami ou une cause en laquelle vous croyez.</translation>
    </message>
    <message>
        <source>You may be arrogant and domineering. Being so sure of your own way, you can brush aside the ideas of others and expect everyone to keep pace. Your patience is thin, and when things move too slowly you may lose interest or push ahead alone. You act first and think later, which leads to rash decisions and needless risks. Your temper flares quickly, and although it cools just as fast, words spoken in the heat of the moment can wound those around you. You may start many projects and leave others to finish them. Learning to listen, to wait and to share the credit would make you an even stronger leader.</source>
        <translation>Vous pouvez vous montrer arrogant et autoritaire. Si sûr de votre chemin, vous balayez parfois les idées des autres et attendez que chacun suive votre rythme. Vous manquez de patience, et quand les choses traînent, vous risquez de vous en désintéresser ou de foncer seul. Vous agissez d&apos;abord et réfléchissez ensuite, ce qui mène à des décisions irréfléchies et à des risques inutiles. Vous vous emportez vite, et même si votre colère retombe aussi vite, les mots lancés sous le coup de l&apos;émotion peuvent blesser votre entourage. Il vous arrive de lancer de nombreux projets et de laisser aux autres le soin de les terminer. Apprendre à écouter, à attendre et à partager les mérites ferait de vous un meneur plus fort encore.</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Mardi</translation>
    </message>
    <message>
        <source>Leo &amp;&amp; Sagittarius</source>
        <translation>Lion et Sagittaire</translation>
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
        <translation>Cardinal</translation>
    </message>
    <message>
        <source>You are patient and enduring in nature. Once you set yourself a goal, you work toward it steadily, and you are seldom discouraged by delays or obstacles. Ruled by Venus, you have a deep love of beauty, comfort and the good things of life: fine food, music, art and the quiet pleasures of nature. Your sign rules the throat, and many born under it have a clear voice for speech and song. You are reliable and practical, and friends and colleagues know that a promise from you will be kept. You are loyal and affectionate in love, and you offer your partner a calm and secure home. You handle money sensibly and build your wealth slowly and surely. Your steady manner has a soothing effect on others, and in a crisis you are the rock that everyone leans on.</source>
        <translation>Vous êtes d&apos;une nature patiente et endurante. Une fois votre objectif fixé, vous y travaillez avec constance, et les retards ou les obstacles vous découragent rarement. Gouverné par Vénus, vous aimez profondément la beauté, le confort et les bonnes choses de la vie&#xa0;: la bonne chère, la musique, l&apos;art et les plaisirs paisibles de la nature. Votre signe gouverne la gorge, et beaucoup de natifs du Taureau ont une belle voix, pour parler comme pour chanter. Fiable et pragmatique, vous êtes de ceux qui tiennent parole, et vos amis comme vos collègues le savent bien. En amour, vous êtes fidèle et affectueux, et vous offrez à votre partenaire un foyer calme et sûr. Vous gérez l&apos;argent avec bon sens et bâtissez votre patrimoine lentement mais sûrement. Votre calme a un effet apaisant sur les autres, et dans les moments de crise, vous êtes le roc sur lequel chacun s&apos;appuie.</translation>
    </message>
    <message>
        <source>You are very stubborn and inflexible. Once your mind is made up, no argument will move you, even when a change of course would serve you well. You dislike change and may cling to old habits long after they have stopped helping you. Your great love of comfort can slide into laziness or overindulgence, and your wish for security can make you possessive, both of your belongings and of the people you love.</source>
        <translation>Vous êtes très têtu et peu souple. Une fois votre décision prise, aucun argument ne vous fait changer d&apos;avis, même quand un changement de cap vous serait profitable. Vous vous méfiez de la nouveauté et pouvez rester attaché à de vieilles habitudes longtemps après qu&apos;elles ont cessé de vous servir. Votre grand amour du confort peut glisser vers la paresse ou les excès, et votre besoin de sécurité peut vous rendre possessif, envers vos biens comme envers ceux que vous aimez.</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Vendredi</translation>
    </message>
    <message>
        <source>Capricorn &amp;&amp; Virgo</source>
        <translation>Capricorne et Vierge</translation>
    </message>
    <message>
        <source>Sigmund Freud, Audrey Hepburn, Salvador Dalí, Johannes Brahms, Harper Lee</source>
        <translation>Sigmund Freud, Audrey Hepburn, Salvador Dalí, Johannes Brahms, Harper Lee</translation>
    </message>
    <message>
        <source>Emerald</source>
        <translation>Émeraude</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>Fixe</translation>
    </message>
    <message>
        <source>You are very adjusting in nature and settle easily into new places, jobs and circles of friends. Ruled by Mercury, you have a quick, lively mind and a hunger for information, and you are curious about almost everything. You are a gifted talker and a witty companion, able to chat with anyone from a child to a professor. You learn fast, think on your feet and can juggle several tasks at once without losing your good humor. Your versatility makes you feel at home in writing, teaching, trade and the media, and in any varied work. You are youthful in spirit at every age, and your playful charm wins you many friends. You see both sides of a question, which makes you open-minded and fair, and you love to share ideas and bring people together.</source>
        <translation>Vous avez une grande faculté d&apos;adaptation et vous trouvez facilement vos marques dans un nouveau lieu, un nouvel emploi ou un nouveau cercle d&apos;amis. Gouverné par Mercure, vous avez l&apos;esprit vif et alerte, une soif d&apos;informations, et vous êtes curieux de presque tout. Causeur doué et compagnon plein d&apos;esprit, vous pouvez bavarder avec n&apos;importe qui, d&apos;un enfant à un professeur. Vous apprenez vite, réfléchissez en un éclair et menez plusieurs tâches de front sans perdre votre bonne humeur. Polyvalent, vous êtes à l&apos;aise dans l&apos;écriture, l&apos;enseignement, le commerce et les médias, comme dans tout travail varié. Vous gardez un esprit jeune à tout âge, et votre charme espiègle vous vaut de nombreux amis. Vous voyez les deux faces d&apos;une question, ce qui vous rend ouvert et juste, et vous aimez partager des idées et rapprocher les gens.</translation>
    </message>
    <message>
        <source>You are inconsistent in your performance. You can throw yourself into a task with great energy one day and lose all interest in it the next, leaving many things half-finished. Your restless mind is easily bored, and you may flit from one plan, hobby or person to another. You can be nervous and high-strung, and your moods can change as quickly as the weather. At times you may be superficial, knowing a little about many things but not much about any one of them, and your quick tongue can slip into gossip or small untruths.</source>
        <translation>Vous êtes inconstant dans vos efforts. Un jour, vous vous lancez dans une tâche avec une grande énergie, le lendemain vous vous en désintéressez totalement, et bien des choses restent inachevées. Votre esprit agité s&apos;ennuie vite, et vous pouvez papillonner d&apos;un projet, d&apos;un passe-temps ou d&apos;une personne à l&apos;autre. Vous pouvez être nerveux et tendu, et votre humeur peut changer aussi vite que le temps. Il vous arrive d&apos;être superficiel, de savoir un peu de tout sans rien approfondir, et votre langue bien pendue peut glisser vers le commérage ou les petits mensonges.</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Jaune</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Mercredi</translation>
    </message>
    <message>
        <source>Aquarius &amp;&amp; Libra</source>
        <translation>Verseau et Balance</translation>
    </message>
    <message>
        <source>Marilyn Monroe, John F. Kennedy, Igor Stravinsky, Ralph Waldo Emerson, Frank Lloyd Wright</source>
        <translation>Marilyn Monroe, John F. Kennedy, Igor Stravinsky, Ralph Waldo Emerson, Frank Lloyd Wright</translation>
    </message>
    <message>
        <source>Agate</source>
        <translation>Agate</translation>
    </message>
    <message>
        <source>Mutable</source>
        <translation>Mutable</translation>
    </message>
    <message>
        <source>You are very sensitive in nature and feel the moods of those around you as if they were your own. Ruled by the Moon, you have a deep emotional life and a strong intuition that rarely lets you down. Home and family mean everything to you, and you work tirelessly to make your home a warm and safe refuge. You are caring, protective and nurturing, and friends in trouble know they can always turn to you for comfort and wise advice. Your memory is excellent, and you treasure the past, old friends, family stories and keepsakes. You are loyal and devoted in love, and once you give your heart you give it completely. Like the crab of your sign, you have real tenacity; once you take hold of what counts, you never let it go. You are also shrewd with money and careful to save up for the future. Your imagination is rich, and your kindness makes people feel understood.</source>
        <translation>Vous êtes d&apos;une nature très sensible et ressentez l&apos;humeur de votre entourage comme si c&apos;était la vôtre. Gouverné par la Lune, vous avez une vie émotionnelle profonde et une intuition puissante qui vous trompe rarement. Le foyer et la famille sont tout pour vous, et vous ne ménagez pas votre peine pour faire de votre maison un refuge chaleureux et sûr. Attentionné, protecteur et plein de sollicitude, vous êtes celui vers qui vos amis en difficulté savent pouvoir se tourner pour trouver réconfort et sages conseils. Vous avez une excellente mémoire et chérissez le passé, les vieux amis, les histoires de famille et les souvenirs. En amour, vous êtes fidèle et dévoué, et quand vous donnez votre cœur, vous le donnez tout entier. Comme le crabe de votre signe, vous êtes d&apos;une vraie ténacité&#xa0;: quand vous tenez à quelque chose, vous ne le lâchez plus. Vous êtes aussi avisé en matière d&apos;argent et prenez soin d&apos;épargner pour l&apos;avenir. Votre imagination est riche, et votre bonté donne aux autres le sentiment d&apos;être compris.</translation>
    </message>
    <message>
        <source>You are very moody, and your feelings rise and fall like the tides of the Moon that rules you. A small slight can hurt you deeply, and when you are hurt you tend to withdraw into your shell instead of saying what is wrong. You may be overly cautious and suspicious of new people, and you can hold on to old wounds for years. Your protective love can turn clingy or possessive, and you may smother those you care for. You sometimes use self-pity or sulking to get your way, and your constant worry about the future can keep you from taking chances that would help you grow.</source>
        <translation>Vous êtes très lunatique, et vos sentiments montent et descendent comme les marées de la Lune qui vous gouverne. Un petit affront peut vous blesser profondément, et quand vous êtes blessé, vous avez tendance à rentrer dans votre carapace au lieu de dire ce qui ne va pas. Vous pouvez vous montrer trop prudent et méfiant envers les nouvelles personnes, et garder de vieilles blessures pendant des années. Votre amour protecteur peut devenir envahissant ou possessif, au point d&apos;étouffer ceux qui vous sont chers. Il vous arrive de vous apitoyer sur votre sort ou de bouder pour obtenir ce que vous voulez, et votre inquiétude constante pour l&apos;avenir peut vous empêcher de saisir les occasions qui vous feraient grandir.</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Argent</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Lundi</translation>
    </message>
    <message>
        <source>Pisces &amp;&amp; Scorpio</source>
        <translation>Poissons et Scorpion</translation>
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
        <translation>Vous êtes un meneur né, doté d&apos;une personnalité magnétique. Gouverné par le Soleil, vous rayonnez partout où vous allez, et l&apos;on est attiré par votre chaleur, votre assurance et votre joie de vivre. Généreux à l&apos;excès, vous adorez offrir des cadeaux, partager votre réussite et faire en sorte que chacun se sente unique. Vous avez le sens du spectacle et un grand talent créatif, que ce soit sur scène, dans les arts ou dans la façon de diriger une affaire. Fier, digne et honorable, vous vous imposez des exigences élevées. Votre courage est bien réel&#xa0;: vous affrontez chaque difficulté de face et protégez les plus faibles. En amour comme en amitié, vous êtes loyal et généreux, et vous attendez la même loyauté en retour. Votre optimisme et votre enthousiasme remontent le moral de tout votre entourage, et vous avez un rare talent pour organiser les gens et les inciter à donner le meilleur d&apos;eux-mêmes. Vous croquez la vie à pleines dents, aimez le luxe et les célébrations, et savez rendre chaque occasion mémorable. Quand vous croyez en quelqu&apos;un, vous le soutenez sans réserve et l&apos;aidez à croire en lui à son tour.</translation>
    </message>
    <message>
        <source>You have a violent temper. When your pride is hurt or your authority questioned, you can roar like the lion that stands for your sign. You love praise and attention, and without them you may sulk or feel unappreciated. You can be vain and boastful, and your need to be at the center of things may leave too little room for others. You are sometimes bossy and overbearing and find it hard to admit you are wrong. Your love of luxury can lead you to spend far more than you earn, and your taste for show can make you pompous or snobbish. Flattery works far too well on you, and you may trust people who praise you over those who tell you the truth.</source>
        <translation>Vous avez un caractère explosif. Quand votre fierté est blessée ou votre autorité contestée, vous pouvez rugir comme le lion, emblème de votre signe. Vous aimez les éloges et l&apos;attention, et sans eux vous risquez de bouder ou de vous sentir mal aimé. Vous pouvez être vaniteux et vantard, et votre besoin d&apos;être au centre de tout laisse parfois trop peu de place aux autres. Vous êtes parfois autoritaire et dominateur, et vous avez du mal à reconnaître vos torts. Votre goût du luxe peut vous pousser à dépenser bien plus que vous ne gagnez, et votre penchant pour l&apos;apparat peut vous rendre pompeux ou snob. La flatterie a bien trop de prise sur vous, et vous risquez de faire confiance à ceux qui vous encensent plutôt qu&apos;à ceux qui vous disent la vérité.</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Or</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Dimanche</translation>
    </message>
    <message>
        <source>Aries &amp;&amp; Sagittarius</source>
        <translation>Bélier et Sagittaire</translation>
    </message>
    <message>
        <source>Napoleon Bonaparte, Barack Obama, Neil Armstrong, Coco Chanel, Carl Jung, Roger Federer</source>
        <translation>Napoléon Bonaparte, Barack Obama, Neil Armstrong, Coco Chanel, Carl Jung, Roger Federer</translation>
    </message>
    <message>
        <source>Ruby</source>
        <translation>Rubis</translation>
    </message>
    <message>
        <source>You are very modest by nature. You do not seek the limelight, yet your careful, steady work earns you quiet respect. Ruled by Mercury, you have a sharp, analytical mind and a keen eye for detail, and little escapes your notice. You are practical, hardworking and reliable, and you take pride in doing each job properly. You love to be useful and are happiest when helping others, often behind the scenes. You are tidy, well-organized and health-conscious, and your honest advice is always sensible and well-meant.</source>
        <translation>Vous êtes d&apos;une grande modestie. Vous ne cherchez pas les feux de la rampe, mais votre travail soigneux et régulier vous vaut un respect discret. Gouverné par Mercure, vous avez un esprit fin et analytique et un sens aigu du détail&#xa0;: peu de choses vous échappent. Pratique, travailleur et fiable, vous mettez un point d&apos;honneur à faire chaque tâche comme il se doit. Vous aimez être utile, et c&apos;est en aidant les autres, souvent en coulisses, que vous êtes le plus heureux. Ordonné, bien organisé et soucieux de votre santé, vous donnez des conseils honnêtes, toujours sensés et bien intentionnés.</translation>
    </message>
    <message>
        <source>Your need for neatness and order can turn into fussiness, and you may be hard to live or work with. You are highly critical, of others and above all of yourself, and you spot flaws in anything. You worry a good deal, especially about your health, and you may struggle to relax. Your perfectionism can make you slow to finish tasks.</source>
        <translation>Votre besoin d&apos;ordre et de propreté peut tourner à la maniaquerie, et il n&apos;est pas toujours facile de vivre ou de travailler avec vous. Vous êtes très critique, envers les autres et surtout envers vous-même, et vous repérez des défauts en toute chose. Vous vous faites beaucoup de souci, en particulier pour votre santé, et vous avez parfois du mal à vous détendre. Votre perfectionnisme peut vous rendre lent à terminer vos tâches.</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Capricorn &amp;&amp; Taurus</source>
        <translation>Capricorne et Taureau</translation>
    </message>
    <message>
        <source>Mother Teresa, Michael Jackson, Agatha Christie, Ingrid Bergman, Leo Tolstoy</source>
        <translation>Mère Teresa, Michael Jackson, Agatha Christie, Ingrid Bergman, Léon Tolstoï</translation>
    </message>
    <message>
        <source>Sapphire</source>
        <translation>Saphir</translation>
    </message>
    <message>
        <source>You are highly diplomatic individuals. You have a gift for seeing every side of an argument, and you can calm a quarrel with a few well-chosen words. Ruled by Venus, you love harmony, beauty and elegance, and you have highly refined taste in art, music and dress. You are charming, gracious and easy to get along with, and you make friends wherever you go. A strong sense of justice guides you, and you cannot bear to see anyone treated unfairly. You are at your best in partnership, and you give much thought and care to your relationships. You are romantic and affectionate, and you know how to make the people you love feel cherished. Your sociable nature and good manners make you a welcome guest and a fine host.</source>
        <translation>Vous êtes un fin diplomate. Vous avez le don de voir chaque facette d&apos;un débat, et quelques mots bien choisis vous suffisent pour apaiser une querelle. Gouverné par Vénus, vous aimez l&apos;harmonie, la beauté et l&apos;élégance, et vous avez un goût très raffiné en matière d&apos;art, de musique et d&apos;habillement. Charmant, gracieux et facile à vivre, vous vous faites des amis partout où vous allez. Un sens aigu de la justice vous guide, et vous ne supportez pas de voir quelqu&apos;un traité injustement. Vous donnez le meilleur de vous-même à deux, et vous consacrez beaucoup de réflexion et de soin à vos relations. Romantique et affectueux, vous savez faire sentir aux êtres que vous aimez combien ils vous sont chers. Votre sociabilité et vos bonnes manières font de vous un invité apprécié et un hôte parfait.</translation>
    </message>
    <message>
        <source>You cannot take make decisions easily, because you weigh every option so carefully that the moment to act may pass you by. You dislike conflict so much that you may agree to things you do not really want, just to keep the peace. You can be easily swayed by others and may depend far too much on their approval. At times you can be vain, lazy or too fond of pleasure.</source>
        <translation>Vous avez du mal à prendre des décisions, car vous pesez chaque option avec tant de soin que le moment d&apos;agir peut vous échapper. Vous détestez tant les conflits que vous acceptez parfois des choses que vous ne voulez pas vraiment, simplement pour préserver la paix. Vous vous laissez facilement influencer et pouvez dépendre beaucoup trop de l&apos;approbation des autres. Il vous arrive d&apos;être vaniteux, paresseux ou trop épris de plaisirs.</translation>
    </message>
    <message>
        <source>Aquarius and Gemini</source>
        <translation>Verseau et Gémeaux</translation>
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
        <translation>Vous êtes une personne intense, à la volonté de fer, qui ne fait rien à moitié. Quand vous vous engagez pour un but, une personne ou une cause, vous vous y consacrez avec une détermination et une endurance remarquables. Vous avez un esprit pénétrant et une intuition aiguë, et vous savez percer les faux-semblants et mettre au jour les vérités cachées. Plein de ressources et courageux, vous avez une rare capacité à reconstruire votre vie après une perte. Vous êtes d&apos;une loyauté profonde, et ceux que vous aimez peuvent compter sur votre protection farouche. Vous ressentez les choses au plus profond de vous, et votre passion donne du relief à vos amitiés comme à vos amours. Vous savez garder un secret et faites un confident sûr. Votre présence magnétique et votre force tranquille attirent les autres, et c&apos;est dans la tempête que vous donnez le meilleur de vous-même.</translation>
    </message>
    <message>
        <source>Your bluntness may hurt a lot of people. You say exactly what you think, and you can be cutting when annoyed. You are secretive and find it hard to trust, so you may keep even close friends at arm&apos;s length. Jealousy and possessiveness can creep into your relationships, and you may demand a loyalty you do not always show. When wronged, you find it very hard to forgive, and you may brood over a hurt or seek revenge. Your need for control can make you manipulative, and your moods can be dark and intense.</source>
        <translation>Votre franchise brutale peut blesser bien des gens. Vous dites exactement ce que vous pensez, et vous pouvez être cinglant quand on vous agace. Secret, vous avez du mal à faire confiance, si bien que vous tenez parfois même vos amis proches à distance. La jalousie et la possessivité peuvent s&apos;insinuer dans vos relations, et vous exigez parfois une loyauté que vous ne montrez pas toujours. Quand on vous a fait du tort, vous avez beaucoup de mal à pardonner, et vous pouvez ruminer une blessure ou chercher à vous venger. Votre besoin de contrôle peut vous rendre manipulateur, et vos humeurs peuvent être sombres et intenses.</translation>
    </message>
    <message>
        <source>Burgundy and Black</source>
        <translation>Bordeaux et noir</translation>
    </message>
    <message>
        <source>Cancer &amp;&amp; Pisces</source>
        <translation>Cancer et Poissons</translation>
    </message>
    <message>
        <source>Marie Curie, Pablo Picasso, Bill Gates, Claude Monet, Robert Louis Stevenson</source>
        <translation>Marie Curie, Pablo Picasso, Bill Gates, Claude Monet, Robert Louis Stevenson</translation>
    </message>
    <message>
        <source>Topaz</source>
        <translation>Topaze</translation>
    </message>
    <message>
        <source>You are a happy go lucky lot, cheerful and optimistic, and you seem to find good fortune wherever you go. Ruled by generous Jupiter, you have a big heart and a giving spirit. You love freedom, travel and adventure, and you are always eager to see new places, meet new people and try new things. Your mind is broad and curious, and you are drawn to philosophy, religion, higher learning and the big questions of life. You are honest and straightforward, and you value truth above comfort. Your sense of humor is lively, and your enthusiasm is catching, so you are good company at any gathering. You are open-minded and tolerant of other cultures and beliefs. You are a natural teacher, and you enjoy passing on what you have picked up on your travels. Even when things go wrong, your faith that tomorrow will be better helps you to bounce back quickly and go on with a smile.</source>
        <translation>Vous êtes d&apos;un naturel insouciant, joyeux et optimiste, et la chance semble vous sourire partout où vous allez. Gouverné par le généreux Jupiter, vous avez un grand cœur et l&apos;esprit de partage. Vous aimez la liberté, les voyages et l&apos;aventure, et vous êtes toujours impatient de découvrir de nouveaux lieux, de rencontrer de nouvelles personnes et d&apos;essayer de nouvelles choses. Votre esprit est large et curieux, et vous êtes attiré par la philosophie, la religion, les études supérieures et les grandes questions de l&apos;existence. Honnête et direct, vous placez la vérité au-dessus du confort. Votre humour est vif et votre enthousiasme contagieux, si bien que vous êtes de bonne compagnie dans toute réunion. Ouvert d&apos;esprit, vous êtes tolérant envers les autres cultures et croyances. Pédagogue né, vous aimez transmettre ce que vous avez appris au fil de vos voyages. Même quand les choses tournent mal, votre foi en des lendemains meilleurs vous aide à rebondir vite et à repartir le sourire aux lèvres.</translation>
    </message>
    <message>
        <source>You may be too outspoken, saying exactly what you think without pausing to consider how your words might land. Your restlessness makes it hard for you to settle down or to commit, and you may dislike routine and responsibility. You can be careless with money and details, and you too often promise more than you can deliver. At times you may seem preachy, tactless or impatient.</source>
        <translation>Vous êtes parfois trop franc, disant exactement ce que vous pensez sans prendre le temps de mesurer l&apos;effet de vos paroles. Votre besoin de bouger vous empêche de vous poser ou de vous engager, et vous n&apos;aimez guère la routine ni les responsabilités. Vous pouvez être négligent avec l&apos;argent et les détails, et vous promettez trop souvent plus que vous ne pouvez tenir. Vous pouvez parfois sembler moralisateur, maladroit ou impatient.</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Pourpre</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Jeudi</translation>
    </message>
    <message>
        <source>Aries &amp;&amp; Leo</source>
        <translation>Bélier et Lion</translation>
    </message>
    <message>
        <source>Winston Churchill, Walt Disney, Mark Twain, Jane Austen, Frank Sinatra, Emily Dickinson, Steven Spielberg</source>
        <translation>Winston Churchill, Walt Disney, Mark Twain, Jane Austen, Frank Sinatra, Emily Dickinson, Steven Spielberg</translation>
    </message>
    <message>
        <source>Turquoise</source>
        <translation>Turquoise</translation>
    </message>
    <message>
        <source>You are people with a traditional frame of mind. You respect experience, order and the lessons of the past, and you build your life on solid foundations. Ruled by Saturn, you are serious, disciplined and ambitious, and you climb toward your goals one patient step at a time. You are practical and responsible, and you are often the one who takes charge when others lose their heads. You have great powers of endurance and self-control, and hard work does not scare you. You are careful with money and plan wisely for the years ahead. Your dry, quiet sense of humor surprises those who think you stern. You are loyal, dependable and true to your word, and whatever you build, at work or at home, is made to last for many generations.</source>
        <translation>Vous avez un esprit traditionnel. Vous respectez l&apos;expérience, l&apos;ordre et les leçons du passé, et vous bâtissez votre vie sur des bases solides. Gouverné par Saturne, vous êtes sérieux, discipliné et ambitieux, et vous avancez vers vos objectifs pas à pas, avec patience. Pratique et responsable, vous êtes souvent celui qui prend les choses en main quand les autres perdent la tête. Vous avez une grande endurance et une forte maîtrise de vous-même, et le travail acharné ne vous fait pas peur. Prudent avec l&apos;argent, vous planifiez sagement les années à venir. Votre humour pince-sans-rire surprend ceux qui vous croient austère. Loyal, digne de confiance et fidèle à votre parole, vous bâtissez, au travail comme à la maison, des choses faites pour durer des générations.</translation>
    </message>
    <message>
        <source>You are very rigid in nature and slow to accept new ideas or methods that have not been tested. You can be pessimistic, expecting the worst and finding it hard to enjoy success once it arrives. Your ambition may become so strong that work crowds out friendship, love and rest. You can be cold, reserved and hard to get close to, and you may hide your feelings behind a stern face. At times you are too concerned with status and appearances, and you may judge others by their position rather than their nature. You can also be stingy and unforgiving.</source>
        <translation>Vous êtes d&apos;une nature très rigide et vous acceptez difficilement les idées ou les méthodes qui n&apos;ont pas fait leurs preuves. Vous pouvez être pessimiste, vous attendre au pire et avoir du mal à savourer la réussite une fois qu&apos;elle est là. Votre ambition peut devenir si forte que le travail empiète sur l&apos;amitié, l&apos;amour et le repos. Vous pouvez paraître froid, réservé et difficile à approcher, et il vous arrive de cacher vos sentiments derrière un air sévère. Vous attachez parfois trop d&apos;importance au statut et aux apparences, et vous pouvez juger les autres sur leur position plutôt que sur leur nature. Vous pouvez aussi être avare et rancunier.</translation>
    </message>
    <message>
        <source>Brown</source>
        <translation>Marron</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Samedi</translation>
    </message>
    <message>
        <source>Taurus &amp;&amp; Virgo</source>
        <translation>Taureau et Vierge</translation>
    </message>
    <message>
        <source>Isaac Newton, Martin Luther King Jr., Elvis Presley, Muhammad Ali, Louis Pasteur, Stephen Hawking, David Bowie</source>
        <translation>Isaac Newton, Martin Luther King, Elvis Presley, Mohamed Ali, Louis Pasteur, Stephen Hawking, David Bowie</translation>
    </message>
    <message>
        <source>Garnet</source>
        <translation>Grenat</translation>
    </message>
    <message>
        <source>You are magnetic in nature, and your originality and warmth attract people from every walk of life. You are independent and inventive, and you think for yourself instead of following the crowd. Ruled by Saturn, you combine bold, forward-looking ideas with the patience to work them out. You are humanitarian at heart and care deeply about fairness, freedom and the good of society. You are friendly, open-minded and tolerant, and you accept people exactly as they are. Your mind is logical and progressive, and you are often ahead of your time in science, technology, the arts or social causes. You are loyal to your ideals and to your friends, and you value honesty. Your unusual point of view helps others to see old problems in a completely new light.</source>
        <translation>Vous avez une nature magnétique, et votre originalité et votre chaleur attirent des gens de tous horizons. Indépendant et inventif, vous pensez par vous-même au lieu de suivre la foule. Gouverné par Saturne, vous alliez des idées audacieuses et tournées vers l&apos;avenir à la patience de les mener à bien. Humaniste dans l&apos;âme, vous tenez profondément à l&apos;équité, à la liberté et au bien de la société. Amical, ouvert d&apos;esprit et tolérant, vous acceptez les gens exactement tels qu&apos;ils sont. Votre esprit est logique et progressiste, et vous êtes souvent en avance sur votre temps, que ce soit dans les sciences, la technologie, les arts ou les causes sociales. Vous êtes fidèle à vos idéaux comme à vos amis, et vous tenez à l&apos;honnêteté. Votre regard original aide les autres à voir de vieux problèmes sous un jour entièrement nouveau.</translation>
    </message>
    <message>
        <source>You do not make friends very easily, at least not truly close ones. Though you get along well with many people, you keep most of them at a polite distance and rarely let anyone see your deepest feelings. You can seem cool, detached and aloof, more interested in humanity as a whole than in the person in front of you. You are fiercely independent and may resist advice, rules and authority simply on principle. Your opinions can become fixed, and you may be stubborn and contrary when challenged. At times you are unpredictable and eccentric to the point of being hard to follow. You may also love an idea more than the practical work of making it happen.</source>
        <translation>Vous ne vous faites pas facilement des amis, du moins pas des amis vraiment proches. Même si vous vous entendez bien avec beaucoup de monde, vous gardez la plupart des gens à une distance polie et laissez rarement voir vos sentiments les plus profonds. Vous pouvez paraître froid, détaché et distant, plus intéressé par l&apos;humanité tout entière que par la personne qui se trouve devant vous. Farouchement indépendant, vous pouvez résister aux conseils, aux règles et à l&apos;autorité par simple principe. Vos opinions peuvent se figer, et vous pouvez vous montrer têtu et contrariant quand on vous contredit. Vous êtes parfois imprévisible et excentrique au point d&apos;en devenir difficile à suivre. Il se peut aussi que vous aimiez une idée plus que le travail concret qui la fait aboutir.</translation>
    </message>
    <message>
        <source>Violet</source>
        <translation>Violet</translation>
    </message>
    <message>
        <source>Wolfgang Amadeus Mozart, Abraham Lincoln, Charles Darwin, Charles Dickens, Bob Marley</source>
        <translation>Wolfgang Amadeus Mozart, Abraham Lincoln, Charles Darwin, Charles Dickens, Bob Marley</translation>
    </message>
    <message>
        <source>Amethyst</source>
        <translation>Améthyste</translation>
    </message>
    <message>
        <source>You are very adjusting, friendly and good- natured people. You flow easily around obstacles, like the water that is your element, and you fit in with any group. You are deeply compassionate and feel the pain of others as if it were your own, so you are always ready to help anyone in need. Ruled by Jupiter, you are generous and kind, giving without expecting anything in return. You have a rich imagination and a strong artistic gift, and music, poetry and dance come naturally to you. You are quick to forgive, and you can see the good in those others have given up on. You are gentle, romantic and selfless in love, and your spiritual outlook brings comfort to those around you.</source>
        <translation>Souple, amical et d&apos;un bon naturel, vous vous adaptez à tout. Vous contournez aisément les obstacles, comme l&apos;eau, votre élément, et vous trouvez votre place dans n&apos;importe quel groupe. Profondément compatissant, vous ressentez la douleur des autres comme si c&apos;était la vôtre, et vous êtes toujours prêt à aider qui en a besoin. Gouverné par Jupiter, vous êtes généreux et bon, et vous donnez sans rien attendre en retour. Vous avez une imagination riche et un vrai talent artistique, et la musique, la poésie et la danse vous viennent naturellement. Vous pardonnez vite, et vous savez voir le meilleur chez ceux dont les autres se sont détournés. En amour, vous êtes doux, romantique et désintéressé, et votre regard spirituel apporte du réconfort à votre entourage.</translation>
    </message>
    <message>
        <source>You want people to sympathize with your troubles, and you may slip into the role of the victim whenever life gets hard. You are easily hurt and easily led, and your trusting nature can be used by others. You tend to escape from harsh reality into daydreams, and you may put off difficult decisions. You can be vague, disorganized and impractical, and your moods may swing between hope and gloom without any warning.</source>
        <translation>Vous aimez qu&apos;on compatisse à vos malheurs, et vous risquez de vous glisser dans le rôle de la victime dès que la vie devient difficile. Vous êtes facilement blessé et facilement influencé, et votre nature confiante peut être exploitée par les autres. Vous avez tendance à fuir la dure réalité dans la rêverie, et vous pouvez repousser les décisions difficiles. Vous pouvez être flou, désorganisé et peu pratique, et votre humeur peut osciller entre espoir et abattement sans prévenir.</translation>
    </message>
    <message>
        <source>Sea green</source>
        <translation>Vert d&apos;eau</translation>
    </message>
    <message>
        <source>Albert Einstein, Michelangelo, Alexander Graham Bell, Ruth Bader Ginsburg, Elizabeth Taylor</source>
        <translation>Albert Einstein, Michel-Ange, Alexander Graham Bell, Ruth Bader Ginsburg, Elizabeth Taylor</translation>
    </message>
    <message>
        <source>Aquamarine</source>
        <translation>Aigue-marine</translation>
    </message>
    <message>
        <source>Justice upright is tied to the Hebrew letter Lamed (Ox Goad), the staff that keeps the ox on its straight furrow, and it holds up the scales of balance in your life. Like the figure on the card, with scales in one hand and a sword in the other, you join clear judgment to a resolute will. You weigh every decision with care, looking at the facts before you act. This card reminds you that cause and effect rule all things, and that what you give out will sooner or later return to you. Your aspirations are best reached through honesty and integrity. You value truth and the law, and you expect others to keep their word as you keep yours. Contracts, lawsuits and fair settlements are favored under this card.</source>
        <translation>La Justice à l&apos;endroit est liée à la lettre hébraïque Lamed (l&apos;aiguillon), le bâton qui maintient le bœuf dans son sillon, et elle tient la balance qui équilibre votre vie. Comme la figure de la carte, la balance dans une main et l&apos;épée dans l&apos;autre, vous alliez un jugement clair à une volonté résolue. Vous pesez chaque décision avec soin et examinez les faits avant d&apos;agir. Cette carte vous rappelle que la loi de cause à effet gouverne toute chose et que ce que vous donnez vous reviendra tôt ou tard. C&apos;est par l&apos;honnêteté et l&apos;intégrité que vous réaliserez le mieux vos aspirations. Vous tenez à la vérité et à la loi, et vous attendez des autres qu&apos;ils tiennent parole comme vous tenez la vôtre. Contrats, procès et accords équitables sont favorisés par cette carte.</translation>
    </message>
    <message>
        <source>Temperance upright rests on the Hebrew letter Samekh (Prop hand), the support that holds things steady, and it shows an angel pouring water between two cups. You seek balance in all things and know how to blend opposing forces into something whole. Flexibility and patience are your strengths, and you rarely swing to extremes. This card warns you to guard against addiction and excess, for moderation is the key to your well-being. You value equality and fairness in your dealings with others. Conservation of your energy and resources helps you thrive in the long run. The path winds from the pool toward a crown of light, and so the middle way leads somewhere worth reaching.</source>
        <translation>La Tempérance à l&apos;endroit repose sur la lettre hébraïque Samekh (l&apos;appui), le soutien qui maintient les choses en place, et elle montre un ange versant de l&apos;eau d&apos;une coupe dans l&apos;autre. Vous cherchez l&apos;équilibre en toute chose et savez fondre des forces opposées en un tout harmonieux. La souplesse et la patience sont vos atouts, et vous passez rarement d&apos;un extrême à l&apos;autre. Cette carte vous met en garde contre la dépendance et les excès, car la modération est la clé de votre bien-être. Vous tenez à l&apos;égalité et à l&apos;équité dans vos rapports avec les autres. Ménager votre énergie et vos ressources vous aide à vous épanouir sur la durée. Le chemin serpente du bassin vers une couronne de lumière&#xa0;: la voie du milieu mène à un but qui vaut la peine d&apos;être atteint.</translation>
    </message>
    <message>
        <source>The Queen of Swords upright sits high among the clouds with her sword held straight, and she reflects a mature and experienced person with a sharp and perceptive mind. You are bold and witty, and you see through pretense easily. Your intellect is your greatest strength, and you use it to cut through confusion and find the truth. You have known sorrow, and it has made you wise, not bitter. Yet you must beware of intellectual manipulations, both your own and those of others, and of the mental chaos that comes from thinking too much. Her raised hand welcomes everyone who speaks plainly to her.</source>
        <translation>La Reine d&apos;Épées à l&apos;endroit trône dans les hauteurs, parmi les nuages, l&apos;épée dressée, et elle reflète une personne mûre et expérimentée, à l&apos;esprit vif et perspicace. Vous êtes audacieux et plein d&apos;esprit, et vous percez aisément les faux-semblants. Votre intelligence est votre plus grande force, et vous vous en servez pour trancher dans la confusion et trouver la vérité. Vous avez connu le chagrin, et il vous a rendu sage, non amer. Prenez garde pourtant aux manipulations intellectuelles, les vôtres comme celles des autres, et au chaos mental qui naît d&apos;un excès de réflexion. Sa main levée accueille tous ceux qui lui parlent franchement.</translation>
    </message>
    <message>
        <source>The Knight of Wands upright sits boldly on a rearing horse, and he stands for the passionate and adventurous spirit in you, always eager for the next challenge. Your energy seems endless, and you rush toward new horizons with great enthusiasm. You may be impulsive, restless or hot-tempered, and you find it hard to wait. Yet your flexible intuition helps you adapt quickly when plans change. You inspire others with your courage and your love of action. When you learn to channel your fire wisely, you can achieve remarkable things in a short time.</source>
        <translation>Le Cavalier de Bâtons à l&apos;endroit se tient hardiment en selle sur un cheval cabré, et il incarne l&apos;esprit passionné et aventureux qui est en vous, toujours avide du prochain défi. Votre énergie semble inépuisable, et vous vous élancez vers de nouveaux horizons avec un grand enthousiasme. Vous pouvez être impulsif, agité ou soupe au lait, et l&apos;attente vous pèse. Mais la souplesse de votre intuition vous aide à vous adapter vite quand les plans changent. Vous inspirez les autres par votre courage et votre goût de l&apos;action. Quand vous apprenez à canaliser votre feu avec sagesse, vous pouvez accomplir des choses remarquables en peu de temps.</translation>
    </message>
    <message>
        <source>The Queen of Pentacles upright sits in a flowering garden with a gold coin in her lap, and she speaks of a mature, practical and good-hearted nature like yours. You value material security, and you work hard to build a safe and welcoming home. You are resourceful and can make much from little. Others see you as reliable and trustworthy, someone to count on in times of need. You balance work and family with grace, and you enjoy the simple pleasures of nature and good food shared with friends. Your care is practical, seldom sentimental. Nurture yourself as well as others, and your life becomes abundant.</source>
        <translation>La Reine de Deniers à l&apos;endroit est assise dans un jardin en fleurs, une pièce d&apos;or posée sur ses genoux, et elle parle d&apos;une nature mûre, pratique et généreuse comme la vôtre. Vous tenez à la sécurité matérielle, et vous travaillez dur pour bâtir un foyer sûr et accueillant. Débrouillard, vous savez faire beaucoup avec peu. Les autres vous voient fiable et digne de confiance, quelqu&apos;un sur qui compter dans les moments difficiles. Vous conciliez avec grâce travail et famille, et vous appréciez les plaisirs simples de la nature et d&apos;un bon repas partagé entre amis. Votre sollicitude est concrète, rarement sentimentale. Prenez soin de vous autant que des autres, et votre vie deviendra abondante.</translation>
    </message>
    <message>
        <source>Saturn is the sixth planet from the Sun and the most distant of the classical planets that the ancients knew of, and so in traditional astrology it marks the outer boundary of the known world. It takes about twenty-nine and a half years to travel once through the zodiac, and its slow, steady course has made it the planet of time, duty, discipline and limits. Saturn rules Capricorn and, in traditional astrology, Aquarius as well. People ruled by Saturn take the long view: they accept that good things take time, and they do not expect anything to be given to them for free. They often mature early and grow more relaxed with age, and the success they reach late in life is solid and lasting. When Saturn returns to the place it held at birth, around the ages of twenty-nine and fifty-eight, life often calls for a reckoning and a new level of maturity. Saturn teaches through hardship and delay, but it rewards those who persevere.</source>
        <translation>Saturne est la sixième planète à partir du Soleil et la plus lointaine des planètes classiques que connaissaient les Anciens&#xa0;: en astrologie traditionnelle, il marque donc la frontière extérieure du monde connu. Il met environ vingt-neuf ans et demi à parcourir le zodiaque, et sa course lente et régulière en a fait la planète du temps, du devoir, de la discipline et des limites. Saturne gouverne le Capricorne et, en astrologie traditionnelle, le Verseau également. Les personnes marquées par Saturne voient loin&#xa0;: elles acceptent que les bonnes choses prennent du temps et n&apos;attendent pas qu&apos;on leur fasse de cadeaux. Elles mûrissent souvent tôt et se détendent avec l&apos;âge, et la réussite qu&apos;elles atteignent tard dans la vie est solide et durable. Quand Saturne revient à la place qu&apos;il occupait à la naissance, vers vingt-neuf et cinquante-huit ans, la vie appelle souvent à faire le point et à franchir un nouveau palier de maturité. Saturne enseigne par l&apos;épreuve et l&apos;attente, mais il récompense ceux qui persévèrent.</translation>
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
        <translation>1er %1 %3</translation>
    </message>
    <message>
        <source>January</source>
        <extracomment>A month&apos;s name as it stands in a date of birth, after the day (in the genitive where your language declines it there).</extracomment>
        <translation>janvier</translation>
    </message>
    <message>
        <source>February</source>
        <translation>février</translation>
    </message>
    <message>
        <source>March</source>
        <translation>mars</translation>
    </message>
    <message>
        <source>April</source>
        <translation>avril</translation>
    </message>
    <message>
        <source>May</source>
        <translation>mai</translation>
    </message>
    <message>
        <source>June</source>
        <translation>juin</translation>
    </message>
    <message>
        <source>July</source>
        <translation>juillet</translation>
    </message>
    <message>
        <source>August</source>
        <translation>août</translation>
    </message>
    <message>
        <source>September</source>
        <translation>septembre</translation>
    </message>
    <message>
        <source>October</source>
        <translation>octobre</translation>
    </message>
    <message>
        <source>November</source>
        <translation>novembre</translation>
    </message>
    <message>
        <source>December</source>
        <translation>décembre</translation>
    </message>
</context>
</TS>
