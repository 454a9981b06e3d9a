<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>CardPage</name>
    <message>
        <source>Keywords</source>
        <translation>Ключевые слова</translation>
    </message>
    <message>
        <source>&lt;&lt; Back</source>
        <translation>&lt;&lt; Назад</translation>
    </message>
    <message>
        <source>Next &gt;&gt;</source>
        <translation>Вперёд &gt;&gt;</translation>
    </message>
    <message>
        <source>You have reached the last card</source>
        <translation>Это последняя карта</translation>
    </message>
    <message>
        <source>You are at the first card</source>
        <translation>Это первая карта</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Shows this help and ends.</source>
        <translation>Показывает эту справку и завершает работу.</translation>
    </message>
    <message>
        <source>Shows the version and ends.</source>
        <translation>Показывает версию программы и завершает работу.</translation>
    </message>
    <message>
        <source>Gives an astrology-and-tarot character reading from a date of birth.
A reading file given as FILE opens as &quot;Open Previously Saved Reading&quot; opens it.
Qt&apos;s own options, such as -platform and -style, are understood as well.</source>
        <translation>Составляет по дате рождения толкование характера на основе астрологии и Таро.
Файл толкования, указанный как FILE, открывается так же, как по команде «Открыть сохранённое толкование».
Поддерживаются и собственные параметры Qt, например -platform и -style.</translation>
    </message>
    <message>
        <source>A saved reading (%1) to open.</source>
        <extracomment>%1 is the reading files&apos; suffix, &quot;.atr&quot;.</extracomment>
        <translation>Сохранённое толкование (%1), которое нужно открыть.</translation>
    </message>
    <message>
        <source>Only one reading file can be opened at a time.</source>
        <translation>Одновременно можно открыть только один файл толкования.</translation>
    </message>
    <message>
        <source>Speaks the language CODE for this run: %1.</source>
        <extracomment>%1 lists the codes, &quot;en, es, pt_BR, de, fr&quot;. CODE stays as it is.</extracomment>
        <translation>Использует язык CODE на время этого запуска: %1.</translation>
    </message>
    <message>
        <source>Unknown language &quot;%1&quot;: choose one of %2.</source>
        <extracomment>%1 is the code given, %2 the codes Quillora knows.</extracomment>
        <translation>Неизвестный язык «%1». Выберите один из кодов: %2.</translation>
    </message>
</context>
<context>
    <name>ElementSuitPage</name>
    <message>
        <source>Keywords: </source>
        <translation>Ключевые слова: </translation>
    </message>
    <message>
        <source>Direction: </source>
        <translation>Сторона света: </translation>
    </message>
    <message>
        <source>Season: </source>
        <translation>Время года: </translation>
    </message>
</context>
<context>
    <name>Lettering</name>
    <message>
        <source>The Emperor</source>
        <extracomment>The title on a tarot card&apos;s picture, as the card is printed in your language&apos;s common decks.</extracomment>
        <translation>Император</translation>
    </message>
    <message>
        <source>The Hierophant</source>
        <translation>Иерофант</translation>
    </message>
    <message>
        <source>The Lovers</source>
        <translation>Влюблённые</translation>
    </message>
    <message>
        <source>The Chariot</source>
        <translation>Колесница</translation>
    </message>
    <message>
        <source>The Moon</source>
        <translation>Луна</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Сила</translation>
    </message>
    <message>
        <source>The Sun</source>
        <translation>Солнце</translation>
    </message>
    <message>
        <source>The Hermit</source>
        <translation>Отшельник</translation>
    </message>
    <message>
        <source>Justice</source>
        <translation>Справедливость</translation>
    </message>
    <message>
        <source>The Empress</source>
        <translation>Императрица</translation>
    </message>
    <message>
        <source>Death</source>
        <translation>Смерть</translation>
    </message>
    <message>
        <source>Temperance</source>
        <translation>Умеренность</translation>
    </message>
    <message>
        <source>The Devil</source>
        <translation>Дьявол</translation>
    </message>
    <message>
        <source>The Star</source>
        <translation>Звезда</translation>
    </message>
    <message>
        <source>The High Priestess</source>
        <translation>Верховная Жрица</translation>
    </message>
    <message>
        <source>The Hanged Man</source>
        <translation>Повешенный</translation>
    </message>
    <message>
        <source>The World</source>
        <translation>Мир</translation>
    </message>
    <message>
        <source>The Tower</source>
        <translation>Башня</translation>
    </message>
    <message>
        <source>Wheel of Fortune</source>
        <translation>Колесо Фортуны</translation>
    </message>
    <message>
        <source>The Magician</source>
        <translation>Маг</translation>
    </message>
    <message>
        <source>King of
Wands</source>
        <extracomment>A court card&apos;s title on its picture, in two lines: the first drawn small, the second large. Break it where your language reads best.</extracomment>
        <translation>Король
Жезлов</translation>
    </message>
    <message>
        <source>Wands</source>
        <extracomment>A suit&apos;s name in the header of its court cards and aces, drawn in capitals.</extracomment>
        <translation>Жезлы</translation>
    </message>
    <message>
        <source>King of
Pentacles</source>
        <translation>Король
Пентаклей</translation>
    </message>
    <message>
        <source>Pentacles</source>
        <translation>Пентакли</translation>
    </message>
    <message>
        <source>Knight of
Swords</source>
        <translation>Рыцарь
Мечей</translation>
    </message>
    <message>
        <source>Swords</source>
        <translation>Мечи</translation>
    </message>
    <message>
        <source>Queen of
Cups</source>
        <translation>Королева
Кубков</translation>
    </message>
    <message>
        <source>Cups</source>
        <translation>Кубки</translation>
    </message>
    <message>
        <source>Queen of
Wands</source>
        <translation>Королева
Жезлов</translation>
    </message>
    <message>
        <source>Knight of
Pentacles</source>
        <translation>Рыцарь
Пентаклей</translation>
    </message>
    <message>
        <source>Queen of
Swords</source>
        <translation>Королева
Мечей</translation>
    </message>
    <message>
        <source>King of
Cups</source>
        <translation>Король
Кубков</translation>
    </message>
    <message>
        <source>Knight of
Wands</source>
        <translation>Рыцарь
Жезлов</translation>
    </message>
    <message>
        <source>Queen of
Pentacles</source>
        <translation>Королева
Пентаклей</translation>
    </message>
    <message>
        <source>King of
Swords</source>
        <translation>Король
Мечей</translation>
    </message>
    <message>
        <source>Knight of
Cups</source>
        <translation>Рыцарь
Кубков</translation>
    </message>
    <message>
        <source>Ace of
Wands</source>
        <extracomment>An ace&apos;s title on its picture, in two lines as a court card&apos;s.</extracomment>
        <translation>Туз
Жезлов</translation>
    </message>
    <message>
        <source>Ace of
Pentacles</source>
        <translation>Туз
Пентаклей</translation>
    </message>
    <message>
        <source>Ace of
Swords</source>
        <translation>Туз
Мечей</translation>
    </message>
    <message>
        <source>Ace of
Cups</source>
        <translation>Туз
Кубков</translation>
    </message>
</context>
<context>
    <name>Look</name>
    <message>
        <source>%1 v%2</source>
        <extracomment>The main windows&apos; and the about box&apos;s title: the program&apos;s name and its version.</extracomment>
        <translation>%1 %2</translation>
    </message>
</context>
<context>
    <name>MainMenus</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>В&amp;ыход</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>&amp;Online Help</source>
        <translation>&amp;Справка в интернете</translation>
    </message>
    <message>
        <source>&amp;Visit Us Online</source>
        <translation>&amp;Посетить наш сайт</translation>
    </message>
    <message>
        <source>Check for Software &amp;Update</source>
        <translation>Проверить о&amp;бновления</translation>
    </message>
    <message>
        <source>&amp;About Software</source>
        <translation>&amp;О программе</translation>
    </message>
    <message>
        <source>&amp;Donate</source>
        <translation>&amp;Поддержать</translation>
    </message>
    <message>
        <source>Make Money &amp;Online</source>
        <translation>&amp;Заработок в интернете</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Язык</translation>
    </message>
</context>
<context>
    <name>OpenWebPage</name>
    <message>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website.</source>
        <translation>Бизнес на дому. Откройте своё дело в интернете и зарабатывайте онлайн. Получите эту программу полностью в фирменном стиле вашего сайта.</translation>
    </message>
    <message>
        <source>Click here for more details.</source>
        <translation>Нажмите здесь, чтобы узнать подробности.</translation>
    </message>
</context>
<context>
    <name>PictureNames</name>
    <message>
        <source>%1, tarot card</source>
        <translation>%1, карта Таро</translation>
    </message>
    <message>
        <source>%1, sun sign emblem</source>
        <translation>%1, символ знака зодиака</translation>
    </message>
</context>
<context>
    <name>ReadingFile</name>
    <message>
        <source>It is not a file.</source>
        <translation>Это не файл.</translation>
    </message>
    <message>
        <source>Please Check The File.</source>
        <translation>Пожалуйста, проверьте файл.</translation>
    </message>
    <message>
        <source>Rich Text Format (%1)</source>
        <extracomment>The type of Quillora&apos;s own reading files. The English name is a long-standing misnomer (they are not Rich Text): call them what they are, &quot;Quillora reading&quot;. %1 is their pattern, &quot;*.atr&quot;.</extracomment>
        <translation>Толкование Quillora (%1)</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>Документ PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The reading could not be saved.</source>
        <translation>Не удалось сохранить толкование.</translation>
    </message>
    <message>
        <source>Select the source file</source>
        <translation>Выберите файл толкования</translation>
    </message>
    <message>
        <source>Astrology Tarot (%1)</source>
        <extracomment>The type of the files Open lists; %1 is their pattern, &quot;*.atr&quot;.</extracomment>
        <translation>Толкование Quillora (%1)</translation>
    </message>
    <message>
        <source>The reading file &quot;%1&quot; could not be opened.</source>
        <translation>Не удалось открыть файл толкования «%1».</translation>
    </message>
</context>
<context>
    <name>ReadingPdf</name>
    <message>
        <source>Quillora reading for</source>
        <translation>Персональное толкование Quillora</translation>
    </message>
    <message>
        <source>Date of birth: %1</source>
        <translation>Дата рождения: %1</translation>
    </message>
    <message>
        <source>Sun sign: %1</source>
        <translation>Знак зодиака: %1</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Страница %1 из %2</translation>
    </message>
    <message>
        <source>Quillora reading for %1</source>
        <translation>Толкование Quillora: %1</translation>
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
        <translation>Программа уже запущена</translation>
    </message>
</context>
<context>
    <name>SunSignPage</name>
    <message>
        <source>Your Date of Birth</source>
        <translation>Ваша дата рождения</translation>
    </message>
    <message>
        <source>Your Zodiac Sign</source>
        <translation>Ваш знак зодиака</translation>
    </message>
    <message>
        <source>Click Here To Get The Details Positive Traits</source>
        <translation>Подробнее о ваших достоинствах</translation>
    </message>
    <message>
        <source>Click Here To Get The Details Negative Traits</source>
        <translation>Подробнее о ваших недостатках</translation>
    </message>
    <message>
        <source>Click Here To Go Back To Main Screen</source>
        <translation>Вернуться к описанию знака</translation>
    </message>
</context>
<context>
    <name>UpdateReminder</name>
    <message>
        <source>There maybe an update to this software available</source>
        <extracomment>The English keeps the slip &quot;maybe&quot; for &quot;may be&quot; as the program has always shown it; write it correctly: &quot;There may be an update ...&quot;.</extracomment>
        <translation>Возможно, для этой программы вышло обновление</translation>
    </message>
    <message>
        <source>Do you want to check for an update?</source>
        <translation>Хотите проверить, нет ли обновлений?</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>Quillora program icon</source>
        <translation>Значок программы Quillora</translation>
    </message>
    <message>
        <source>Astrology and tarot are among the most popular forms of divination, and both have been used for centuries to read human nature and fate. From the date of birth, Quillora determines the zodiac sign and the character traits tied to it, and it gives an overview of what the near future may hold. All rights to Quillora are held by its maker.</source>
        <translation>Астрология и Таро — одни из самых популярных способов гадания, и уже много веков к ним обращаются, чтобы понять природу человека и его судьбу. По дате рождения Quillora определяет знак зодиака и связанные с ним черты характера, а также даёт представление о том, что может принести ближайшее будущее. Все права на Quillora принадлежат автору программы.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Visit our web site for more astrology and tarot</source>
        <translation>Больше астрологии и Таро на нашем сайте</translation>
    </message>
</context>
<context>
    <name>frmAstroTarotResult</name>
    <message>
        <source>The most popular astrology and tarot discussion forum: visit our web site</source>
        <translation>Самый популярный форум об астрологии и Таро: заходите на наш сайт</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Назад</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>Со&amp;хранить</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Cards only from Major Arcana</source>
        <translation>Только Старшие арканы</translation>
    </message>
    <message>
        <source>Cards only from Minor Arcana</source>
        <translation>Только Младшие арканы</translation>
    </message>
    <message>
        <source>Cards from both Major Arcana and Minor Arcana</source>
        <translation>Старшие и Младшие арканы</translation>
    </message>
    <message>
        <source>Welcome to Quillora. It helps you understand a person&apos;s character from the date of birth. Astrology and tarot are combined here: each sun sign is associated with an equivalent tarot card. The cards and their meanings come from the Quillora tarot deck, drawn for this program after the classic tarot.</source>
        <translation>Добро пожаловать в Quillora! Программа помогает понять характер человека по дате рождения. Здесь соединяются астрология и Таро: каждому знаку зодиака соответствует своя карта Таро. Карты и их значения взяты из колоды Quillora, нарисованной для этой программы по образцу классического Таро.</translation>
    </message>
    <message>
        <source>Co-brand this software for your site. Give your visitors free astrology and tarot readings under your own name. Click Here for more info on co-branding.</source>
        <translation>Распространяйте эту программу на своём сайте под своим именем и дарите посетителям бесплатные толкования по астрологии и Таро. Подробнее о совместном брендинге — нажмите здесь.</translation>
    </message>
    <message>
        <source>Get &amp;Astrology Tarot Result</source>
        <translation>Составить &amp;толкование</translation>
    </message>
    <message>
        <source>Visit the most popular astrology forum</source>
        <translation>Самый популярный форум об астрологии</translation>
    </message>
    <message>
        <source>Click here to visit our web site</source>
        <translation>Нажмите, чтобы перейти на наш сайт</translation>
    </message>
    <message>
        <source>&amp;Open Previously Saved Reading</source>
        <translation>&amp;Открыть сохранённое толкование</translation>
    </message>
    <message>
        <source>Get the tarot card from one of the following options</source>
        <translation>Выберите набор карт Таро для толкования</translation>
    </message>
    <message>
        <source>Personal Details</source>
        <translation>Личные данные</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Date of Birth</source>
        <translation>Дата рождения</translation>
    </message>
    <message>
        <source>Month of birth</source>
        <translation>Месяц рождения</translation>
    </message>
    <message>
        <source>Day of birth</source>
        <translation>День рождения</translation>
    </message>
    <message>
        <source>Year of birth</source>
        <translation>Год рождения</translation>
    </message>
    <message>
        <source>Please Enter Your Name</source>
        <translation>Пожалуйста, введите имя</translation>
    </message>
    <message>
        <source>Please Select Tarot Card</source>
        <translation>Пожалуйста, выберите набор карт</translation>
    </message>
    <message>
        <source>Please Enter Correct Date Or Month!</source>
        <translation>Такой даты не существует. Проверьте день и месяц!</translation>
    </message>
    <message>
        <source>Please Enter Correct Date Or Month !</source>
        <translation>Такой даты не существует. Проверьте день и месяц!</translation>
    </message>
</context>
<context>
    <name>frmSave</name>
    <message>
        <source>The most popular tarot discussion forum</source>
        <translation>Самый популярный форум о Таро</translation>
    </message>
    <message>
        <source>Visit our web site</source>
        <translation>Посетите наш сайт</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Отчёт</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Сохранить</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Печать</translation>
    </message>
</context>
<context>
    <name>modAstroTarot</name>
    <message>
        <source>Major Arcana Tarot Cards</source>
        <translation>Старшие арканы</translation>
    </message>
    <message>
        <source>Minor Arcana Tarot Cards</source>
        <translation>Младшие арканы</translation>
    </message>
    <message>
        <source>Major And Minor Arcana Tarot Card</source>
        <translation>Старшие и Младшие арканы</translation>
    </message>
    <message>
        <source>Sun Sign Details</source>
        <translation>Знак зодиака</translation>
    </message>
    <message>
        <source>Tarot Card Associated With Sun Sign</source>
        <translation>Карта Таро вашего знака</translation>
    </message>
    <message>
        <source>Tarot Suit Associated with Element</source>
        <translation>Масть вашей стихии</translation>
    </message>
    <message>
        <source>Tarot Card Associated with Ruling Planet</source>
        <translation>Карта управителя знака</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>Стихия</translation>
    </message>
    <message>
        <source>Element - </source>
        <translation>Стихия - </translation>
    </message>
    <message>
        <source>Ruling Planet</source>
        <translation>Управитель знака</translation>
    </message>
    <message>
        <source>Rulling Planet - </source>
        <extracomment>The English keeps the misspelling &quot;Rulling&quot; the report has always shown; spell it correctly: &quot;Ruling Planet - &quot;.</extracomment>
        <translation>Управитель знака - </translation>
    </message>
    <message>
        <source>Lucky Number</source>
        <translation>Счастливое число</translation>
    </message>
    <message>
        <source>Lucky Number - </source>
        <translation>Счастливое число - </translation>
    </message>
    <message>
        <source>Lucky Color</source>
        <translation>Счастливый цвет</translation>
    </message>
    <message>
        <source>Lucky Color - </source>
        <translation>Счастливый цвет - </translation>
    </message>
    <message>
        <source>Lucky Day</source>
        <translation>Счастливый день</translation>
    </message>
    <message>
        <source>Lucky Day - </source>
        <translation>Счастливый день - </translation>
    </message>
    <message>
        <source>Compatibility</source>
        <translation>Совместимость</translation>
    </message>
    <message>
        <source>Compatibility - </source>
        <translation>Совместимость - </translation>
    </message>
    <message>
        <source>Famous Personalities Born Under this Sign</source>
        <translation>Известные люди этого знака</translation>
    </message>
    <message>
        <source>Famous Personalities Born Under this Sign - </source>
        <translation>Известные люди этого знака - </translation>
    </message>
    <message>
        <source>BirthStone</source>
        <extracomment>The English runs the two words together as the program has always shown them; write your language&apos;s word for a birthstone.</extracomment>
        <translation>Камень-талисман</translation>
    </message>
    <message>
        <source>BirthStone - </source>
        <extracomment>As &quot;BirthStone&quot; above: your language&apos;s word for a birthstone.</extracomment>
        <translation>Камень-талисман - </translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Крест</translation>
    </message>
    <message>
        <source>Quality - </source>
        <translation>Крест - </translation>
    </message>
    <message>
        <source>Positive Traits</source>
        <translation>Достоинства</translation>
    </message>
    <message>
        <source>Positive Traits - </source>
        <translation>Достоинства - </translation>
    </message>
    <message>
        <source>Negative Traits</source>
        <translation>Недостатки</translation>
    </message>
    <message>
        <source>Negative Traits - </source>
        <translation>Недостатки - </translation>
    </message>
    <message>
        <source>Sun Sign - </source>
        <translation>Знак зодиака - </translation>
    </message>
    <message>
        <source>Card Name - </source>
        <translation>Название карты - </translation>
    </message>
    <message>
        <source>Description - </source>
        <translation>Описание - </translation>
    </message>
    <message>
        <source>Keywords - </source>
        <translation>Ключевые слова - </translation>
    </message>
    <message>
        <source>Sun Sign Element - </source>
        <translation>Стихия знака зодиака - </translation>
    </message>
    <message>
        <source>Sun Sign Element Description - </source>
        <translation>Описание стихии знака зодиака - </translation>
    </message>
    <message>
        <source>Direction - </source>
        <translation>Сторона света - </translation>
    </message>
    <message>
        <source>Season - </source>
        <translation>Время года - </translation>
    </message>
    <message>
        <source>Element Description - </source>
        <translation>Описание стихии - </translation>
    </message>
    <message>
        <source>Name - </source>
        <translation>Название - </translation>
    </message>
    <message>
        <source>Aries</source>
        <translation>Овен</translation>
    </message>
    <message>
        <source>Taurus</source>
        <translation>Телец</translation>
    </message>
    <message>
        <source>Gemini</source>
        <translation>Близнецы</translation>
    </message>
    <message>
        <source>Cancer</source>
        <translation>Рак</translation>
    </message>
    <message>
        <source>Leo</source>
        <translation>Лев</translation>
    </message>
    <message>
        <source>Virgo</source>
        <translation>Дева</translation>
    </message>
    <message>
        <source>Libra</source>
        <translation>Весы</translation>
    </message>
    <message>
        <source>Scorpio</source>
        <translation>Скорпион</translation>
    </message>
    <message>
        <source>Sagittarius</source>
        <translation>Стрелец</translation>
    </message>
    <message>
        <source>Capricorn</source>
        <translation>Козерог</translation>
    </message>
    <message>
        <source>Aquarius</source>
        <translation>Водолей</translation>
    </message>
    <message>
        <source>Pisces</source>
        <translation>Рыбы</translation>
    </message>
    <message>
        <source>January</source>
        <extracomment>A month as the month list shows it, on its own; lower case where the language writes months so.</extracomment>
        <translation>январь</translation>
    </message>
    <message>
        <source>February</source>
        <translation>февраль</translation>
    </message>
    <message>
        <source>March</source>
        <translation>март</translation>
    </message>
    <message>
        <source>April</source>
        <translation>апрель</translation>
    </message>
    <message>
        <source>May</source>
        <translation>май</translation>
    </message>
    <message>
        <source>June</source>
        <translation>июнь</translation>
    </message>
    <message>
        <source>July</source>
        <translation>июль</translation>
    </message>
    <message>
        <source>August</source>
        <translation>август</translation>
    </message>
    <message>
        <source>September</source>
        <translation>сентябрь</translation>
    </message>
    <message>
        <source>October</source>
        <translation>октябрь</translation>
    </message>
    <message>
        <source>November</source>
        <translation>ноябрь</translation>
    </message>
    <message>
        <source>December</source>
        <translation>декабрь</translation>
    </message>
    <message>
        <source>Your Sun Sign Element is %1</source>
        <extracomment>The element page&apos;s heading: %1 is the element&apos;s name.</extracomment>
        <translation>Стихия вашего знака зодиака — %1</translation>
    </message>
    <message>
        <source>The Associated Tarot Suit is %1</source>
        <extracomment>The element page&apos;s suit line: %1 is the suit&apos;s name.</extracomment>
        <translation>В Таро этой стихии соответствует %1</translation>
    </message>
    <message>
        <source>The Ruling Planet of your Sun Sign is %1</source>
        <extracomment>The planet page&apos;s heading: %1 is the planet&apos;s name.</extracomment>
        <translation>Управитель вашего знака зодиака — %1</translation>
    </message>
    <message>
        <source>Keywords: %1</source>
        <extracomment>The planet card&apos;s keywords: %1 is the list of keywords.</extracomment>
        <translation>Ключевые слова: %1</translation>
    </message>
    <message>
        <source>Report Generated By %1</source>
        <extracomment>The line after every field&apos;s value: %1 is the address of the maker&apos;s home page.</extracomment>
        <translation>Отчёт составлен с помощью %1</translation>
    </message>
</context>
<context>
    <name>modAstroTarot::data</name>
    <message>
        <source>Emperor</source>
        <translation>Император</translation>
    </message>
    <message>
        <source>The Emperor upright is tied to the Hebrew letter Heh (Window), and it shows you looking out over your world with a commanding gaze. You build on solid foundations and you like to know the ground beneath you will hold. Others often see in you a father figure, someone who sets the rules, keeps order and takes responsibility when things get tough. Your authority comes from discipline and reason, not from passing moods, and you are confident enough to make firm decisions and stand by them. You value structure, clear plans and control over your affairs. At your best you protect those in your care and give them a stable home in which they can grow.</source>
        <translation>Император в прямом положении связан с еврейской буквой Хе (Окно) и показывает, как вы окидываете свой мир властным взглядом. Вы строите на прочном фундаменте и хотите быть уверены, что почва под ногами выдержит. Окружающие часто видят в вас фигуру отца — того, кто устанавливает правила, поддерживает порядок и берёт на себя ответственность, когда становится трудно. Ваша власть держится на дисциплине и разуме, а не на мимолётных настроениях, и у вас хватает уверенности, чтобы принимать твёрдые решения и стоять на своём. Вы цените порядок, ясные планы и контроль над своими делами. В лучшие свои минуты вы защищаете тех, о ком заботитесь, и даёте им надёжный дом, где они могут расти.</translation>
    </message>
    <message>
        <source>Solid Foundation, Father- figure, Authority, Confident, Discipline, Control, Reason</source>
        <translation>Прочный фундамент, фигура отца, власть, уверенность, дисциплина, контроль, разум</translation>
    </message>
    <message>
        <source>Hierophant</source>
        <translation>Иерофант</translation>
    </message>
    <message>
        <source>The Hierophant appears upright under the Hebrew letter Vav (Nail), the peg that joins heaven to earth, and it speaks of the ties that hold you to your community. You respect tradition, established institutions and the wisdom handed down by those who came before you. Society, government and religion are not empty words to you, for you find meaning in shared beliefs and rituals. You learn well from a good teacher and you often become one yourself, passing on what you know with great patience. Your spiritual life matters to you, and you seek guidance within a trusted framework.</source>
        <translation>Иерофант в прямом положении стоит под еврейской буквой Вав (Гвоздь) — штырём, что соединяет небо с землёй, — и говорит об узах, которые связывают вас с вашим сообществом. Вы уважаете традиции, устоявшиеся институты и мудрость, переданную теми, кто жил до вас. Общество, государство и религия для вас не пустые слова: вы находите смысл в общих верованиях и обрядах. У хорошего наставника вы учитесь охотно и легко и нередко сами становитесь учителем, терпеливо передавая другим то, что знаете. Духовная жизнь для вас важна, и вы ищете опору в надёжной, проверенной временем традиции.</translation>
    </message>
    <message>
        <source>Government, Society, Religion, Tradition, Teaching, Beliefs, Spiritual</source>
        <translation>Государство, общество, религия, традиция, обучение, верования, духовность</translation>
    </message>
    <message>
        <source>Lovers</source>
        <translation>Влюблённые</translation>
    </message>
    <message>
        <source>The Lovers upright carry the Hebrew letter Zain (Sword), the blade that divides and so makes choice possible, and they show you at a moment of alignment between heart and mind. You are drawn to deep bonds and to unions that touch every part of you, from passion and sexuality to shared values. Relationships are central to your life, and you learn about yourself through the people you love. The card asks you to choose with honesty and to commit fully once you have chosen. Love for you is never a game but a path of growth. Once your inner desires agree with your outer actions, a rare harmony follows, and the people closest to you feel it too.</source>
        <translation>Влюблённые в прямом положении несут еврейскую букву Заин (Меч) — клинок, который разделяет и тем самым делает выбор возможным, — и показывают вас в миг согласия сердца и разума. Вас влечёт к глубоким связям и к союзам, которые затрагивают вас целиком, от страсти и сексуальности до общих ценностей. Отношения занимают в вашей жизни главное место, и вы познаёте себя через тех, кого любите. Карта призывает выбирать честно и, сделав выбор, отдаваться ему до конца. Любовь для вас никогда не игра, а путь роста. Когда ваши внутренние желания согласуются с поступками, наступает редкая гармония, и самые близкие вам люди тоже её чувствуют.</translation>
    </message>
    <message>
        <source>Alignment, Bonds, Passion, Unions, Relationships, Sexuality, Harmony</source>
        <translation>Согласие, узы, страсть, союзы, отношения, сексуальность, гармония</translation>
    </message>
    <message>
        <source>Chariot</source>
        <translation>Колесница</translation>
    </message>
    <message>
        <source>The Chariot upright is linked to the Hebrew letter Cheth (Fence), the enclosure that guards and directs, and it tells of victory won through will and control. You are driven forward by a strong sense of purpose, and you can be assertive, even aggressive, when something stands in your way. Life for you is a journey to be mastered, not merely endured. Like the charioteer who steers two opposing beasts, you hold conflicting forces together through discipline. Movement suits you, and you rarely stay still for long. Keep your goal clearly in sight, trust your strength, and you will reach it in the end.</source>
        <translation>Колесница в прямом положении связана с еврейской буквой Хет (Ограда) — оградой, которая охраняет и направляет, — и рассказывает о победе, добытой волей и самообладанием. Вас ведёт вперёд сильная целеустремлённость, и, если что-то встаёт у вас на пути, вы умеете действовать напористо и даже агрессивно. Жизнь для вас — путешествие, которое нужно подчинить себе, а не просто вытерпеть. Подобно возничему, который правит двумя тянущими в разные стороны зверями, вы благодаря дисциплине держите в узде противоборствующие силы. Движение вам по душе, и на одном месте вы подолгу не задерживаетесь. Держите цель перед глазами, доверяйте своей силе — и в конце концов вы её достигнете.</translation>
    </message>
    <message>
        <source>Victory, Control, Aggressive, Journey, Assertion, Discipline, Movement</source>
        <translation>Победа, контроль, агрессивность, путешествие, напористость, дисциплина, движение</translation>
    </message>
    <message>
        <source>Moon</source>
        <translation>Луна</translation>
    </message>
    <message>
        <source>The Moon upright belongs to the Hebrew letter Qoph (Back of head), the seat of what lies behind conscious thought, and it leads you into the world of dream and shadow. Your subconscious mind is rich and active, and it speaks to you through images, symbols and vivid dreams. You have a powerful imagination, yet you can also be troubled by fears that have no clear source. Things are not always what they seem under this pale light, and illusions may cloud your judgment for a while. You are asked to trust your intuition and to move slowly and carefully through uncertain ground. Mystery attracts you, and you are not afraid to explore hidden feelings. Follow the path between the dog and the wolf, and the way through the night will slowly become clear.</source>
        <translation>Луна в прямом положении принадлежит еврейской букве Коф (Затылок) — вместилищу того, что лежит за пределами сознательной мысли, — и вводит вас в мир снов и теней. Ваше подсознание богато и деятельно и говорит с вами образами, символами и яркими сновидениями. У вас сильное воображение, но вас могут тревожить и страхи, у которых нет явной причины. В этом бледном свете вещи не всегда таковы, какими кажутся, и иллюзии могут на время затуманить ваше суждение. Карта советует вам довериться интуиции и медленно, осторожно пробираться по зыбкой почве. Вас притягивает тайна, и вы не боитесь исследовать скрытые чувства. Идите по тропе между собакой и волком — и путь сквозь ночь понемногу прояснится.</translation>
    </message>
    <message>
        <source>Dream, Subconscious, Fear, Imagination, Illusions, Mystery, Intuition</source>
        <translation>Сновидения, подсознание, страх, воображение, иллюзии, тайна, интуиция</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Сила</translation>
    </message>
    <message>
        <source>Strength upright is bound to the Hebrew letter Teth (serpent), the coiled force of life, and it shows you taming the lion with a gentle hand, never with brute force. Your courage is quiet but deep, and your strength rests on determination and patience. You know how to master your own impulses, and this self-control earns you the respect of others. Compassion is one of your greatest gifts, for you understand weakness without judging it. You meet hardship with calm acceptance and a steady heart, knowing that each trial will pass. When others lose their nerve, your soft but firm presence helps them to find their own.</source>
        <translation>Сила в прямом положении связана с еврейской буквой Тет (Змей) — свернувшейся кольцами жизненной энергией — и показывает, как вы укрощаете льва мягкой рукой, а не грубой силой. Ваша смелость тиха, но глубока, а ваша сила держится на решимости и терпении. Вы умеете справляться с собственными порывами, и это самообладание вызывает уважение окружающих. Сострадание — один из главных ваших даров: вы понимаете слабость, не осуждая её. Трудности вы встречаете со спокойным принятием и стойким сердцем, зная, что всякое испытание пройдёт. Когда другие теряют присутствие духа, ваша мягкая, но твёрдая поддержка помогает им обрести его вновь.</translation>
    </message>
    <message>
        <source>Courage, Strength, Determination, Patience, Self Control, Compassion, Acceptance</source>
        <translation>Смелость, сила, решимость, терпение, самообладание, сострадание, принятие</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Солнце</translation>
    </message>
    <message>
        <source>The Sun upright shines through the Hebrew letter Resh (Head), the seat of clear awareness, and it fills your life with warmth and light. You radiate confidence, and your optimism is catching, so that even a gray day feels brighter in your company. This is a card of illumination, where doubts fade and the truth stands plain to see. You are likely to enjoy attainment and recognition for your efforts, and success comes to you in a natural and joyful way. Like the child riding the white horse on this card, you never lose your delight in fun and simple pleasures. Your energy renews itself like the rising sun each morning. There is greatness in you, and it grows the more freely you let it shine.</source>
        <translation>Солнце в прямом положении светит сквозь еврейскую букву Реш (Голова) — средоточие ясного сознания — и наполняет вашу жизнь теплом и светом. Вы излучаете уверенность, а ваш оптимизм заразителен: рядом с вами даже пасмурный день кажется светлее. Это карта озарения: сомнения рассеиваются, и истина предстаёт во всей ясности. Скорее всего, ваши усилия принесут вам достижения и признание, а успех придёт к вам легко и радостно. Как дитя верхом на белом коне на этой карте, вы никогда не теряете вкуса к веселью и простым радостям. Ваша энергия обновляется, как солнце, что восходит каждое утро. В вас есть величие, и оно растёт тем больше, чем свободнее вы позволяете ему сиять.</translation>
    </message>
    <message>
        <source>Confidence, Illumination, Optimism, Attainment, Fun, Energy Renewal, Greatness</source>
        <translation>Уверенность, озарение, оптимизм, достижения, веселье, обновление сил, величие</translation>
    </message>
    <message>
        <source>Hermit</source>
        <translation>Отшельник</translation>
    </message>
    <message>
        <source>The Hermit upright stands under the Hebrew letter Yod (Hand), the smallest letter, from whose stroke every other letter is formed, and it shows you holding up a lantern on a lonely path. You are drawn to contemplation and introspection, and you often need secluded time to hear your own thoughts. Searching for truth and meaning matters more to you than comfort or company. The light you find within becomes guidance for others, and you may serve as a wise teacher. Step back at times, look within and trust the quiet illumination that comes in stillness.</source>
        <translation>Отшельник в прямом положении стоит под еврейской буквой Йод (Рука) — самой маленькой буквой, из штриха которой складываются все остальные, — и показывает вас с поднятым фонарём на одинокой тропе. Вас влечёт к созерцанию и самоанализу, и вам часто нужно уединение, чтобы услышать собственные мысли. Поиск истины и смысла значит для вас больше, чем удобство или общество. Свет, который вы находите в себе, становится путеводным для других, и вы можете стать мудрым учителем. Время от времени отступайте в сторону, заглядывайте в себя и доверяйте тихому озарению, что приходит в безмолвии.</translation>
    </message>
    <message>
        <source>Guidance, Teaching, Contemplation, Secluded, Illumination, Searching, Introspection</source>
        <translation>Наставничество, обучение, созерцание, уединение, озарение, поиск, самоанализ</translation>
    </message>
    <message>
        <source>Justice</source>
        <translation>Справедливость</translation>
    </message>
    <message>
        <source>Balance, Justice, Fairness, Aspirations, Decision, Balance, Cause &amp;&amp; Effect</source>
        <translation>Равновесие, справедливость, беспристрастность, стремления, решение, баланс, причина и следствие</translation>
    </message>
    <message>
        <source>Empress</source>
        <translation>Императрица</translation>
    </message>
    <message>
        <source>The Empress upright opens through the Hebrew letter Daleth (Door), the gate through which life enters the world, and it surrounds you with fertility and abundance. You are a natural creator, and ideas, projects and relationships flourish under your care. This card speaks of birth in every sense, whether of a child, a work of art or a new chapter in your life. You are deeply connected to nature and to the slow rhythms of the seasons, and you find peace in gardens and open skies. Your femininity, whether you are a woman or a man, shows itself in warmth, grace, sensuality and nurturing strength. Success comes to you through patience and care, never through force. The sign of Venus, her planet, is carved on the heart-shaped shield at her side, a reminder that love is the root of all she makes, and of all that you make too.</source>
        <translation>Императрица в прямом положении открывается еврейской буквой Далет (Дверь) — вратами, через которые жизнь входит в мир, — и окружает вас плодородием и изобилием. Вы прирождённый творец: идеи, замыслы и отношения расцветают под вашей опекой. Эта карта говорит о рождении во всех смыслах — будь то ребёнок, произведение искусства или новая глава вашей жизни. Вы глубоко связаны с природой и неспешными ритмами времён года и находите покой в садах и под открытым небом. Ваша женственность — женщина вы или мужчина — проявляется в теплоте, изяществе, чувственности и силе, которая питает и оберегает. Успех приходит к вам через терпение и участие, а не через нажим. Знак Венеры, её планеты, высечен на щите в форме сердца рядом с ней — напоминание о том, что любовь — корень всего, что она создаёт, и всего, что создаёте вы.</translation>
    </message>
    <message>
        <source>Fertility, Creativity, Birth, Abundance, Success, Feminity, Nature</source>
        <translation>Плодородие, творчество, рождение, изобилие, успех, женственность, природа</translation>
    </message>
    <message>
        <source>Death</source>
        <translation>Смерть</translation>
    </message>
    <message>
        <source>Death upright is linked to the Hebrew letter Nun (Fish), the creature that swims in the deep waters of change, and it tells of an ending that makes room for rebirth. This card seldom points to a physical death; it speaks of a complete change in the shape of your life. Something old must close so that something new can begin. You may resist at first, yet transformation is part of your nature, and you sense when a chapter is over. Every ending in your life cycle brings renewal and new possibilities. You understand that nothing stays the same forever, and this knowledge gives you depth and courage. The sun rising between two towers on the card shows that every night of loss is followed by a new day.</source>
        <translation>Смерть в прямом положении связана с еврейской буквой Нун (Рыба) — существом, что плавает в глубоких водах перемен, — и рассказывает о конце, который освобождает место для возрождения. Эта карта редко указывает на физическую смерть: она говорит о полной перемене всего уклада вашей жизни. Что-то старое должно завершиться, чтобы могло начаться новое. Поначалу вы можете сопротивляться, но преображение — часть вашей природы, и вы чувствуете, когда глава подошла к концу. Каждое завершение в вашем жизненном цикле приносит обновление и новые возможности. Вы понимаете, что ничто не остаётся неизменным навсегда, и это знание даёт вам глубину и мужество. Солнце, что восходит на карте между двумя башнями, показывает: за каждой ночью утраты следует новый день.</translation>
    </message>
    <message>
        <source>Rebirth, Transformation, Ending, Complete Change, Renewal, Transformations, Life Cycle</source>
        <translation>Возрождение, преображение, конец, полная перемена, обновление, превращения, жизненный цикл</translation>
    </message>
    <message>
        <source>Temperance</source>
        <translation>Умеренность</translation>
    </message>
    <message>
        <source>Balance, Addiction, Flexibility, Patience, Equality, Blending, Conservation</source>
        <translation>Равновесие, зависимость, гибкость, терпение, равенство, смешение, бережливость</translation>
    </message>
    <message>
        <source>Devil</source>
        <translation>Дьявол</translation>
    </message>
    <message>
        <source>The Devil upright carries the Hebrew letter Ayin (Eye), the eye that sees only the surface of things, and it shows two figures chained to his dark throne. This card speaks of materialism, jealousy and the pull of desires that can become addiction. Your sexuality is strong and may rule you if you are careless. At times you may feel despair or hopelessness, as if you were trapped in bondage. Yet the chains are loose, and you are freer than you think. The Devil wears the horns of the goat, the animal of your sign, as a reminder that ambition and appetite bind only as long as you let them.</source>
        <translation>Дьявол в прямом положении несёт еврейскую букву Айин (Глаз) — око, которое видит лишь поверхность вещей, — и показывает две фигуры, прикованные к его тёмному трону. Эта карта говорит о материализме, ревности и власти желаний, способных перерасти в зависимость. Ваша сексуальность сильна и может завладеть вами, если вы потеряете бдительность. Временами вас может охватывать отчаяние или безнадёжность, словно вы оказались в неволе. Но цепи сидят неплотно, и вы свободнее, чем думаете. Дьявол носит рога козла — животного вашего знака — как напоминание о том, что честолюбие и аппетиты связывают лишь до тех пор, пока вы им это позволяете.</translation>
    </message>
    <message>
        <source>Jealousy, Materialism, Despair, Bondage, Addiction, Hopelessness, Sexuality</source>
        <translation>Ревность, материализм, отчаяние, неволя, зависимость, безнадёжность, сексуальность</translation>
    </message>
    <message>
        <source>Star</source>
        <translation>Звезда</translation>
    </message>
    <message>
        <source>The Star upright shines under the Hebrew letter Tzaddi (Fish hook), which draws up what lies hidden in the depths, and it brings you hope after a time of trouble. You have a deep faith in life and an optimism that helps you heal. This card promises good health, renewal and success in your aspirations. Your spirituality is gentle and sincere, and you feel guided by something greater than yourself. Like the woman pouring water under the night sky, you give freely of your gifts, and your calm presence soothes those who feel lost. Seven smaller stars surround the great one above her, each a hope that may still come true.</source>
        <translation>Звезда в прямом положении сияет под еврейской буквой Цади (Рыболовный крючок), извлекающей на свет то, что скрыто в глубине, и приносит вам надежду после трудных времён. В вас живут глубокая вера в жизнь и оптимизм, который помогает исцелиться. Эта карта обещает крепкое здоровье, обновление и успех в ваших стремлениях. Ваша духовность мягка и искренна, и вы чувствуете, что вас ведёт нечто большее, чем вы сами. Подобно женщине, что льёт воду под ночным небом, вы щедро делитесь своими дарами, а ваше спокойное присутствие утешает тех, кто сбился с пути. Семь звёзд поменьше окружают большую звезду над ней, и каждая из них — надежда, которая ещё может сбыться.</translation>
    </message>
    <message>
        <source>Success, Hope, Optimism, Health, Aspirations, Faith, Spirituality</source>
        <translation>Успех, надежда, оптимизм, здоровье, стремления, вера, духовность</translation>
    </message>
    <message>
        <source>High Priestess</source>
        <translation>Верховная Жрица</translation>
    </message>
    <message>
        <source>The High Priestess upright is tied to the Hebrew letter Gimel (Camel), the beast that crosses the desert carrying what it needs within, and it shows you sitting at the threshold of hidden knowledge. Your intuition is strong, and you often know things without being able to explain how. Mystery surrounds you; others may find you hard to fathom. You pay close attention to your dreams, as they bring you messages from the deeper layers of your mind. You can keep secrets well, both your own and those entrusted to you. Your spirituality is quiet and inward; like the scroll half-hidden in her lap, your learning runs deeper than you let others see. Hidden forces are at work, so be still and listen. Answers tend to come to you in quiet moments, often just before you fall asleep. Sitting between the dark pillar and the light one, you learn to hold both.</source>
        <translation>Верховная Жрица в прямом положении связана с еврейской буквой Гимель (Верблюд) — животным, что пересекает пустыню, неся всё необходимое в себе, — и показывает вас на пороге сокровенного знания. Ваша интуиция сильна, и вы часто что-то знаете, не умея объяснить откуда. Вокруг вас ореол загадочности: другим бывает трудно вас разгадать. Вы внимательно прислушиваетесь к своим снам, ведь они приносят вам вести из глубин вашей души. Вы умеете хранить секреты — и свои, и доверенные вам. Ваша духовность тиха и обращена внутрь; подобно свитку, наполовину скрытому у неё на коленях, ваши знания глубже, чем вы позволяете увидеть другим. Действуют скрытые силы, поэтому замрите и прислушайтесь. Ответы обычно приходят к вам в минуты тишины, часто перед самым сном. Сидя между тёмной колонной и светлой, вы учитесь принимать обе.</translation>
    </message>
    <message>
        <source>Intuition, Mystery, Dreams, Secrets, Spirituality, Unseen Wisdom, Hidden Forces</source>
        <translation>Интуиция, тайна, сновидения, секреты, духовность, незримая мудрость, скрытые силы</translation>
    </message>
    <message>
        <source>Hanged Man</source>
        <translation>Повешенный</translation>
    </message>
    <message>
        <source>The Hanged Man upright belongs to the Hebrew letter Mem (Water), the element of surrender and reflection, and its figure hangs calmly upside down from a living tree. This card speaks of delays and of times when holding back is wiser than pushing forward. You may be asked to make sacrifices for a greater cause, and your devotion to it is deep. At times you may even feel like a martyr, giving more than you receive. Yet this reversal of your usual view brings new insight and a fresh look at old problems. By letting go of control you undergo a kind of initiation into a higher understanding. The pause you accept now will bring you wisdom that could have come no other way.</source>
        <translation>Повешенный в прямом положении принадлежит еврейской букве Мем (Вода) — стихии смирения и раздумья, — и его фигура спокойно висит вниз головой на живом дереве. Эта карта говорит о задержках и о временах, когда сдержанность мудрее напора. Возможно, от вас потребуются жертвы ради большего дела, и ваша преданность ему глубока. Порой вы можете даже чувствовать себя мучеником, отдавая больше, чем получаете. Но перевёрнутый взгляд на привычное дарит новое прозрение и свежий подход к старым проблемам. Отпуская контроль, вы проходите своего рода посвящение в высшее знание. Пауза, которую вы принимаете сейчас, принесёт вам мудрость, какую не получить иным путём.</translation>
    </message>
    <message>
        <source>Delays, Devotion, Sacrifices, Martyrdom, Reversal, Holding Back, Initiation</source>
        <translation>Задержки, преданность, жертвы, мученичество, переворот, сдержанность, посвящение</translation>
    </message>
    <message>
        <source>King of Wands</source>
        <translation>Король Жезлов</translation>
    </message>
    <message>
        <source>The King of Wands upright sits on a throne carved with lions and salamanders, a bold and natural leader full of vision and fire. You have the spirit of an entrepreneur and you love turning ideas into real, living projects. Your inspiration lights up everyone around you. You are mature enough to temper your passion with strong wisdom, and you rarely act without a clear sense of direction. Honor matters deeply to you, and you keep your promises. The salamander biting its own tail on his robe shows that a well-tended fire renews itself. Use your power to encourage others, and together you achieve great things.</source>
        <translation>Король Жезлов в прямом положении восседает на троне, украшенном львами и саламандрами, — смелый прирождённый лидер, полный замыслов и огня. В вас живёт дух предпринимателя, и вы любите превращать идеи в настоящие, живые дела. Ваше вдохновение зажигает всех вокруг. Вы достаточно зрелы, чтобы умерять страсть глубокой мудростью, и редко действуете, не понимая ясно, куда идёте. Честь для вас очень важна, и вы держите слово. Саламандра на его мантии, кусающая собственный хвост, показывает, что огонь, который умело поддерживают, обновляет себя сам. Используйте свою силу, чтобы ободрять других, и вместе вы добьётесь великого.</translation>
    </message>
    <message>
        <source>Entrepreneur, Inspiration, Boldness, Leadership, Mature, Honor, Strong Wisdom</source>
        <translation>Предприимчивость, вдохновение, смелость, лидерство, зрелость, честь, глубокая мудрость</translation>
    </message>
    <message>
        <source>King of Pentacles</source>
        <translation>Король Пентаклей</translation>
    </message>
    <message>
        <source>The King of Pentacles upright sits among grapes and flowers, a mature and patient figure who has built lasting security through steady effort, just as you have done. You are enterprising and practical, and you know how to make a business thrive. Others see you as loyal and reliable, and they come to you when money or property is at stake. Your influence rests on results, not on words. Wealth does not make you idle; the castle behind him on the card was built stone by stone, and you know the worth of every one. Shared with those around you, your success makes you a pillar of your community.</source>
        <translation>Король Пентаклей в прямом положении восседает среди виноградных гроздьев и цветов — зрелый и терпеливый человек, который упорным трудом создал прочное благополучие, как это сделали и вы. Вы предприимчивы и практичны и знаете, как сделать дело процветающим. Окружающие считают вас верным и надёжным человеком и приходят к вам, когда речь идёт о деньгах или имуществе. Ваше влияние держится на результатах, а не на словах. Богатство не располагает вас к праздности: замок за его спиной на карте построен камень за камнем, и вы знаете цену каждому камню. Когда вы делитесь успехом с теми, кто рядом, вы становитесь опорой своего окружения.</translation>
    </message>
    <message>
        <source>Mature, Patient, Security, Loyal, Influence, Reliable, Enterprising</source>
        <translation>Зрелость, терпение, обеспеченность, верность, влияние, надёжность, предприимчивость</translation>
    </message>
    <message>
        <source>Knight of Swords</source>
        <translation>Рыцарь Мечей</translation>
    </message>
    <message>
        <source>The Knight of Swords upright rides into the wind at full gallop, sword raised, and he mirrors your speed and sharp intelligence. You are direct, logical and authoritative, you say exactly what you think, and you love a good argument. Yet this card also carries a warning, for your impulsive actions can lead to disputes and bad blood. The torn clouds and bent trees behind him show the storm that haste can raise. You may seem aggressive when you only mean to be honest. Learn to pause before you strike, and your courage becomes a true force for good.</source>
        <translation>Рыцарь Мечей в прямом положении во весь опор мчится навстречу ветру, подняв меч, и отражает вашу стремительность и острый ум. Вы прямолинейны, логичны и властны, говорите ровно то, что думаете, и любите хороший спор. Но эта карта несёт и предупреждение: импульсивные поступки могут привести к ссорам и вражде. Рваные облака и согнутые ветром деревья за его спиной показывают бурю, которую способна поднять спешка. Вашу прямоту порой принимают за агрессию, хотя вы хотите лишь честности. Научитесь делать паузу перед ударом, и ваша смелость станет настоящей силой добра.</translation>
    </message>
    <message>
        <source>Impulsive Actions, Disputes, Warning, Direct, Logical, Authoritative, Aggressive</source>
        <translation>Импульсивные поступки, ссоры, предупреждение, прямота, логика, властность, агрессивность</translation>
    </message>
    <message>
        <source>Queen of Cups</source>
        <translation>Королева Кубков</translation>
    </message>
    <message>
        <source>The Queen of Cups upright is a mature woman of the heart, and she stands for you or for the feminine wisdom you carry within. You are loving, gentle and deeply intuitive, and your hunches about people are seldom wrong. Your spiritual life is rich, and some might call your gifts those of a psychic. You offer real emotional security to the people you love. You feel things deeply, yet you are not ruled by your own moods. Your compassion is sincere and your kindness quiet. She gazes at a closed and richly worked cup, the only covered cup in the whole deck, which holds what the unconscious has not yet revealed.</source>
        <translation>Королева Кубков в прямом положении — зрелая женщина, живущая сердцем; она олицетворяет вас или женскую мудрость, которую вы носите в себе. В вас много любви и мягкости, вы глубоко интуитивны, и ваши догадки о людях редко ошибаются. Ваша духовная жизнь богата, и кто-то даже назвал бы ваши способности экстрасенсорными. Вы даёте тем, кого любите, настоящую эмоциональную защищённость. Вы глубоко чувствуете, но не позволяете собственным настроениям управлять вами. Ваше сострадание искренне, а доброта негромка. Королева смотрит на закрытый, богато украшенный кубок — единственный кубок с крышкой во всей колоде, — который хранит то, что бессознательное ещё не открыло.</translation>
    </message>
    <message>
        <source>Mature Woman, Feminine Wisdom, Spiritual, Loving, Intuitive, Emotional Security, Psychics</source>
        <translation>Зрелая женщина, женская мудрость, духовность, любовь, интуиция, эмоциональная защищённость, ясновидение</translation>
    </message>
    <message>
        <source>Queen of Wands</source>
        <translation>Королева Жезлов</translation>
    </message>
    <message>
        <source>The Queen of Wands upright holds a sunflower and a blooming wand, with a black cat at her feet, and she stands for your energetic, passionate and charming side. You are adventurous and you gladly welcome new experiences with warmth and courage. Your creativity flows freely, and you inspire those around you. You are mature and confident, and you know your own worth. You take care of many things at once, and with grace. Follow your passions boldly, and you light a fire that other people can hardly resist.</source>
        <translation>Королева Жезлов в прямом положении держит подсолнух и цветущий жезл, а у её ног сидит чёрная кошка; она олицетворяет вашу энергичную, страстную и обаятельную сторону. Вы любите приключения и охотно, с теплом и смелостью встречаете новый опыт. Ваша творческая энергия бьёт ключом, и вы вдохновляете окружающих. Вы зрелы и уверены в себе и знаете себе цену. Вы легко справляетесь со множеством дел сразу, и всё у вас выходит изящно. Смело следуйте своим страстям, и вы зажжёте огонь, перед которым другим трудно будет устоять.</translation>
    </message>
    <message>
        <source>Adventurous, Energetic, Passionate, Inspiration, Mature, Creativity, Charming</source>
        <translation>Любовь к приключениям, энергичность, страстность, вдохновение, зрелость, творчество, обаяние</translation>
    </message>
    <message>
        <source>Knight of Pentacles</source>
        <translation>Рыцарь Пентаклей</translation>
    </message>
    <message>
        <source>The Knight of Pentacles upright sits on a heavy horse that stands quite still, and he describes you as a stable and thorough worker who sees every task through. You are efficient, reliable and patient, and you prefer a steady pace to hasty leaps. Others trust you because you keep your promises and finish what you start. You are confident in your abilities, yet you remain cautious and carefully weigh every risk. Your potential is great, and you unfold it slowly and surely over the years. When you persist, you turn small steps into lasting achievements.</source>
        <translation>Рыцарь Пентаклей в прямом положении сидит на тяжёлом коне, который стоит совершенно неподвижно, и описывает вас как стойкого и основательного труженика, что доводит до конца каждое дело. Вы деловиты, надёжны и терпеливы и предпочитаете ровный шаг поспешным прыжкам. Вам доверяют, потому что вы держите обещания и заканчиваете начатое. Вы уверены в своих силах, но не теряете осторожности и тщательно взвешиваете каждый риск. Ваш потенциал велик, и вы раскрываете его медленно, но верно, год за годом. Благодаря упорству вы превращаете маленькие шаги в прочные достижения.</translation>
    </message>
    <message>
        <source>Stable, Thorough, Efficient, Potential, Reliable, Confident, Cautious</source>
        <translation>Стабильность, основательность, деловитость, потенциал, надёжность, уверенность, осторожность</translation>
    </message>
    <message>
        <source>Queen of Swords</source>
        <translation>Королева Мечей</translation>
    </message>
    <message>
        <source>Mature, Intellectual Manipulations, Bold, Experienced, Mental Chaos, Perceptive, Witty</source>
        <translation>Зрелость, интеллектуальные манипуляции, смелость, опытность, хаос в мыслях, проницательность, остроумие</translation>
    </message>
    <message>
        <source>King of Cups</source>
        <translation>Король Кубков</translation>
    </message>
    <message>
        <source>The King of Cups upright sits calmly on a throne that floats on a rough sea, a mature and balanced figure who has mastered the waters of feeling. You are empathetic and sensitive, yet you remain calm when emotions run high around you. Your wisdom comes from long and varied experience, and others often turn to you for advice and comfort. You are diplomatic by nature, and you know how to bring peace to the most difficult situations. Your honorable feelings guide your choices. You lead with kindness, not force. With heart and head in balance, you become a steady anchor for everyone around you.</source>
        <translation>Король Кубков в прямом положении спокойно сидит на троне, что плывёт по бурному морю, — зрелая и уравновешенная фигура, покорившая воды чувств. Вы умеете сопереживать и тонко чувствуете, но сохраняете спокойствие, когда вокруг бушуют страсти. Ваша мудрость рождена долгим и разнообразным опытом, и окружающие часто обращаются к вам за советом и утешением. Вы дипломатичны по натуре и умеете принести мир в самые трудные ситуации. Ваш выбор направляет благородство чувств. Вы ведёте за собой добротой, а не силой. Когда сердце и разум в равновесии, вы становитесь надёжным якорем для всех вокруг.</translation>
    </message>
    <message>
        <source>Wisdom, Empathetic, Diplomatic, Sensitive, Mature, Honorable Feelings, Loyal</source>
        <translation>Мудрость, умение сопереживать, дипломатичность, чуткость, зрелость, благородство чувств, верность</translation>
    </message>
    <message>
        <source>Knight of Wands</source>
        <translation>Рыцарь Жезлов</translation>
    </message>
    <message>
        <source>Impulsive, Adventurous, Restless, Passionate, Hot Tempered, Energy, Flexible Intuition</source>
        <translation>Импульсивность, любовь к приключениям, непоседливость, страстность, вспыльчивость, энергия, гибкая интуиция</translation>
    </message>
    <message>
        <source>Queen of Pentacles</source>
        <translation>Королева Пентаклей</translation>
    </message>
    <message>
        <source>Mature, Material Security, Practical, Reliable, Resourceful, Good Hearted, Trustworthy</source>
        <translation>Зрелость, материальная обеспеченность, практичность, надёжность, находчивость, доброе сердце, порядочность</translation>
    </message>
    <message>
        <source>King of Swords</source>
        <translation>Король Мечей</translation>
    </message>
    <message>
        <source>The King of Swords upright sits in judgment, a mature and commanding figure whose power, like yours, lies in the mind. You have real mental strength, and you can think clearly even under heavy pressure. You are analytical and intellectual, and you base your decisions on logic and evidence, not feelings. People respect your judgment because you are fair and honorable in your dealings. You would sooner hear a hard truth than a kind lie, and you speak it plainly yourself. Your authority rests on knowledge and clear principles, and you might serve as a judge, advisor or expert. At times your standards may seem severe, yet your intentions are just. Combine your sharp intellect with compassion, and you become a wise leader whom others trust to do what is right.</source>
        <translation>Король Мечей в прямом положении восседает, верша суд, — зрелая и властная фигура, чья сила, как и ваша, заключена в уме. Ваш ум по-настоящему силён, и вы способны ясно мыслить даже под тяжёлым давлением. У вас аналитический склад и живой интеллект, и решения вы принимаете на основе логики и фактов, а не чувств. Люди уважают ваше суждение, потому что в делах вы справедливы и честны. Вы скорее выслушаете горькую правду, чем добрую ложь, и сами говорите правду прямо. Ваш авторитет держится на знаниях и ясных принципах, и из вас вышел бы хороший судья, советник или эксперт. Порой ваши требования кажутся суровыми, но намерения у вас справедливые. Соедините острый ум с состраданием — и вы станете мудрым лидером, на чью справедливость другие смогут положиться.</translation>
    </message>
    <message>
        <source>Mature, Mental strength, Power, Analytical, Intellectual, Fair, Honorable</source>
        <translation>Зрелость, сила ума, власть, аналитический склад, интеллект, справедливость, честь</translation>
    </message>
    <message>
        <source>Knight of Cups</source>
        <translation>Рыцарь Кубков</translation>
    </message>
    <message>
        <source>The Knight of Cups upright rides slowly, holding out a cup as if it were a gift, and he speaks of the romantic and refined spirit in you that follows the heart. This card often brings an offer of love, an invitation or a new emotional beginning. You are kind and charming, and you approach others with grace and sincerity. Your ideas are sometimes fanciful, and you may dream more than you act. You can also be temperamental, and when hurt, you may turn aggressive. When you balance your ideals with reality, your gentle nature brings joy to those you love.</source>
        <translation>Рыцарь Кубков в прямом положении едет шагом, протягивая кубок, словно подарок, и говорит о романтичной и утончённой натуре в вас, что следует зову сердца. Эта карта часто приносит признание в любви, приглашение или новое начало в чувствах. Вы добры и обаятельны и подходите к людям с изяществом и искренностью. Ваши замыслы порой причудливы, и мечтаете вы, бывает, больше, чем действуете. Ваше настроение переменчиво, а обидевшись, вы можете перейти в нападение. Если вы научитесь соизмерять идеалы с действительностью, ваша мягкая натура принесёт радость тем, кого вы любите.</translation>
    </message>
    <message>
        <source>Offer of Love, Kindness, Temperamental, Aggressive, Fanciful, Refined, Romantic</source>
        <translation>Признание в любви, доброта, переменчивость, агрессивность, мечтательность, утончённость, романтичность</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>Огонь</translation>
    </message>
    <message>
        <source>Suit of Wands</source>
        <translation>масть Жезлов</translation>
    </message>
    <message>
        <source>Inspiration, Creativity</source>
        <translation>Вдохновение, творчество</translation>
    </message>
    <message>
        <source>South</source>
        <translation>Юг</translation>
    </message>
    <message>
        <source>Spring and Summer</source>
        <translation>Весна и лето</translation>
    </message>
    <message>
        <source>The Suit of Wands represents the element of Fire, the most active and outgoing of the four elements. Fire is warmth, light and movement; it stands for the spark of life, for will, ambition and the urge to create something new. People with a strong Fire element are enthusiastic, courageous and full of energy, and they like to take the lead. At its best Fire inspires and warms others, but left unchecked it can burn out quickly or turn into impatience and anger.</source>
        <translation>Масть Жезлов представляет стихию Огня — самую деятельную и открытую из четырёх стихий. Огонь — это тепло, свет и движение; он олицетворяет искру жизни, волю, честолюбие и стремление создать что-то новое. Люди с сильной стихией Огня полны воодушевления, смелы и энергичны, и им нравится вести за собой. В лучших своих проявлениях Огонь вдохновляет и согревает других, но если его не сдерживать, он может быстро выгореть или обернуться нетерпением и гневом.</translation>
    </message>
    <message>
        <source>The Suit of Wands is one of the four suits of the Minor Arcana, the fifty-six cards of the tarot deck that sit beside the twenty-two trumps of the Major Arcana. Like every suit it holds fourteen cards: the numbered cards from Ace to Ten and the four court cards, the Page, Knight, Queen and King. In older decks the suit goes by many names, among them Rods, Staves, Staffs, Batons and Scepters, and in the ordinary pack of playing cards it became the suit of Clubs. Many Wands in a reading point to new ventures and journeys.<byte value="xd"/>
On the cards the wand is shown as a rough wooden club or staff, often freshly cut from a living tree, with small green leaves still sprouting from it. It is a simple tool, yet it carries great meaning: it can be a walking stick, a weapon or a torch, while the living shoots show that its power keeps on growing. The wand thus stands for the creative force of Fire, for new ideas and for the drive that turns a bare plan into action.</source>
        <translation>Масть Жезлов — одна из четырёх мастей Младших арканов, пятидесяти шести карт колоды Таро, которые дополняют двадцать два козыря Старших арканов. Как и в любой масти, в ней четырнадцать карт: числовые от Туза до Десятки и четыре придворные — Паж, Рыцарь, Королева и Король. В старых колодах у этой масти много названий, среди них Посохи, Палки, Трости, Булавы и Скипетры, а в обычной колоде игральных карт она превратилась в трефы. Много Жезлов в раскладе указывает на новые начинания и путешествия.<byte value="xd"/>
На картах жезл изображён как грубая деревянная дубина или посох, часто только что срезанный с живого дерева, и на нём ещё пробиваются маленькие зелёные листья. Это простой инструмент, но в нём заключён глубокий смысл: он может быть дорожным посохом, оружием или факелом, а живые побеги показывают, что его сила продолжает расти. Поэтому жезл олицетворяет творческую силу Огня, новые идеи и напор, который превращает голый замысел в действие.</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>Земля</translation>
    </message>
    <message>
        <source>Suit of Pentacles</source>
        <translation>масть Пентаклей</translation>
    </message>
    <message>
        <source>Knowledge, Ability</source>
        <translation>Знание, умение</translation>
    </message>
    <message>
        <source>North</source>
        <translation>Север</translation>
    </message>
    <message>
        <source>Winter</source>
        <translation>Зима</translation>
    </message>
    <message>
        <source>The Suit of Pentacles represents the element of Earth, the most solid and stable of the four elements. Earth stands for the material world: the body, work, money, property and the fruits of patient effort. People with a strong Earth element are practical and trust what they can touch. Too much Earth makes a person heavy and slow, like a field under winter frosts.</source>
        <translation>Масть Пентаклей представляет стихию Земли — самую плотную и устойчивую из четырёх стихий. Земля олицетворяет материальный мир: тело, работу, деньги, собственность и плоды терпеливого труда. Люди с сильной стихией Земли практичны и доверяют тому, что можно потрогать руками. Избыток Земли делает человека тяжёлым и медлительным, словно поле, скованное зимними морозами.</translation>
    </message>
    <message>
        <source>The Suit of Pentacles is one of the four suits of the Minor Arcana and is linked with the element of Earth. In older decks it is also called Coins, Disks or Deniers, and in the ordinary pack of playing cards it became the suit of Diamonds. Each card shows a golden coin marked with a five-pointed star, a symbol of the material world and of the human hand at work upon it. The cards of this suit deal with money, trade, property, health and the home, and with the skills and knowledge that bring steady reward. The Ace, a coin held out of a cloud, promises a new start.</source>
        <translation>Масть Пентаклей — одна из четырёх мастей Младших арканов, она связана со стихией Земли. В старых колодах её также называют Монетами, Дисками или Денариями, а в обычной колоде игральных карт она превратилась в бубны. На каждой карте изображена золотая монета с пятиконечной звездой — символ материального мира и человеческой руки, что трудится над ним. Карты этой масти говорят о деньгах, торговле, собственности, здоровье и доме, а также об умениях и знаниях, которые приносят стабильный доход. Туз — монета, протянутая из облака, — сулит новое начало.</translation>
    </message>
    <message>
        <source>Air</source>
        <translation>Воздух</translation>
    </message>
    <message>
        <source>Suit of Swords</source>
        <translation>масть Мечей</translation>
    </message>
    <message>
        <source>Courage, Strength, Truth, Justice</source>
        <translation>Смелость, сила, истина, справедливость</translation>
    </message>
    <message>
        <source>East</source>
        <translation>Восток</translation>
    </message>
    <message>
        <source>Autumn</source>
        <translation>Осень</translation>
    </message>
    <message>
        <source>The Suit of Swords represents the element of Air, the element of the mind. Air stands for thought, reason, speech and the quest for truth and fairness. People with a strong Air element are quick, curious and clear in their thoughts, though they may live too much in their heads.</source>
        <translation>Масть Мечей представляет стихию Воздуха — стихию ума. Воздух олицетворяет мысль, разум, речь и поиск истины и справедливости. Люди с сильной стихией Воздуха быстры, любознательны и ясно мыслят, хотя порой слишком уходят в свои мысли.</translation>
    </message>
    <message>
        <source>The Suit of Swords is one of the four suits of the Minor Arcana and belongs to the element of Air. In some decks and traditions it is also known as Blades or Epees, and in the ordinary pack of playing cards it became the suit of Spades, a name that comes from the Spanish word espada. Each card shows one or more swords, upright or crossed. Its fourteen cards run from Ace to Ten and then to the Page, Knight, Queen and King. The suit deals with the mind, with thought, words and decisions, and with the courage, strength, truth and justice that a clear mind can bring.<byte value="xd"/>
The sword is a weapon, and so this suit is above all about struggle. Its cards show conflict, quarrels, worry and grief, but also the strength to face them. The sword cuts through confusion and falsehood, and it can clear a path through every obstacle that stands in the way. Many of the cards in this suit look harsh or even frightening, yet their message is seldom one of simple defeat: they remind us that difficulties are part of life and that they can be overcome with honesty, a sharp mind and a strong will. The sword is double-edged, and it may wound the one who carries it as easily as it protects.</source>
        <translation>Масть Мечей — одна из четырёх мастей Младших арканов, она принадлежит стихии Воздуха. В некоторых колодах и традициях её называют также Клинками или Шпагами, а в обычной колоде игральных карт она превратилась в пики; её английское название, spades, восходит к испанскому слову espada — «меч». На каждой карте изображены один или несколько мечей, поднятых вертикально или скрещённых. Её четырнадцать карт идут от Туза до Десятки, а затем — Паж, Рыцарь, Королева и Король. Эта масть говорит об уме, о мыслях, словах и решениях, а также о смелости, силе, истине и справедливости, которые способен дать ясный ум.<byte value="xd"/>
Меч — это оружие, и потому эта масть прежде всего о борьбе. Её карты показывают конфликты, ссоры, тревоги и горе, но также и силу встретить их лицом к лицу. Меч рассекает путаницу и ложь и может проложить путь через любое препятствие. Многие карты этой масти выглядят суровыми и даже пугающими, но их послание редко сводится к простому поражению: они напоминают, что трудности — часть жизни и что их можно преодолеть честностью, острым умом и сильной волей. Меч обоюдоостр: он может ранить того, кто его носит, так же легко, как и защитить.</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>Вода</translation>
    </message>
    <message>
        <source>Suit of Cups</source>
        <translation>масть Кубков</translation>
    </message>
    <message>
        <source>Creativity, Love, Emotional, Sensitive</source>
        <translation>Творчество, любовь, эмоциональность, чуткость</translation>
    </message>
    <message>
        <source>West</source>
        <translation>Запад</translation>
    </message>
    <message>
        <source>Summer</source>
        <translation>Лето</translation>
    </message>
    <message>
        <source>The Suit of Cups represents the element of Water, the element of feeling and of the inner life. Water stands for emotion, love, intuition and imagination, and like water it flows, adapts and reflects what is around it. People with a strong Water element are receptive and caring, and they recall how things felt, not what was said. Yet still water can grow stale, and too much of it may drown a person in their feelings.</source>
        <translation>Масть Кубков представляет стихию Воды — стихию чувств и внутренней жизни. Вода олицетворяет эмоции, любовь, интуицию и воображение; как и настоящая вода, эта стихия течёт, приспосабливается и отражает всё, что её окружает. Люди с сильной стихией Воды восприимчивы и заботливы и помнят, какие чувства вызывало событие, а не что было сказано. Но спокойная вода может зацвести, а избыток Воды способен утопить человека в его собственных чувствах.</translation>
    </message>
    <message>
        <source>The Suit of Cups is one of the four suits of the Minor Arcana and is ruled by the element of Water. In older decks it is also called Chalices, Goblets, Grails or Vessels, and in the ordinary pack of playing cards it became the suit of Hearts, a fitting name for the suit of feeling. Its fourteen cards run from the Ace to the Ten and then to the four court cards. The suit speaks of love, friendship, family and relationships, of emotions, dreams and creativity, and of the gentle, sensitive side of our nature. Its cards often show joy and happy gatherings, but also longing, regrets and the wish for something more.<byte value="xd"/>
The Ace of Cups is the root of the whole suit. It shows a single cup held up by a hand that reaches out of a cloud, with five streams of water pouring over its rim and a white dove descending toward it. It stands for the beginnings of love, for an overflowing heart and for new emotional and spiritual joy. When it appears in a reading it may announce a new relationship, a birth, or a time of happiness and deep contentment.</source>
        <translation>Масть Кубков — одна из четырёх мастей Младших арканов, ею управляет стихия Воды. В старых колодах её также называют Чашами, Бокалами, Граалями или Сосудами, а в обычной колоде игральных карт она превратилась в черви; их знак — сердце, и для масти чувств трудно придумать символ удачнее. Её четырнадцать карт идут от Туза до Десятки, а затем — четыре придворные карты. Эта масть говорит о любви, дружбе, семье и отношениях, об эмоциях, мечтах и творчестве, о мягкой, чувствительной стороне нашей натуры. Её карты часто показывают радость и весёлые застолья, но также тоску, сожаления и желание чего-то большего.<byte value="xd"/>
Туз Кубков — корень всей масти. На нём изображён единственный кубок в руке, протянутой из облака; через его край льются пять струй воды, а сверху к нему спускается белый голубь. Он олицетворяет зарождение любви, переполненное сердце и новую радость, душевную и духовную. Выпав в раскладе, он может возвещать новые отношения, рождение или время счастья и глубокого удовлетворения.</translation>
    </message>
    <message>
        <source>Saturn</source>
        <translation>Сатурн</translation>
    </message>
    <message>
        <source>The World</source>
        <translation>Мир</translation>
    </message>
    <message>
        <source>Expansion, Outcomes, Reward, Awareness, Perfection, Accomplishment, Integration</source>
        <translation>Расширение, итоги, награда, осознанность, совершенство, свершение, целостность</translation>
    </message>
    <message>
        <source>Mars</source>
        <translation>Марс</translation>
    </message>
    <message>
        <source>The Tower</source>
        <translation>Башня</translation>
    </message>
    <message>
        <source>Shaken Foundation, Sudden Changes, Downfall, Release, Destruction, Upheaval, Revelation</source>
        <translation>Пошатнувшийся фундамент, внезапные перемены, крах, освобождение, разрушение, потрясение, откровение</translation>
    </message>
    <message>
        <source>Mars, the red planet, is named after the Roman god of war, and in astrology it is the planet of energy, action, courage and desire. It shows how a person asserts themselves, how they fight for what they want and how they handle anger. Mars rules Aries and, in traditional astrology, Scorpio as well. Its metal is iron, its day Tuesday, and its glyph, a circle with an arrow, shows the shield and spear of war. Its red color comes from rust in the dust of its surface, and its two moons are named Phobos and Deimos, Fear and Dread, after the sons of the war god. People ruled by Mars are bold, energetic and competitive, and they often excel as soldiers, surgeons or athletes. In Aries the energy of Mars is open and fiery; in Scorpio it goes inward and becomes stamina and willpower. Unused Mars energy turns into friction; sport or hard physical work is its best outlet.<byte value="xd"/>
When Mars is well placed, its fire gives strength and daring; when badly placed, it brings conflict, accidents and sudden upheaval.</source>
        <translation>Марс, красная планета, назван в честь римского бога войны, и в астрологии это планета энергии, действия, смелости и желания. Он показывает, как человек утверждает себя, как добивается того, чего хочет, и как справляется с гневом. Марс управляет Овном, а в традиционной астрологии ещё и Скорпионом. Его металл — железо, его день — вторник, а его символ, круг со стрелой, изображает щит и копьё воина. Красный цвет планете придаёт ржавчина в пыли на её поверхности, а два её спутника носят имена Фобос и Деймос — Страх и Ужас — в честь сыновей бога войны. Люди, которыми правит Марс, смелы, энергичны и любят соперничество; они часто преуспевают как военные, хирурги или спортсмены. В Овне энергия Марса открыта и огненна; в Скорпионе она уходит внутрь и становится выносливостью и силой воли. Неизрасходованная энергия Марса оборачивается трениями и раздражением; лучший выход для неё — спорт или тяжёлый физический труд.<byte value="xd"/>
Когда Марс хорошо расположен, его огонь даёт силу и отвагу; когда расположен плохо, он приносит конфликты, несчастные случаи и внезапные потрясения.</translation>
    </message>
    <message>
        <source>The Sun</source>
        <translation>Солнце</translation>
    </message>
    <message>
        <source>The Sun is the center of our solar system and the source of all light and life on Earth. Strictly it is a star and not a planet, but astrology counts it among the planets, and it is the most important one of all, for the sign the Sun occupies at birth is the sun sign most people know as their star sign. The Sun stands for the self, the will, vitality and the wish to shine. It rules Leo, and it is exalted in Aries, the sign where its power is said to be greatest. It spends about a month in each sign, its metal is gold and its day is Sunday. A strong Sun gives a person a sense of purpose and a need to create something that bears their own name, from a family to a business or a work of art. Its glyph, a circle with a dot at its center, shows the spirit within the self.</source>
        <translation>Солнце — центр нашей Солнечной системы и источник всего света и жизни на Земле. Строго говоря, это звезда, а не планета, но астрология причисляет его к планетам, причём к самой важной из всех: знак, в котором Солнце стоит в момент рождения, — это солнечный знак, тот самый, который большинство людей называет своим знаком зодиака. Солнце олицетворяет личность, волю, жизненную силу и желание сиять. Оно управляет Львом и находится в экзальтации в Овне — знаке, где, как считается, его сила наибольшая. В каждом знаке оно проводит около месяца, его металл — золото, а его день — воскресенье. Сильное Солнце даёт человеку ощущение цели и потребность создать нечто, что будет носить его имя, — от семьи до собственного дела или произведения искусства. Его символ — круг с точкой в центре — изображает дух внутри личности.</translation>
    </message>
    <message>
        <source>Jupiter</source>
        <translation>Юпитер</translation>
    </message>
    <message>
        <source>Wheel of Fortune</source>
        <translation>Колесо Фортуны</translation>
    </message>
    <message>
        <source>Vision, Luck, Change, Karma, Destiny, Opportunity, Choices</source>
        <translation>Прозорливость, удача, перемены, карма, судьба, возможность, выбор</translation>
    </message>
    <message>
        <source>Jupiter is the largest planet of the solar system and is named after the king of the Roman gods. In astrology it is the great benefic, the planet of growth, luck, wisdom and abundance. It rules Sagittarius and, in traditional astrology, Pisces as well. Jupiter takes about twelve years to circle the zodiac, about a year in each sign, and each return to its place at birth opens a new cycle of growth. Its day is Thursday and its metal is tin. Those born under Jupiter look for meaning and like to see the big picture; under Sagittarius this turns outward into travel and study, under Pisces inward into faith. Its faults come from excess: too much food, too many plans and too little sense of when to stop.</source>
        <translation>Юпитер — самая большая планета Солнечной системы, названная в честь царя римских богов. В астрологии это «Большое Счастье», великий благодетель, планета роста, удачи, мудрости и изобилия. Он управляет Стрельцом, а в традиционной астрологии ещё и Рыбами. Юпитер обходит зодиак примерно за двенадцать лет, проводя около года в каждом знаке, и каждое его возвращение на место, которое он занимал в момент рождения, открывает новый цикл роста. Его день — четверг, его металл — олово. Люди, которыми правит Юпитер, ищут смысл и любят видеть картину целиком; в Стрельце это стремление обращено вовне, к путешествиям и учёбе, в Рыбах — внутрь, к вере. Его недостатки происходят от избытка: слишком много еды, слишком много планов и слишком слабое чувство меры.</translation>
    </message>
    <message>
        <source>Mercury</source>
        <translation>Меркурий</translation>
    </message>
    <message>
        <source>The Magician</source>
        <translation>Маг</translation>
    </message>
    <message>
        <source>Knowledge, Power, Action, Individuality, Agent of Change, Skill, Unknown Abilities</source>
        <translation>Знание, сила, действие, индивидуальность, двигатель перемен, мастерство, неизведанные способности</translation>
    </message>
    <message>
        <source>Mercury is the smallest planet and the one closest to the Sun, and no planet circles the Sun faster: its year lasts only eighty-eight days. It is named after the messenger of the Roman gods, and in astrology it rules the mind, speech, writing, learning, trade and travel. Mercury rules two signs, Gemini and Virgo. Under Gemini this energy is lively and sociable; under Virgo it becomes careful, precise and practical. People ruled by Mercury are clever with their hands as well as with their words, and they tend to keep a notebook, a list or a plan close at hand. About three times a year Mercury seems to move backward through the sky; astrologers link these retrograde weeks with delays, mix-ups and broken machines, and advise checking the small print before signing anything. Its day is Wednesday, mercredi in French, and its metal is quicksilver, the liquid metal that also bears its name.</source>
        <translation>Меркурий — самая маленькая планета и ближайшая к Солнцу, и ни одна планета не обходит Солнце быстрее: его год длится всего восемьдесят восемь дней. Он назван в честь вестника римских богов, и в астрологии он отвечает за ум, речь, письмо, учёбу, торговлю и путешествия. Меркурий управляет двумя знаками — Близнецами и Девой. В Близнецах эта энергия живая и общительная; в Деве она становится внимательной, точной и практичной. У людей, которыми правит Меркурий, умелые руки и хорошо подвешенный язык, а блокнот, список или план у них, как правило, наготове. Примерно три раза в год Меркурий словно движется по небу назад; астрологи связывают эти недели ретроградности с задержками, путаницей и поломками техники и советуют, прежде чем что-то подписать, прочесть всё, что написано мелким шрифтом. Его день — среда, по-французски mercredi, а его металл — ртуть, жидкий металл, который во многих языках тоже носит его имя.</translation>
    </message>
    <message>
        <source>Venus</source>
        <translation>Венера</translation>
    </message>
    <message>
        <source>The Empress</source>
        <translation>Императрица</translation>
    </message>
    <message>
        <source>Venus is the brightest planet in the night sky and is named after the Roman goddess of love and beauty. Because it shines just before sunrise or just after sunset, it has long been called the morning star and the evening star. In astrology it is the planet of love, harmony, pleasure, art and the things we value. It rules two signs, Taurus and Libra: in Taurus it delights in the senses, in food, touch and the living earth, and in Libra in partnership, manners and the art of living well together. Its day is Friday, vendredi in French, its metal is copper, and it is exalted in Pisces, the sign of the fishes.</source>
        <translation>Венера — самая яркая планета ночного неба, названная в честь римской богини любви и красоты. Поскольку она сияет незадолго до восхода или вскоре после заката, её издавна называют утренней и вечерней звездой. В астрологии это планета любви, гармонии, удовольствия, искусства и всего, что мы ценим. Она управляет двумя знаками — Тельцом и Весами: в Тельце она наслаждается ощущениями, едой, прикосновениями и живой землёй, а в Весах — партнёрством, хорошими манерами и искусством жить в согласии. Её день — пятница, по-французски vendredi, её металл — медь, а в экзальтации она находится в Рыбах, знаке двух рыб.</translation>
    </message>
    <message>
        <source>The Moon</source>
        <translation>Луна</translation>
    </message>
    <message>
        <source>The Moon is the Earth&apos;s only natural satellite and the closest of the heavenly bodies, and after the Sun it is the second great light of the sky. It has no light of its own but reflects that of the Sun, and its changing phases have always been linked with the tides, with fertility and with the rhythms of life. In astrology the Moon stands for the emotions, the instincts, memory, the home and the mother. It rules Cancer and is exalted in Taurus; its day is Monday, named after it, and its metal is silver. Those with a strong Moon need a settled base, familiar faces and regular habits, and they do their best work when they feel secure. Their lives tend to move in cycles, and many notice that their energy ebbs and flows with the lunar month. Its glyph is a crescent, the shape it shows after the new moon.<byte value="xd"/>
While the Sun shows who we want to be, the Moon shows what we need in order to feel safe and at peace. Its sign at birth reveals how a person reacts to the world, how they care for others and how they wish to be cared for in return. It crosses a sign in about sixty hours.</source>
        <translation>Луна — единственный естественный спутник Земли и ближайшее к нам небесное тело, а после Солнца — второе великое светило неба. Собственного света у неё нет, она отражает свет Солнца, а смену её фаз всегда связывали с приливами, плодородием и ритмами жизни. В астрологии Луна олицетворяет эмоции, инстинкты, память, дом и мать. Она управляет Раком и находится в экзальтации в Тельце; её день — понедельник, во многих языках названный в её честь, а её металл — серебро. Людям с сильной Луной нужны надёжный тыл, знакомые лица и привычный уклад, и лучше всего они работают, когда чувствуют себя в безопасности. Их жизнь обычно движется циклами, и многие замечают, что их силы прибывают и убывают вместе с лунным месяцем. Её символ — серп, форма, которую она принимает после новолуния.<byte value="xd"/>
Если Солнце показывает, какими мы хотим быть, то Луна — что нам нужно, чтобы чувствовать себя защищёнными и спокойными. Знак, в котором она стоит в момент рождения, раскрывает, как человек откликается на мир, как заботится о других и какой заботы ждёт в ответ. Каждый знак Луна проходит примерно за шестьдесят часов.</translation>
    </message>
    <message>
        <source>You may be pioneers in your fields, the first to try what others only talk about. Ruled by Mars and born at the start of the zodiac, you carry a natural drive to begin things, and you greet new challenges with courage and an open heart. You are energetic, enthusiastic and quick to act, and your confidence is infectious, so people gladly follow where you lead. You are honest and direct; what you think is what you say, and others always know where they stand with you. You love competition and rarely quit before the finish line. Your optimism helps you recover quickly from setbacks, and you seldom hold a grudge for long. Generous and warm, you will stand up for a friend or a cause you believe in without a second thought.</source>
        <translation>Вы можете стать первопроходцами в своём деле — первыми, кто пробует то, о чём другие только говорят. Вами управляет Марс, и, рождённые в начале зодиака, вы несёте в себе природное стремление начинать, а новые вызовы встречаете смело и с открытым сердцем. Вы энергичны, полны энтузиазма и быстро действуете, а ваша уверенность заразительна, так что люди охотно идут за вами. Вы честны и прямолинейны: что думаете, то и говорите, и окружающие всегда знают, чего от вас ждать. Вы любите соревноваться и редко сходите с дистанции раньше финиша. Оптимизм помогает вам быстро оправляться от неудач, и вы редко долго держите обиду. Щедрые и сердечные, вы не раздумывая встанете на защиту друга или дела, в которое верите.</translation>
    </message>
    <message>
        <source>You may be arrogant and domineering. Being so sure of your own way, you can brush aside the ideas of others and expect everyone to keep pace. Your patience is thin, and when things move too slowly you may lose interest or push ahead alone. You act first and think later, which leads to rash decisions and needless risks. Your temper flares quickly, and although it cools just as fast, words spoken in the heat of the moment can wound those around you. You may start many projects and leave others to finish them. Learning to listen, to wait and to share the credit would make you an even stronger leader.</source>
        <translation>Вы бываете высокомерны и властны. Вы так уверены в своём пути, что можете отмахиваться от чужих идей и ждать, что все будут за вами поспевать. Терпения у вас мало, и когда дела идут слишком медленно, вы можете потерять интерес или двинуться дальше в одиночку. Вы сначала действуете, а потом думаете — отсюда поспешные решения и ненужный риск. Вы быстро вспыхиваете, и хотя так же быстро остываете, слова, сказанные сгоряча, могут ранить тех, кто рядом. Вы можете взяться за множество дел и оставить другим их заканчивать. Умение слушать, ждать и делиться заслугами сделало бы вас ещё более сильным лидером.</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Красный</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Вторник</translation>
    </message>
    <message>
        <source>Leo &amp;&amp; Sagittarius</source>
        <translation>Лев и Стрелец</translation>
    </message>
    <message>
        <source>Francisco de Goya, Charlie Chaplin, Vincent van Gogh, Thomas Jefferson, Aretha Franklin</source>
        <translation>Франсиско де Гойя, Чарли Чаплин, Винсент ван Гог, Томас Джефферсон, Арета Франклин</translation>
    </message>
    <message>
        <source>Diamond</source>
        <translation>Алмаз</translation>
    </message>
    <message>
        <source>Cardinal</source>
        <translation>Кардинальный</translation>
    </message>
    <message>
        <source>You are patient and enduring in nature. Once you set yourself a goal, you work toward it steadily, and you are seldom discouraged by delays or obstacles. Ruled by Venus, you have a deep love of beauty, comfort and the good things of life: fine food, music, art and the quiet pleasures of nature. Your sign rules the throat, and many born under it have a clear voice for speech and song. You are reliable and practical, and friends and colleagues know that a promise from you will be kept. You are loyal and affectionate in love, and you offer your partner a calm and secure home. You handle money sensibly and build your wealth slowly and surely. Your steady manner has a soothing effect on others, and in a crisis you are the rock that everyone leans on.</source>
        <translation>Вы терпеливы и выносливы по натуре. Поставив перед собой цель, вы упорно идёте к ней, и задержки или препятствия редко вас обескураживают. Вами управляет Венера, и вы глубоко любите красоту, комфорт и всё хорошее в жизни: вкусную еду, музыку, искусство и тихие радости природы. Ваш знак управляет горлом, и у многих рождённых под ним ясный голос — и для речи, и для пения. Вы надёжны и практичны, и друзья и коллеги знают: если вы пообещали, то обещание выполните. В любви вы верны и нежны и дарите партнёру спокойный и защищённый дом. С деньгами вы обращаетесь разумно и приумножаете свой достаток медленно, но верно. Ваша уравновешенность успокаивающе действует на других, а в кризис вы — та скала, на которую все опираются.</translation>
    </message>
    <message>
        <source>You are very stubborn and inflexible. Once your mind is made up, no argument will move you, even when a change of course would serve you well. You dislike change and may cling to old habits long after they have stopped helping you. Your great love of comfort can slide into laziness or overindulgence, and your wish for security can make you possessive, both of your belongings and of the people you love.</source>
        <translation>Вы очень упрямы и негибки. Если вы что-то решили, никакие доводы вас не переубедят, даже когда перемена курса пошла бы вам на пользу. Вы не любите перемен и можете цепляться за старые привычки ещё долго после того, как они перестали вам помогать. Ваша большая любовь к комфорту может обернуться ленью или излишествами, а стремление к надёжности — сделать вас собственниками, и в том, что касается вещей, и в том, что касается любимых людей.</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Зелёный</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Пятница</translation>
    </message>
    <message>
        <source>Capricorn &amp;&amp; Virgo</source>
        <translation>Козерог и Дева</translation>
    </message>
    <message>
        <source>Sigmund Freud, Audrey Hepburn, Salvador Dalí, Johannes Brahms, Harper Lee</source>
        <translation>Зигмунд Фрейд, Одри Хепбёрн, Сальвадор Дали, Иоганнес Брамс, Харпер Ли</translation>
    </message>
    <message>
        <source>Emerald</source>
        <translation>Изумруд</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>Фиксированный</translation>
    </message>
    <message>
        <source>You are very adjusting in nature and settle easily into new places, jobs and circles of friends. Ruled by Mercury, you have a quick, lively mind and a hunger for information, and you are curious about almost everything. You are a gifted talker and a witty companion, able to chat with anyone from a child to a professor. You learn fast, think on your feet and can juggle several tasks at once without losing your good humor. Your versatility makes you feel at home in writing, teaching, trade and the media, and in any varied work. You are youthful in spirit at every age, and your playful charm wins you many friends. You see both sides of a question, which makes you open-minded and fair, and you love to share ideas and bring people together.</source>
        <translation>Вы очень легко приспосабливаетесь и быстро осваиваетесь на новом месте, на новой работе и в новой компании. Вами управляет Меркурий: у вас быстрый, живой ум и жажда информации, и вам любопытно почти всё. Вы прирождённые собеседники и остроумные спутники, способные найти общий язык с кем угодно — от ребёнка до профессора. Вы быстро учитесь, соображаете на ходу и можете жонглировать несколькими делами сразу, не теряя хорошего настроения. Благодаря разносторонности вы чувствуете себя как дома в работе со словом, в преподавании, торговле и СМИ, да и в любом разнообразном деле. В любом возрасте вы молоды душой, и ваше игривое обаяние приносит вам много друзей. Вы видите обе стороны вопроса, и это делает вас непредвзятыми и справедливыми, а ещё вы любите делиться идеями и сближать людей.</translation>
    </message>
    <message>
        <source>You are inconsistent in your performance. You can throw yourself into a task with great energy one day and lose all interest in it the next, leaving many things half-finished. Your restless mind is easily bored, and you may flit from one plan, hobby or person to another. You can be nervous and high-strung, and your moods can change as quickly as the weather. At times you may be superficial, knowing a little about many things but not much about any one of them, and your quick tongue can slip into gossip or small untruths.</source>
        <translation>Вы непостоянны в делах. Сегодня вы с головой бросаетесь в работу, а завтра теряете к ней всякий интерес, и многое так и остаётся недоделанным. Ваш беспокойный ум быстро начинает скучать, и вы можете порхать от одного плана, увлечения или человека к другому. Вы бываете нервны и возбудимы, а настроение у вас меняется так же быстро, как погода. Порой вы поверхностны: знаете понемногу о многом, но ни о чём — глубоко, а бойкий язык может довести вас до сплетен или мелкой лжи.</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Жёлтый</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Среда</translation>
    </message>
    <message>
        <source>Aquarius &amp;&amp; Libra</source>
        <translation>Водолей и Весы</translation>
    </message>
    <message>
        <source>Marilyn Monroe, John F. Kennedy, Igor Stravinsky, Ralph Waldo Emerson, Frank Lloyd Wright</source>
        <translation>Мэрилин Монро, Джон Ф. Кеннеди, Игорь Стравинский, Ральф Уолдо Эмерсон, Фрэнк Ллойд Райт</translation>
    </message>
    <message>
        <source>Agate</source>
        <translation>Агат</translation>
    </message>
    <message>
        <source>Mutable</source>
        <translation>Мутабельный</translation>
    </message>
    <message>
        <source>You are very sensitive in nature and feel the moods of those around you as if they were your own. Ruled by the Moon, you have a deep emotional life and a strong intuition that rarely lets you down. Home and family mean everything to you, and you work tirelessly to make your home a warm and safe refuge. You are caring, protective and nurturing, and friends in trouble know they can always turn to you for comfort and wise advice. Your memory is excellent, and you treasure the past, old friends, family stories and keepsakes. You are loyal and devoted in love, and once you give your heart you give it completely. Like the crab of your sign, you have real tenacity; once you take hold of what counts, you never let it go. You are also shrewd with money and careful to save up for the future. Your imagination is rich, and your kindness makes people feel understood.</source>
        <translation>Вы очень чувствительны по натуре и ощущаете настроения окружающих как свои собственные. Вами управляет Луна: у вас глубокая эмоциональная жизнь и сильная интуиция, которая редко подводит. Дом и семья значат для вас всё, и вы не жалеете сил, чтобы ваш дом был тёплым и надёжным убежищем. Вы заботливы, умеете защищать и опекать, и друзья в беде знают, что всегда могут прийти к вам за утешением и мудрым советом. У вас прекрасная память, и вы бережно храните прошлое: старых друзей, семейные истории и памятные вещицы. В любви вы верны и преданны, и если уж отдаёте сердце, то отдаёте его целиком. Как и Рак, символ вашего знака, вы по-настоящему цепки: ухватившись за то, что важно, вы уже не отпускаете. Кроме того, вы расчётливы в денежных делах и предусмотрительно откладываете на будущее. Воображение у вас богатое, а ваша доброта дарит людям чувство, что их понимают.</translation>
    </message>
    <message>
        <source>You are very moody, and your feelings rise and fall like the tides of the Moon that rules you. A small slight can hurt you deeply, and when you are hurt you tend to withdraw into your shell instead of saying what is wrong. You may be overly cautious and suspicious of new people, and you can hold on to old wounds for years. Your protective love can turn clingy or possessive, and you may smother those you care for. You sometimes use self-pity or sulking to get your way, and your constant worry about the future can keep you from taking chances that would help you grow.</source>
        <translation>Вы очень переменчивы в настроении, и ваши чувства то поднимаются, то спадают, как приливы Луны, которая вами управляет. Небольшая обида может глубоко ранить вас, и, обидевшись, вы скорее прячетесь в свою раковину, чем говорите, что не так. Вы бываете чрезмерно осторожны и подозрительны к новым людям и годами помните старые раны. Ваша заботливая любовь может стать навязчивой или собственнической, и вы рискуете задушить ею тех, кто вам дорог. Порой вы добиваетесь своего жалостью к себе или обиженным молчанием, а постоянная тревога о будущем может помешать вам рискнуть там, где риск помог бы вам вырасти.</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Серебристый</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Понедельник</translation>
    </message>
    <message>
        <source>Pisces &amp;&amp; Scorpio</source>
        <translation>Рыбы и Скорпион</translation>
    </message>
    <message>
        <source>Nelson Mandela, Nikola Tesla, Frida Kahlo, Helen Keller, George Orwell</source>
        <translation>Нельсон Мандела, Никола Тесла, Фрида Кало, Хелен Келлер, Джордж Оруэлл</translation>
    </message>
    <message>
        <source>Pearl</source>
        <translation>Жемчуг</translation>
    </message>
    <message>
        <source>You are leaders and have a magnetic personality. Ruled by the Sun, you shine wherever you go, and people are drawn to your warmth, confidence and sense of fun. You are generous to a fault and love to give gifts, share your success and make others feel special. You have a flair for drama and a great creative gift, whether on the stage, in the arts or in the way you run a business. You are proud, dignified and honorable, and you hold yourself to high standards. Your courage is real; you face every difficulty head-on and shield the weak. You are loyal and big-hearted in love and friendship, and you expect the same loyalty in return. Your optimism and enthusiasm lift the spirits of everyone around you, and you have a rare ability to organize people and inspire them to do their best. You enjoy life to the fullest, love luxury and celebration, and know how to make any occasion memorable. When you believe in someone, you give them your full support and help them to believe in themselves too.</source>
        <translation>Вы прирождённые лидеры, наделённые магнетическим обаянием. Вами управляет Солнце, и вы сияете, где бы ни оказались, а людей притягивают ваша теплота, уверенность и умение радоваться жизни. Вы щедры без меры и любите дарить подарки, делиться успехом и давать другим почувствовать себя особенными. У вас артистическая натура и большой творческий дар — на сцене, в искусстве или в том, как вы ведёте дела. Вы горды, исполнены достоинства и благородны и предъявляете к себе высокие требования. Ваша смелость неподдельна: вы встречаете любую трудность лицом к лицу и защищаете слабых. В любви и дружбе вы верны и великодушны и ждёте такой же верности в ответ. Ваш оптимизм и энтузиазм поднимают настроение всем вокруг, и у вас редкий дар сплачивать людей и вдохновлять их на лучшее, на что они способны. Вы наслаждаетесь жизнью сполна, любите роскошь и праздники и умеете сделать любое событие незабываемым. Когда вы в кого-то верите, вы поддерживаете этого человека всей душой и помогаете ему тоже поверить в себя.</translation>
    </message>
    <message>
        <source>You have a violent temper. When your pride is hurt or your authority questioned, you can roar like the lion that stands for your sign. You love praise and attention, and without them you may sulk or feel unappreciated. You can be vain and boastful, and your need to be at the center of things may leave too little room for others. You are sometimes bossy and overbearing and find it hard to admit you are wrong. Your love of luxury can lead you to spend far more than you earn, and your taste for show can make you pompous or snobbish. Flattery works far too well on you, and you may trust people who praise you over those who tell you the truth.</source>
        <translation>У вас бурный нрав. Когда задета ваша гордость или поставлен под сомнение ваш авторитет, вы можете зарычать, как лев — символ вашего знака. Вы любите похвалу и внимание, а без них можете дуться и чувствовать себя недооценёнными. Вы бываете тщеславны и хвастливы, а стремление быть в центре событий может оставлять слишком мало места другим. Порой вы любите командовать и давить на окружающих, и вам трудно признать свою неправоту. Любовь к роскоши может заставить вас тратить куда больше, чем вы зарабатываете, а страсть к показному блеску — сделать вас напыщенными или снобами. Лесть действует на вас слишком хорошо, и вы можете доверять тем, кто вас хвалит, больше, чем тем, кто говорит вам правду.</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Золотой</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Воскресенье</translation>
    </message>
    <message>
        <source>Aries &amp;&amp; Sagittarius</source>
        <translation>Овен и Стрелец</translation>
    </message>
    <message>
        <source>Napoleon Bonaparte, Barack Obama, Neil Armstrong, Coco Chanel, Carl Jung, Roger Federer</source>
        <translation>Наполеон Бонапарт, Барак Обама, Нил Армстронг, Коко Шанель, Карл Юнг, Роджер Федерер</translation>
    </message>
    <message>
        <source>Ruby</source>
        <translation>Рубин</translation>
    </message>
    <message>
        <source>You are very modest by nature. You do not seek the limelight, yet your careful, steady work earns you quiet respect. Ruled by Mercury, you have a sharp, analytical mind and a keen eye for detail, and little escapes your notice. You are practical, hardworking and reliable, and you take pride in doing each job properly. You love to be useful and are happiest when helping others, often behind the scenes. You are tidy, well-organized and health-conscious, and your honest advice is always sensible and well-meant.</source>
        <translation>Вы очень скромны по натуре. Вы не ищете славы, но ваш тщательный, упорный труд приносит вам тихое уважение. Вами управляет Меркурий: у вас острый аналитический ум и зоркий глаз на детали, и мало что ускользает от вашего внимания. Вы практичны, трудолюбивы и надёжны и гордитесь тем, что каждое дело выполняете как следует. Вы любите быть полезными и счастливее всего, когда помогаете другим, часто оставаясь в тени. Вы опрятны, хорошо организованы и следите за здоровьем, а ваш честный совет всегда разумен и продиктован добрыми намерениями.</translation>
    </message>
    <message>
        <source>Your need for neatness and order can turn into fussiness, and you may be hard to live or work with. You are highly critical, of others and above all of yourself, and you spot flaws in anything. You worry a good deal, especially about your health, and you may struggle to relax. Your perfectionism can make you slow to finish tasks.</source>
        <translation>Ваша любовь к чистоте и порядку может перерасти в придирчивость, и с вами бывает непросто жить или работать. Вы очень критичны — к другим и прежде всего к себе — и замечаете изъяны в чём угодно. Вы много тревожитесь, особенно о здоровье, и вам бывает трудно расслабиться. Из-за перфекционизма вы порой слишком медленно доводите дела до конца.</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Синий</translation>
    </message>
    <message>
        <source>Capricorn &amp;&amp; Taurus</source>
        <translation>Козерог и Телец</translation>
    </message>
    <message>
        <source>Mother Teresa, Michael Jackson, Agatha Christie, Ingrid Bergman, Leo Tolstoy</source>
        <translation>Мать Тереза, Майкл Джексон, Агата Кристи, Ингрид Бергман, Лев Толстой</translation>
    </message>
    <message>
        <source>Sapphire</source>
        <translation>Сапфир</translation>
    </message>
    <message>
        <source>You are highly diplomatic individuals. You have a gift for seeing every side of an argument, and you can calm a quarrel with a few well-chosen words. Ruled by Venus, you love harmony, beauty and elegance, and you have highly refined taste in art, music and dress. You are charming, gracious and easy to get along with, and you make friends wherever you go. A strong sense of justice guides you, and you cannot bear to see anyone treated unfairly. You are at your best in partnership, and you give much thought and care to your relationships. You are romantic and affectionate, and you know how to make the people you love feel cherished. Your sociable nature and good manners make you a welcome guest and a fine host.</source>
        <translation>Вы прирождённые дипломаты. У вас дар видеть все стороны спора, и несколькими удачными словами вы способны погасить ссору. Вами управляет Венера: вы любите гармонию, красоту и изящество, и у вас очень тонкий вкус в искусстве, музыке и одежде. Вы обаятельны, любезны и легки в общении и повсюду заводите друзей. Вами движет обострённое чувство справедливости, и вы не выносите, когда с кем-то обходятся нечестно. Лучше всего вы раскрываетесь в партнёрстве и уделяете своим отношениям много внимания и заботы. Вы романтичны и нежны и умеете дать любимым людям почувствовать, как они вам дороги. Общительность и хорошие манеры делают вас желанными гостями и прекрасными хозяевами.</translation>
    </message>
    <message>
        <source>You cannot take make decisions easily, because you weigh every option so carefully that the moment to act may pass you by. You dislike conflict so much that you may agree to things you do not really want, just to keep the peace. You can be easily swayed by others and may depend far too much on their approval. At times you can be vain, lazy or too fond of pleasure.</source>
        <translation>Вам трудно принимать решения: вы так тщательно взвешиваете каждый вариант, что момент для действия может пройти мимо. Вы настолько не любите конфликтов, что можете согласиться на то, чего на самом деле не хотите, лишь бы сохранить мир. Другие легко влияют на вас, и вы можете слишком зависеть от их одобрения. Порой вы бываете тщеславны, ленивы или слишком падки на удовольствия.</translation>
    </message>
    <message>
        <source>Aquarius and Gemini</source>
        <translation>Водолей и Близнецы</translation>
    </message>
    <message>
        <source>Mahatma Gandhi, Oscar Wilde, John Lennon, Eleanor Roosevelt, Serena Williams</source>
        <translation>Махатма Ганди, Оскар Уайльд, Джон Леннон, Элеонора Рузвельт, Серена Уильямс</translation>
    </message>
    <message>
        <source>Opal</source>
        <translation>Опал</translation>
    </message>
    <message>
        <source>You are intense and strong willed people who do nothing by halves. Once you commit to a goal, a person or a cause, you pursue it with remarkable determination and staying power. You have a penetrating mind and a sharp intuition, and you can see through pretense and uncover hidden truths. You are resourceful and brave, and you have a rare capacity to rebuild your life after a loss. You are deeply loyal, and those you love can count on your fierce protection. Your emotions run deep, and your passion brings depth to your friendships and your romance. You keep secrets well and make a trusted confidant. Your magnetic presence and quiet power draw people to you, and you are at your best in a crisis.</source>
        <translation>Вы страстные и волевые люди, которые ничего не делают наполовину. Посвятив себя цели, человеку или делу, вы добиваетесь своего с удивительной решимостью и упорством. У вас проницательный ум и острая интуиция, вы видите притворство насквозь и открываете скрытые истины. Вы находчивы и храбры и обладаете редкой способностью заново выстроить жизнь после потери. Вы беззаветно преданы, и те, кого вы любите, могут рассчитывать на вашу яростную защиту. Ваши чувства глубоки, а страсть наполняет и дружбу, и любовь. Вы умеете хранить секреты, и вам охотно доверяются. Ваше магнетическое присутствие и тихая сила притягивают людей, а в кризисной ситуации вы проявляете себя лучше всего.</translation>
    </message>
    <message>
        <source>Your bluntness may hurt a lot of people. You say exactly what you think, and you can be cutting when annoyed. You are secretive and find it hard to trust, so you may keep even close friends at arm&apos;s length. Jealousy and possessiveness can creep into your relationships, and you may demand a loyalty you do not always show. When wronged, you find it very hard to forgive, and you may brood over a hurt or seek revenge. Your need for control can make you manipulative, and your moods can be dark and intense.</source>
        <translation>Ваша резкость может ранить многих. Вы говорите ровно то, что думаете, и в раздражении бываете язвительны. Вы скрытны и с трудом доверяете людям, поэтому порой держите на расстоянии даже близких друзей. В ваши отношения могут прокрасться ревность и собственничество, и подчас вы требуете верности, которую сами проявляете не всегда. Если вас обидели, вам очень трудно простить, и вы склонны подолгу переживать обиду или искать мести. Потребность всё контролировать может толкать вас к манипуляциям, а настроения у вас бывают мрачными и бурными.</translation>
    </message>
    <message>
        <source>Burgundy and Black</source>
        <translation>Бордовый и чёрный</translation>
    </message>
    <message>
        <source>Cancer &amp;&amp; Pisces</source>
        <translation>Рак и Рыбы</translation>
    </message>
    <message>
        <source>Marie Curie, Pablo Picasso, Bill Gates, Claude Monet, Robert Louis Stevenson</source>
        <translation>Мария Кюри, Пабло Пикассо, Билл Гейтс, Клод Моне, Роберт Льюис Стивенсон</translation>
    </message>
    <message>
        <source>Topaz</source>
        <translation>Топаз</translation>
    </message>
    <message>
        <source>You are a happy go lucky lot, cheerful and optimistic, and you seem to find good fortune wherever you go. Ruled by generous Jupiter, you have a big heart and a giving spirit. You love freedom, travel and adventure, and you are always eager to see new places, meet new people and try new things. Your mind is broad and curious, and you are drawn to philosophy, religion, higher learning and the big questions of life. You are honest and straightforward, and you value truth above comfort. Your sense of humor is lively, and your enthusiasm is catching, so you are good company at any gathering. You are open-minded and tolerant of other cultures and beliefs. You are a natural teacher, and you enjoy passing on what you have picked up on your travels. Even when things go wrong, your faith that tomorrow will be better helps you to bounce back quickly and go on with a smile.</source>
        <translation>Вы беззаботные везунчики, жизнерадостные и оптимистичные, и удача, кажется, находит вас повсюду. Вами управляет щедрый Юпитер, и у вас большое сердце и желание дарить. Вы любите свободу, путешествия и приключения и всегда рады увидеть новые места, познакомиться с новыми людьми и попробовать что-то новое. Ваш ум широк и любознателен, вас привлекают философия, религия, высшее образование и большие вопросы жизни. Вы честны и прямодушны и цените правду выше удобства. У вас живое чувство юмора, а ваш энтузиазм заразителен, поэтому в любой компании с вами хорошо. Вы открыты и терпимы к другим культурам и убеждениям. Вы прирождённые учителя и любите делиться тем, что узнали в странствиях. Даже когда что-то идёт не так, вера в то, что завтра будет лучше, помогает вам быстро прийти в себя и идти дальше с улыбкой.</translation>
    </message>
    <message>
        <source>You may be too outspoken, saying exactly what you think without pausing to consider how your words might land. Your restlessness makes it hard for you to settle down or to commit, and you may dislike routine and responsibility. You can be careless with money and details, and you too often promise more than you can deliver. At times you may seem preachy, tactless or impatient.</source>
        <translation>Вы бываете слишком откровенны и говорите ровно то, что думаете, не задумываясь, как будут восприняты ваши слова. Непоседливость мешает вам остепениться или связать себя обязательствами, и вы можете недолюбливать рутину и ответственность. Вы бываете небрежны с деньгами и мелочами и слишком часто обещаете больше, чем можете выполнить. Порой вы кажетесь назидательными, бестактными или нетерпеливыми.</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Пурпурный</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Четверг</translation>
    </message>
    <message>
        <source>Aries &amp;&amp; Leo</source>
        <translation>Овен и Лев</translation>
    </message>
    <message>
        <source>Winston Churchill, Walt Disney, Mark Twain, Jane Austen, Frank Sinatra, Emily Dickinson, Steven Spielberg</source>
        <translation>Уинстон Черчилль, Уолт Дисней, Марк Твен, Джейн Остин, Фрэнк Синатра, Эмили Дикинсон, Стивен Спилберг</translation>
    </message>
    <message>
        <source>Turquoise</source>
        <translation>Бирюза</translation>
    </message>
    <message>
        <source>You are people with a traditional frame of mind. You respect experience, order and the lessons of the past, and you build your life on solid foundations. Ruled by Saturn, you are serious, disciplined and ambitious, and you climb toward your goals one patient step at a time. You are practical and responsible, and you are often the one who takes charge when others lose their heads. You have great powers of endurance and self-control, and hard work does not scare you. You are careful with money and plan wisely for the years ahead. Your dry, quiet sense of humor surprises those who think you stern. You are loyal, dependable and true to your word, and whatever you build, at work or at home, is made to last for many generations.</source>
        <translation>Вы люди традиционного склада. Вы уважаете опыт, порядок и уроки прошлого и строите свою жизнь на прочном фундаменте. Вами управляет Сатурн: вы серьёзны, дисциплинированы и честолюбивы и терпеливо, шаг за шагом, поднимаетесь к своим целям. Вы практичны и ответственны, и часто именно вы берёте дело в свои руки, когда другие теряют голову. Вы невероятно выносливы и умеете владеть собой, и тяжёлая работа вас не пугает. Вы осмотрительно обращаетесь с деньгами и мудро планируете на годы вперёд. Ваш сухой, негромкий юмор удивляет тех, кто считает вас суровыми. Вы верны, надёжны и держите слово, и всё, что вы создаёте, на работе или дома, строится на многие поколения.</translation>
    </message>
    <message>
        <source>You are very rigid in nature and slow to accept new ideas or methods that have not been tested. You can be pessimistic, expecting the worst and finding it hard to enjoy success once it arrives. Your ambition may become so strong that work crowds out friendship, love and rest. You can be cold, reserved and hard to get close to, and you may hide your feelings behind a stern face. At times you are too concerned with status and appearances, and you may judge others by their position rather than their nature. You can also be stingy and unforgiving.</source>
        <translation>Вы очень негибки по натуре и с трудом принимаете новые идеи или непроверенные методы. Вы бываете пессимистичны: ждёте худшего, а когда успех наконец приходит, вам трудно ему радоваться. Честолюбие может стать таким сильным, что работа вытеснит дружбу, любовь и отдых. Вы бываете холодны и сдержанны, сблизиться с вами трудно, и свои чувства вы порой прячете за суровым лицом. Временами вас слишком заботят положение и внешние приличия, и вы можете судить о людях по их статусу, а не по их натуре. Кроме того, вы бываете скупы и злопамятны.</translation>
    </message>
    <message>
        <source>Brown</source>
        <translation>Коричневый</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Суббота</translation>
    </message>
    <message>
        <source>Taurus &amp;&amp; Virgo</source>
        <translation>Телец и Дева</translation>
    </message>
    <message>
        <source>Isaac Newton, Martin Luther King Jr., Elvis Presley, Muhammad Ali, Louis Pasteur, Stephen Hawking, David Bowie</source>
        <translation>Исаак Ньютон, Мартин Лютер Кинг, Элвис Пресли, Мухаммед Али, Луи Пастер, Стивен Хокинг, Дэвид Боуи</translation>
    </message>
    <message>
        <source>Garnet</source>
        <translation>Гранат</translation>
    </message>
    <message>
        <source>You are magnetic in nature, and your originality and warmth attract people from every walk of life. You are independent and inventive, and you think for yourself instead of following the crowd. Ruled by Saturn, you combine bold, forward-looking ideas with the patience to work them out. You are humanitarian at heart and care deeply about fairness, freedom and the good of society. You are friendly, open-minded and tolerant, and you accept people exactly as they are. Your mind is logical and progressive, and you are often ahead of your time in science, technology, the arts or social causes. You are loyal to your ideals and to your friends, and you value honesty. Your unusual point of view helps others to see old problems in a completely new light.</source>
        <translation>Вы притягательны по натуре, и ваша оригинальность и теплота привлекают людей самых разных кругов. Вы независимы и изобретательны и думаете своей головой, а не следуете за толпой. Вами управляет Сатурн, и вы сочетаете смелые, устремлённые в будущее идеи с терпением, необходимым для их воплощения. В душе вы гуманисты, и вам очень важны справедливость, свобода и общее благо. Вы дружелюбны, открыты и терпимы и принимаете людей такими, какие они есть. Ваш ум логичен и прогрессивен, и вы часто опережаете своё время в науке, технике, искусстве или общественных делах. Вы верны своим идеалам и друзьям и цените честность. Ваш необычный взгляд на вещи помогает другим увидеть старые проблемы в совершенно новом свете.</translation>
    </message>
    <message>
        <source>You do not make friends very easily, at least not truly close ones. Though you get along well with many people, you keep most of them at a polite distance and rarely let anyone see your deepest feelings. You can seem cool, detached and aloof, more interested in humanity as a whole than in the person in front of you. You are fiercely independent and may resist advice, rules and authority simply on principle. Your opinions can become fixed, and you may be stubborn and contrary when challenged. At times you are unpredictable and eccentric to the point of being hard to follow. You may also love an idea more than the practical work of making it happen.</source>
        <translation>Вы не так уж легко заводите друзей — по крайней мере, по-настоящему близких. Хотя вы ладите со многими, большинство людей вы держите на вежливом расстоянии и редко позволяете кому-либо увидеть ваши самые глубокие чувства. Вы можете казаться прохладными, отстранёнными и замкнутыми, и человечество в целом интересует вас больше, чем тот, кто стоит перед вами. Вы яростно отстаиваете свою независимость и можете противиться советам, правилам и власти просто из принципа. Ваши мнения могут застыть, и, когда вам возражают, вы упрямитесь и спорите наперекор. Временами вы непредсказуемы и эксцентричны настолько, что за вашей мыслью трудно уследить. К тому же идея может нравиться вам больше, чем практическая работа по её воплощению.</translation>
    </message>
    <message>
        <source>Violet</source>
        <translation>Фиолетовый</translation>
    </message>
    <message>
        <source>Wolfgang Amadeus Mozart, Abraham Lincoln, Charles Darwin, Charles Dickens, Bob Marley</source>
        <translation>Вольфганг Амадей Моцарт, Авраам Линкольн, Чарльз Дарвин, Чарльз Диккенс, Боб Марли</translation>
    </message>
    <message>
        <source>Amethyst</source>
        <translation>Аметист</translation>
    </message>
    <message>
        <source>You are very adjusting, friendly and good- natured people. You flow easily around obstacles, like the water that is your element, and you fit in with any group. You are deeply compassionate and feel the pain of others as if it were your own, so you are always ready to help anyone in need. Ruled by Jupiter, you are generous and kind, giving without expecting anything in return. You have a rich imagination and a strong artistic gift, and music, poetry and dance come naturally to you. You are quick to forgive, and you can see the good in those others have given up on. You are gentle, romantic and selfless in love, and your spiritual outlook brings comfort to those around you.</source>
        <translation>Вы очень гибкие, дружелюбные и добродушные люди. Подобно воде, вашей стихии, вы легко обтекаете препятствия и вписываетесь в любой круг. Вы глубоко сострадательны и чувствуете чужую боль как свою, поэтому всегда готовы помочь тому, кто в беде. Вами управляет Юпитер: вы щедры и добры и отдаёте, не ожидая ничего взамен. У вас богатое воображение и яркий художественный дар, и музыка, поэзия и танец даются вам легко. Вы быстро прощаете и умеете видеть хорошее в тех, от кого другие давно отказались. В любви вы нежны, романтичны и самоотверженны, а ваш духовный взгляд на мир приносит утешение окружающим.</translation>
    </message>
    <message>
        <source>You want people to sympathize with your troubles, and you may slip into the role of the victim whenever life gets hard. You are easily hurt and easily led, and your trusting nature can be used by others. You tend to escape from harsh reality into daydreams, and you may put off difficult decisions. You can be vague, disorganized and impractical, and your moods may swing between hope and gloom without any warning.</source>
        <translation>Вам хочется, чтобы люди сочувствовали вашим бедам, и, когда жизнь становится трудной, вы можете соскользнуть в роль жертвы. Вас легко ранить и легко увлечь за собой, а вашей доверчивостью могут пользоваться другие. Вы склонны убегать от суровой действительности в мечты и откладывать трудные решения. Вы бываете рассеянны, несобранны и непрактичны, а ваше настроение может без всякого предупреждения метаться между надеждой и унынием.</translation>
    </message>
    <message>
        <source>Sea green</source>
        <translation>Цвет морской волны</translation>
    </message>
    <message>
        <source>Albert Einstein, Michelangelo, Alexander Graham Bell, Ruth Bader Ginsburg, Elizabeth Taylor</source>
        <translation>Альберт Эйнштейн, Микеланджело, Александр Грейам Белл, Рут Бейдер Гинзбург, Элизабет Тейлор</translation>
    </message>
    <message>
        <source>Aquamarine</source>
        <translation>Аквамарин</translation>
    </message>
    <message>
        <source>Justice upright is tied to the Hebrew letter Lamed (Ox Goad), the staff that keeps the ox on its straight furrow, and it holds up the scales of balance in your life. Like the figure on the card, with scales in one hand and a sword in the other, you join clear judgment to a resolute will. You weigh every decision with care, looking at the facts before you act. This card reminds you that cause and effect rule all things, and that what you give out will sooner or later return to you. Your aspirations are best reached through honesty and integrity. You value truth and the law, and you expect others to keep their word as you keep yours. Contracts, lawsuits and fair settlements are favored under this card.</source>
        <translation>Справедливость в прямом положении связана с еврейской буквой Ламед (Стрекало) — палкой погонщика, что удерживает вола в прямой борозде, — и поднимает над вашей жизнью весы равновесия. Подобно фигуре на карте, с весами в одной руке и мечом в другой, вы соединяете ясное суждение с решительной волей. Каждое решение вы тщательно взвешиваете и, прежде чем действовать, изучаете факты. Эта карта напоминает, что всем правит закон причины и следствия и что всё, что вы отдаёте, рано или поздно к вам вернётся. Своих стремлений вы лучше всего достигаете честностью и порядочностью. Вы цените правду и закон и ждёте, что другие будут держать слово, как держите его вы. Эта карта благоприятствует договорам, судебным делам и справедливым соглашениям.</translation>
    </message>
    <message>
        <source>Temperance upright rests on the Hebrew letter Samekh (Prop hand), the support that holds things steady, and it shows an angel pouring water between two cups. You seek balance in all things and know how to blend opposing forces into something whole. Flexibility and patience are your strengths, and you rarely swing to extremes. This card warns you to guard against addiction and excess, for moderation is the key to your well-being. You value equality and fairness in your dealings with others. Conservation of your energy and resources helps you thrive in the long run. The path winds from the pool toward a crown of light, and so the middle way leads somewhere worth reaching.</source>
        <translation>Умеренность в прямом положении покоится на еврейской букве Самех (Подпорка) — опоре, что удерживает всё в устойчивом положении, — и показывает ангела, который переливает воду из чаши в чашу. Вы стремитесь к равновесию во всём и умеете соединять противоположные силы в единое целое. Гибкость и терпение — ваши сильные стороны, и вы редко впадаете в крайности. Эта карта предостерегает от зависимостей и излишеств, ведь умеренность — ключ к вашему благополучию. В отношениях с другими вы цените равенство и справедливость. Бережное отношение к своим силам и средствам помогает вам процветать в долгосрочной перспективе. Тропа вьётся от пруда к короне из света — так и срединный путь ведёт туда, куда стоит прийти.</translation>
    </message>
    <message>
        <source>The Queen of Swords upright sits high among the clouds with her sword held straight, and she reflects a mature and experienced person with a sharp and perceptive mind. You are bold and witty, and you see through pretense easily. Your intellect is your greatest strength, and you use it to cut through confusion and find the truth. You have known sorrow, and it has made you wise, not bitter. Yet you must beware of intellectual manipulations, both your own and those of others, and of the mental chaos that comes from thinking too much. Her raised hand welcomes everyone who speaks plainly to her.</source>
        <translation>Королева Мечей в прямом положении восседает высоко среди облаков, держа меч остриём вверх, и олицетворяет зрелого и опытного человека с острым и проницательным умом. Вы смелы и остроумны и легко видите притворство насквозь. Интеллект — ваша главная сила, и вы используете его, чтобы рассеять путаницу и найти истину. Вы знали горе, и оно научило вас мудрости, а не ожесточило. Но вам следует остерегаться интеллектуальных манипуляций — и своих, и чужих, — а также хаоса в мыслях, который возникает от избытка размышлений. Её поднятая рука приветствует каждого, кто говорит с ней прямо.</translation>
    </message>
    <message>
        <source>The Knight of Wands upright sits boldly on a rearing horse, and he stands for the passionate and adventurous spirit in you, always eager for the next challenge. Your energy seems endless, and you rush toward new horizons with great enthusiasm. You may be impulsive, restless or hot-tempered, and you find it hard to wait. Yet your flexible intuition helps you adapt quickly when plans change. You inspire others with your courage and your love of action. When you learn to channel your fire wisely, you can achieve remarkable things in a short time.</source>
        <translation>Рыцарь Жезлов в прямом положении смело сидит на вздыбленном коне и олицетворяет страстный, жаждущий приключений дух в вас, всегда готовый к новому вызову. Ваша энергия кажется неиссякаемой, и вы с огромным воодушевлением устремляетесь к новым горизонтам. Вы бываете импульсивны, непоседливы или вспыльчивы, и ждать вам трудно. Но гибкая интуиция помогает вам быстро приспосабливаться, когда планы меняются. Вы вдохновляете других своей смелостью и любовью к действию. Научившись мудро направлять свой огонь, вы сможете за короткое время добиться замечательных результатов.</translation>
    </message>
    <message>
        <source>The Queen of Pentacles upright sits in a flowering garden with a gold coin in her lap, and she speaks of a mature, practical and good-hearted nature like yours. You value material security, and you work hard to build a safe and welcoming home. You are resourceful and can make much from little. Others see you as reliable and trustworthy, someone to count on in times of need. You balance work and family with grace, and you enjoy the simple pleasures of nature and good food shared with friends. Your care is practical, seldom sentimental. Nurture yourself as well as others, and your life becomes abundant.</source>
        <translation>Королева Пентаклей в прямом положении сидит в цветущем саду с золотой монетой на коленях и говорит о зрелой, практичной и доброй натуре, такой как ваша. Вы цените материальную обеспеченность и много трудитесь, чтобы создать надёжный и гостеприимный дом. Вы находчивы и умеете сделать многое из малого. Окружающие видят в вас человека надёжного и достойного доверия, на которого можно положиться в трудную минуту. Вы изящно совмещаете работу и семью и наслаждаетесь простыми радостями — природой и вкусной едой в кругу друзей. Ваша забота практична и редко бывает сентиментальной. Не забывайте о себе, опекая других, — и жизнь ваша станет полной чашей.</translation>
    </message>
    <message>
        <source>Saturn is the sixth planet from the Sun and the most distant of the classical planets that the ancients knew of, and so in traditional astrology it marks the outer boundary of the known world. It takes about twenty-nine and a half years to travel once through the zodiac, and its slow, steady course has made it the planet of time, duty, discipline and limits. Saturn rules Capricorn and, in traditional astrology, Aquarius as well. People ruled by Saturn take the long view: they accept that good things take time, and they do not expect anything to be given to them for free. They often mature early and grow more relaxed with age, and the success they reach late in life is solid and lasting. When Saturn returns to the place it held at birth, around the ages of twenty-nine and fifty-eight, life often calls for a reckoning and a new level of maturity. Saturn teaches through hardship and delay, but it rewards those who persevere.</source>
        <translation>Сатурн — шестая от Солнца планета и самая далёкая из классических планет, известных древним, поэтому в традиционной астрологии он отмечает внешнюю границу известного мира. Чтобы один раз обойти зодиак, ему нужно около двадцати девяти с половиной лет, и его медленный, размеренный ход сделал его планетой времени, долга, дисциплины и границ. Сатурн управляет Козерогом, а в традиционной астрологии ещё и Водолеем. Люди, которыми правит Сатурн, смотрят далеко вперёд: они понимают, что хорошее требует времени, и не ждут, что им что-то достанется даром. Они часто рано взрослеют и с возрастом становятся спокойнее, а успех, которого они достигают в зрелые годы, прочен и долговечен. Когда Сатурн возвращается на место, которое занимал в момент рождения, — около двадцати девяти и пятидесяти восьми лет, — жизнь часто требует подвести итоги и подняться на новую ступень зрелости. Сатурн учит через трудности и задержки, но вознаграждает тех, кто не сдаётся.</translation>
    </message>
</context>
<context>
    <name>modAstroTarot::date</name>
    <message>
        <source>%1 %2, %3</source>
        <extracomment>A date of birth: %1 is the month&apos;s name as it stands in a date, %2 the day and %3 the year, as in &quot;March 5, 1990&quot;. Give the order and the words around them your language writes a date in.</extracomment>
        <translation>%2 %1 %3 г.</translation>
    </message>
    <message>
        <source>%1 1, %3</source>
        <extracomment>The first day of a month, which some languages write apart (&quot;1er mars 1990&quot;, &quot;1º de março de 1990&quot;): %1 is the month&apos;s name as it stands in a date, %3 the year; the day, 1, is written in the pattern itself.</extracomment>
        <translation>1 %1 %3 г.</translation>
    </message>
    <message>
        <source>January</source>
        <extracomment>A month&apos;s name as it stands in a date of birth, after the day (in the genitive where your language declines it there).</extracomment>
        <translation>января</translation>
    </message>
    <message>
        <source>February</source>
        <translation>февраля</translation>
    </message>
    <message>
        <source>March</source>
        <translation>марта</translation>
    </message>
    <message>
        <source>April</source>
        <translation>апреля</translation>
    </message>
    <message>
        <source>May</source>
        <translation>мая</translation>
    </message>
    <message>
        <source>June</source>
        <translation>июня</translation>
    </message>
    <message>
        <source>July</source>
        <translation>июля</translation>
    </message>
    <message>
        <source>August</source>
        <translation>августа</translation>
    </message>
    <message>
        <source>September</source>
        <translation>сентября</translation>
    </message>
    <message>
        <source>October</source>
        <translation>октября</translation>
    </message>
    <message>
        <source>November</source>
        <translation>ноября</translation>
    </message>
    <message>
        <source>December</source>
        <translation>декабря</translation>
    </message>
</context>
</TS>
