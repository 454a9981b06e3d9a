<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="en">
<context>
    <name>CardPage</name>
    <message>
        <source>Keywords</source>
        <translation>Anahtar Kelimeler</translation>
    </message>
    <message>
        <source>&lt;&lt; Back</source>
        <translation>&lt;&lt; Önceki</translation>
    </message>
    <message>
        <source>Next &gt;&gt;</source>
        <translation>Sonraki &gt;&gt;</translation>
    </message>
    <message>
        <source>You have reached the last card</source>
        <translation>Son karta geldiniz</translation>
    </message>
    <message>
        <source>You are at the first card</source>
        <translation>İlk karttasınız</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Shows this help and ends.</source>
        <translation>Bu yardımı gösterir ve çıkar.</translation>
    </message>
    <message>
        <source>Shows the version and ends.</source>
        <translation>Sürüm bilgisini gösterir ve çıkar.</translation>
    </message>
    <message>
        <source>Gives an astrology-and-tarot character reading from a date of birth.
A reading file given as FILE opens as &quot;Open Previously Saved Reading&quot; opens it.
Qt&apos;s own options, such as -platform and -style, are understood as well.</source>
        <translation>Doğum tarihinden astroloji ve tarota dayanan bir karakter yorumu çıkarır.
FILE olarak verilen yorum dosyası, “Kayıtlı Yorumu Aç” ile açılmış gibi açılır.
Qt&apos;nin -platform ve -style gibi kendi seçenekleri de tanınır.</translation>
    </message>
    <message>
        <source>A saved reading (%1) to open.</source>
        <extracomment>%1 is the reading files&apos; suffix, &quot;.atr&quot;.</extracomment>
        <translation>Açılacak kayıtlı yorum (%1).</translation>
    </message>
    <message>
        <source>Only one reading file can be opened at a time.</source>
        <translation>Aynı anda yalnızca bir yorum dosyası açılabilir.</translation>
    </message>
    <message>
        <source>Speaks the language CODE for this run: %1.</source>
        <extracomment>%1 lists the codes, &quot;en, es, pt_BR, de, fr&quot;. CODE stays as it is.</extracomment>
        <translation>Bu çalıştırmada CODE kodlu dili kullanır: %1.</translation>
    </message>
    <message>
        <source>Unknown language &quot;%1&quot;: choose one of %2.</source>
        <extracomment>%1 is the code given, %2 the codes Quillora knows.</extracomment>
        <translation>Bilinmeyen dil: “%1”. Şunlardan birini seçin: %2.</translation>
    </message>
</context>
<context>
    <name>ElementSuitPage</name>
    <message>
        <source>Keywords: </source>
        <translation>Anahtar kelimeler: </translation>
    </message>
    <message>
        <source>Direction: </source>
        <translation>Yön: </translation>
    </message>
    <message>
        <source>Season: </source>
        <translation>Mevsim: </translation>
    </message>
</context>
<context>
    <name>Lettering</name>
    <message>
        <source>The Emperor</source>
        <extracomment>The title on a tarot card&apos;s picture, as the card is printed in your language&apos;s common decks.</extracomment>
        <translation>İmparator</translation>
    </message>
    <message>
        <source>The Hierophant</source>
        <translation>Başrahip</translation>
    </message>
    <message>
        <source>The Lovers</source>
        <translation>Aşıklar</translation>
    </message>
    <message>
        <source>The Chariot</source>
        <translation>Savaş Arabası</translation>
    </message>
    <message>
        <source>The Moon</source>
        <translation>Ay</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Güç</translation>
    </message>
    <message>
        <source>The Sun</source>
        <translation>Güneş</translation>
    </message>
    <message>
        <source>The Hermit</source>
        <translation>Ermiş</translation>
    </message>
    <message>
        <source>Justice</source>
        <translation>Adalet</translation>
    </message>
    <message>
        <source>The Empress</source>
        <translation>İmparatoriçe</translation>
    </message>
    <message>
        <source>Death</source>
        <translation>Ölüm</translation>
    </message>
    <message>
        <source>Temperance</source>
        <translation>Denge</translation>
    </message>
    <message>
        <source>The Devil</source>
        <translation>Şeytan</translation>
    </message>
    <message>
        <source>The Star</source>
        <translation>Yıldız</translation>
    </message>
    <message>
        <source>The High Priestess</source>
        <translation>Başrahibe</translation>
    </message>
    <message>
        <source>The Hanged Man</source>
        <translation>Asılan Adam</translation>
    </message>
    <message>
        <source>The World</source>
        <translation>Dünya</translation>
    </message>
    <message>
        <source>The Tower</source>
        <translation>Kule</translation>
    </message>
    <message>
        <source>Wheel of Fortune</source>
        <translation>Kader Çarkı</translation>
    </message>
    <message>
        <source>The Magician</source>
        <translation>Büyücü</translation>
    </message>
    <message>
        <source>King of
Wands</source>
        <extracomment>A court card&apos;s title on its picture, in two lines: the first drawn small, the second large. Break it where your language reads best.</extracomment>
        <translation>Asa
Kralı</translation>
    </message>
    <message>
        <source>Wands</source>
        <extracomment>A suit&apos;s name in the header of its court cards and aces, drawn in capitals.</extracomment>
        <translation>Asalar</translation>
    </message>
    <message>
        <source>King of
Pentacles</source>
        <translation>Tılsım
Kralı</translation>
    </message>
    <message>
        <source>Pentacles</source>
        <translation>Tılsımlar</translation>
    </message>
    <message>
        <source>Knight of
Swords</source>
        <translation>Kılıç
Şövalyesi</translation>
    </message>
    <message>
        <source>Swords</source>
        <translation>Kılıçlar</translation>
    </message>
    <message>
        <source>Queen of
Cups</source>
        <translation>Kupa
Kraliçesi</translation>
    </message>
    <message>
        <source>Cups</source>
        <translation>Kupalar</translation>
    </message>
    <message>
        <source>Queen of
Wands</source>
        <translation>Asa
Kraliçesi</translation>
    </message>
    <message>
        <source>Knight of
Pentacles</source>
        <translation>Tılsım
Şövalyesi</translation>
    </message>
    <message>
        <source>Queen of
Swords</source>
        <translation>Kılıç
Kraliçesi</translation>
    </message>
    <message>
        <source>King of
Cups</source>
        <translation>Kupa
Kralı</translation>
    </message>
    <message>
        <source>Knight of
Wands</source>
        <translation>Asa
Şövalyesi</translation>
    </message>
    <message>
        <source>Queen of
Pentacles</source>
        <translation>Tılsım
Kraliçesi</translation>
    </message>
    <message>
        <source>King of
Swords</source>
        <translation>Kılıç
Kralı</translation>
    </message>
    <message>
        <source>Knight of
Cups</source>
        <translation>Kupa
Şövalyesi</translation>
    </message>
    <message>
        <source>Ace of
Wands</source>
        <extracomment>An ace&apos;s title on its picture, in two lines as a court card&apos;s.</extracomment>
        <translation>Asa
Ası</translation>
    </message>
    <message>
        <source>Ace of
Pentacles</source>
        <translation>Tılsım
Ası</translation>
    </message>
    <message>
        <source>Ace of
Swords</source>
        <translation>Kılıç
Ası</translation>
    </message>
    <message>
        <source>Ace of
Cups</source>
        <translation>Kupa
Ası</translation>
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
        <translation>&amp;Dosya</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Çı&amp;kış</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Yardım</translation>
    </message>
    <message>
        <source>&amp;Online Help</source>
        <translation>Çevrimiçi &amp;Yardım</translation>
    </message>
    <message>
        <source>&amp;Visit Us Online</source>
        <translation>&amp;Web Sitemiz</translation>
    </message>
    <message>
        <source>Check for Software &amp;Update</source>
        <translation>&amp;Güncellemeleri Denetle</translation>
    </message>
    <message>
        <source>&amp;About Software</source>
        <translation>Program &amp;Hakkında</translation>
    </message>
    <message>
        <source>&amp;Donate</source>
        <translation>&amp;Bağış Yap</translation>
    </message>
    <message>
        <source>Make Money &amp;Online</source>
        <translation>İnternetten &amp;Para Kazan</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Dil</translation>
    </message>
</context>
<context>
    <name>OpenWebPage</name>
    <message>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website.</source>
        <translation>Evden iş fırsatı: Kendi internet işinizi kurun ve çevrimiçi para kazanın. Bu programın tamamen sizin markanızı taşıyan bir sürümünü web siteniz için edinin.</translation>
    </message>
    <message>
        <source>Click here for more details.</source>
        <translation>Ayrıntılar için buraya tıklayın.</translation>
    </message>
</context>
<context>
    <name>PictureNames</name>
    <message>
        <source>%1, tarot card</source>
        <translation>%1, tarot kartı</translation>
    </message>
    <message>
        <source>%1, sun sign emblem</source>
        <translation>%1, güneş burcu simgesi</translation>
    </message>
</context>
<context>
    <name>ReadingFile</name>
    <message>
        <source>It is not a file.</source>
        <translation>Bu bir dosya değil.</translation>
    </message>
    <message>
        <source>Please Check The File.</source>
        <translation>Lütfen dosyayı kontrol edin.</translation>
    </message>
    <message>
        <source>Rich Text Format (%1)</source>
        <extracomment>The type of Quillora&apos;s own reading files. The English name is a long-standing misnomer (they are not Rich Text): call them what they are, &quot;Quillora reading&quot;. %1 is their pattern, &quot;*.atr&quot;.</extracomment>
        <translation>Quillora yorumu (%1)</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>PDF belgesi (*.pdf)</translation>
    </message>
    <message>
        <source>The reading could not be saved.</source>
        <translation>Yorum kaydedilemedi.</translation>
    </message>
    <message>
        <source>Select the source file</source>
        <translation>Açılacak dosyayı seçin</translation>
    </message>
    <message>
        <source>Astrology Tarot (%1)</source>
        <extracomment>The type of the files Open lists; %1 is their pattern, &quot;*.atr&quot;.</extracomment>
        <translation>Quillora yorumu (%1)</translation>
    </message>
    <message>
        <source>The reading file &quot;%1&quot; could not be opened.</source>
        <translation>“%1” yorum dosyası açılamadı.</translation>
    </message>
</context>
<context>
    <name>ReadingPdf</name>
    <message>
        <source>Quillora reading for</source>
        <translation>Quillora yorumu</translation>
    </message>
    <message>
        <source>Date of birth: %1</source>
        <translation>Doğum tarihi: %1</translation>
    </message>
    <message>
        <source>Sun sign: %1</source>
        <translation>Güneş burcu: %1</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Sayfa %1 / %2</translation>
    </message>
    <message>
        <source>Quillora reading for %1</source>
        <translation>%1 için Quillora yorumu</translation>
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
        <translation>Program zaten çalışıyor</translation>
    </message>
</context>
<context>
    <name>SunSignPage</name>
    <message>
        <source>Your Date of Birth</source>
        <translation>Doğum Tarihiniz</translation>
    </message>
    <message>
        <source>Your Zodiac Sign</source>
        <translation>Burcunuz</translation>
    </message>
    <message>
        <source>Click Here To Get The Details Positive Traits</source>
        <translation>Olumlu yönlerinizi okumak için buraya tıklayın</translation>
    </message>
    <message>
        <source>Click Here To Get The Details Negative Traits</source>
        <translation>Olumsuz yönlerinizi okumak için buraya tıklayın</translation>
    </message>
    <message>
        <source>Click Here To Go Back To Main Screen</source>
        <translation>Ana ekrana dönmek için buraya tıklayın</translation>
    </message>
</context>
<context>
    <name>UpdateReminder</name>
    <message>
        <source>There maybe an update to this software available</source>
        <extracomment>The English keeps the slip &quot;maybe&quot; for &quot;may be&quot; as the program has always shown it; write it correctly: &quot;There may be an update ...&quot;.</extracomment>
        <translation>Bu program için yeni bir güncelleme çıkmış olabilir</translation>
    </message>
    <message>
        <source>Do you want to check for an update?</source>
        <translation>Güncellemeleri denetlemek ister misiniz?</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>Quillora program icon</source>
        <translation>Quillora program simgesi</translation>
    </message>
    <message>
        <source>Astrology and tarot are among the most popular forms of divination, and both have been used for centuries to read human nature and fate. From the date of birth, Quillora determines the zodiac sign and the character traits tied to it, and it gives an overview of what the near future may hold. All rights to Quillora are held by its maker.</source>
        <translation>Astroloji ve tarot en sevilen kehanet yöntemleri arasındadır; ikisi de yüzyıllardır insanın yaradılışını ve kaderini okumak için kullanılır. Quillora, doğum tarihinden burcu ve bu burca bağlı karakter özelliklerini belirler, yakın geleceğin neler getirebileceğine de genel bir bakış sunar. Quillora&apos;nın tüm hakları yapımcısına aittir.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Visit our web site for more astrology and tarot</source>
        <translation>Daha çok astroloji ve tarot web sitemizde</translation>
    </message>
</context>
<context>
    <name>frmAstroTarotResult</name>
    <message>
        <source>The most popular astrology and tarot discussion forum: visit our web site</source>
        <translation>En sevilen astroloji ve tarot forumu: web sitemize uğrayın</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Geri</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Kaydet</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Cards only from Major Arcana</source>
        <translation>Yalnızca Büyük Arkana kartları</translation>
    </message>
    <message>
        <source>Cards only from Minor Arcana</source>
        <translation>Yalnızca Küçük Arkana kartları</translation>
    </message>
    <message>
        <source>Cards from both Major Arcana and Minor Arcana</source>
        <translation>Büyük ve Küçük Arkana kartları</translation>
    </message>
    <message>
        <source>Welcome to Quillora. It helps you understand a person&apos;s character from the date of birth. Astrology and tarot are combined here: each sun sign is associated with an equivalent tarot card. The cards and their meanings come from the Quillora tarot deck, drawn for this program after the classic tarot.</source>
        <translation>Quillora&apos;ya hoş geldiniz. Quillora, doğum tarihinden yola çıkarak bir insanın karakterini anlamanıza yardım eder. Burada astroloji ile tarot bir araya gelir: her güneş burcu kendisine karşılık gelen bir tarot kartıyla eşleşir. Kartlar ve anlamları, bu program için klasik tarottan esinlenerek çizilen Quillora tarot destesinden gelir.</translation>
    </message>
    <message>
        <source>Co-brand this software for your site. Give your visitors free astrology and tarot readings under your own name. Click Here for more info on co-branding.</source>
        <translation>Bu programı kendi markanızla sitenizde sunun. Ziyaretçilerinize kendi adınızla ücretsiz astroloji ve tarot yorumları verin. Ortak markalama hakkında ayrıntılı bilgi için buraya tıklayın.</translation>
    </message>
    <message>
        <source>Get &amp;Astrology Tarot Result</source>
        <translation>&amp;Astro-Tarot Yorumunu Göster</translation>
    </message>
    <message>
        <source>Visit the most popular astrology forum</source>
        <translation>En sevilen astroloji forumuna uğrayın</translation>
    </message>
    <message>
        <source>Click here to visit our web site</source>
        <translation>Web sitemize gitmek için buraya tıklayın</translation>
    </message>
    <message>
        <source>&amp;Open Previously Saved Reading</source>
        <translation>&amp;Kayıtlı Yorumu Aç</translation>
    </message>
    <message>
        <source>Get the tarot card from one of the following options</source>
        <translation>Yorum için bir kart grubu seçin</translation>
    </message>
    <message>
        <source>Personal Details</source>
        <translation>Kişisel Bilgiler</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Date of Birth</source>
        <translation>Doğum Tarihi</translation>
    </message>
    <message>
        <source>Month of birth</source>
        <translation>Doğum ayı</translation>
    </message>
    <message>
        <source>Day of birth</source>
        <translation>Doğum günü</translation>
    </message>
    <message>
        <source>Year of birth</source>
        <translation>Doğum yılı</translation>
    </message>
    <message>
        <source>Please Enter Your Name</source>
        <translation>Lütfen adınızı girin</translation>
    </message>
    <message>
        <source>Please Select Tarot Card</source>
        <translation>Lütfen bir kart grubu seçin</translation>
    </message>
    <message>
        <source>Please Enter Correct Date Or Month!</source>
        <translation>Lütfen geçerli bir gün ya da ay seçin!</translation>
    </message>
    <message>
        <source>Please Enter Correct Date Or Month !</source>
        <translation>Lütfen geçerli bir gün ya da ay seçin!</translation>
    </message>
</context>
<context>
    <name>frmSave</name>
    <message>
        <source>The most popular tarot discussion forum</source>
        <translation>En sevilen tarot forumu</translation>
    </message>
    <message>
        <source>Visit our web site</source>
        <translation>Web sitemize uğrayın</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Rapor</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Kaydet</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Yazdır</translation>
    </message>
</context>
<context>
    <name>modAstroTarot</name>
    <message>
        <source>Major Arcana Tarot Cards</source>
        <translation>Büyük Arkana</translation>
    </message>
    <message>
        <source>Minor Arcana Tarot Cards</source>
        <translation>Küçük Arkana</translation>
    </message>
    <message>
        <source>Major And Minor Arcana Tarot Card</source>
        <translation>Büyük ve Küçük Arkana</translation>
    </message>
    <message>
        <source>Sun Sign Details</source>
        <translation>Güneş Burcunuz</translation>
    </message>
    <message>
        <source>Tarot Card Associated With Sun Sign</source>
        <translation>Güneş Burcunuzun Tarot Kartı</translation>
    </message>
    <message>
        <source>Tarot Suit Associated with Element</source>
        <translation>Elementinizin Tarot Serisi</translation>
    </message>
    <message>
        <source>Tarot Card Associated with Ruling Planet</source>
        <translation>Yönetici Gezegeninizin Tarot Kartı</translation>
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
        <translation>Yönetici Gezegen</translation>
    </message>
    <message>
        <source>Rulling Planet - </source>
        <extracomment>The English keeps the misspelling &quot;Rulling&quot; the report has always shown; spell it correctly: &quot;Ruling Planet - &quot;.</extracomment>
        <translation>Yönetici Gezegen - </translation>
    </message>
    <message>
        <source>Lucky Number</source>
        <translation>Şanslı Sayı</translation>
    </message>
    <message>
        <source>Lucky Number - </source>
        <translation>Şanslı Sayı - </translation>
    </message>
    <message>
        <source>Lucky Color</source>
        <translation>Şanslı Renk</translation>
    </message>
    <message>
        <source>Lucky Color - </source>
        <translation>Şanslı Renk - </translation>
    </message>
    <message>
        <source>Lucky Day</source>
        <translation>Şanslı Gün</translation>
    </message>
    <message>
        <source>Lucky Day - </source>
        <translation>Şanslı Gün - </translation>
    </message>
    <message>
        <source>Compatibility</source>
        <translation>Uyumlu Burçlar</translation>
    </message>
    <message>
        <source>Compatibility - </source>
        <translation>Uyumlu Burçlar - </translation>
    </message>
    <message>
        <source>Famous Personalities Born Under this Sign</source>
        <translation>Bu Burçta Doğan Ünlüler</translation>
    </message>
    <message>
        <source>Famous Personalities Born Under this Sign - </source>
        <translation>Bu Burçta Doğan Ünlüler - </translation>
    </message>
    <message>
        <source>BirthStone</source>
        <extracomment>The English runs the two words together as the program has always shown them; write your language&apos;s word for a birthstone.</extracomment>
        <translation>Burç Taşı</translation>
    </message>
    <message>
        <source>BirthStone - </source>
        <extracomment>As &quot;BirthStone&quot; above: your language&apos;s word for a birthstone.</extracomment>
        <translation>Burç Taşı - </translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Nitelik</translation>
    </message>
    <message>
        <source>Quality - </source>
        <translation>Nitelik - </translation>
    </message>
    <message>
        <source>Positive Traits</source>
        <translation>Olumlu Yönler</translation>
    </message>
    <message>
        <source>Positive Traits - </source>
        <translation>Olumlu Yönler - </translation>
    </message>
    <message>
        <source>Negative Traits</source>
        <translation>Olumsuz Yönler</translation>
    </message>
    <message>
        <source>Negative Traits - </source>
        <translation>Olumsuz Yönler - </translation>
    </message>
    <message>
        <source>Sun Sign - </source>
        <translation>Güneş Burcu - </translation>
    </message>
    <message>
        <source>Card Name - </source>
        <translation>Kart Adı - </translation>
    </message>
    <message>
        <source>Description - </source>
        <translation>Açıklama - </translation>
    </message>
    <message>
        <source>Keywords - </source>
        <translation>Anahtar Kelimeler - </translation>
    </message>
    <message>
        <source>Sun Sign Element - </source>
        <translation>Güneş Burcunun Elementi - </translation>
    </message>
    <message>
        <source>Sun Sign Element Description - </source>
        <translation>Güneş Burcu Elementinin Açıklaması - </translation>
    </message>
    <message>
        <source>Direction - </source>
        <translation>Yön - </translation>
    </message>
    <message>
        <source>Season - </source>
        <translation>Mevsim - </translation>
    </message>
    <message>
        <source>Element Description - </source>
        <translation>Elementin Açıklaması - </translation>
    </message>
    <message>
        <source>Name - </source>
        <translation>Ad - </translation>
    </message>
    <message>
        <source>Aries</source>
        <translation>Koç</translation>
    </message>
    <message>
        <source>Taurus</source>
        <translation>Boğa</translation>
    </message>
    <message>
        <source>Gemini</source>
        <translation>İkizler</translation>
    </message>
    <message>
        <source>Cancer</source>
        <translation>Yengeç</translation>
    </message>
    <message>
        <source>Leo</source>
        <translation>Aslan</translation>
    </message>
    <message>
        <source>Virgo</source>
        <translation>Başak</translation>
    </message>
    <message>
        <source>Libra</source>
        <translation>Terazi</translation>
    </message>
    <message>
        <source>Scorpio</source>
        <translation>Akrep</translation>
    </message>
    <message>
        <source>Sagittarius</source>
        <translation>Yay</translation>
    </message>
    <message>
        <source>Capricorn</source>
        <translation>Oğlak</translation>
    </message>
    <message>
        <source>Aquarius</source>
        <translation>Kova</translation>
    </message>
    <message>
        <source>Pisces</source>
        <translation>Balık</translation>
    </message>
    <message>
        <source>January</source>
        <extracomment>A month as the month list shows it, on its own; lower case where the language writes months so.</extracomment>
        <translation>Ocak</translation>
    </message>
    <message>
        <source>February</source>
        <translation>Şubat</translation>
    </message>
    <message>
        <source>March</source>
        <translation>Mart</translation>
    </message>
    <message>
        <source>April</source>
        <translation>Nisan</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Mayıs</translation>
    </message>
    <message>
        <source>June</source>
        <translation>Haziran</translation>
    </message>
    <message>
        <source>July</source>
        <translation>Temmuz</translation>
    </message>
    <message>
        <source>August</source>
        <translation>Ağustos</translation>
    </message>
    <message>
        <source>September</source>
        <translation>Eylül</translation>
    </message>
    <message>
        <source>October</source>
        <translation>Ekim</translation>
    </message>
    <message>
        <source>November</source>
        <translation>Kasım</translation>
    </message>
    <message>
        <source>December</source>
        <translation>Aralık</translation>
    </message>
    <message>
        <source>Your Sun Sign Element is %1</source>
        <extracomment>The element page&apos;s heading: %1 is the element&apos;s name.</extracomment>
        <translation>Güneş Burcunuzun Elementi: %1</translation>
    </message>
    <message>
        <source>The Associated Tarot Suit is %1</source>
        <extracomment>The element page&apos;s suit line: %1 is the suit&apos;s name.</extracomment>
        <translation>Bu Elementin Tarot Serisi: %1</translation>
    </message>
    <message>
        <source>The Ruling Planet of your Sun Sign is %1</source>
        <extracomment>The planet page&apos;s heading: %1 is the planet&apos;s name.</extracomment>
        <translation>Güneş Burcunuzun Yönetici Gezegeni: %1</translation>
    </message>
    <message>
        <source>Keywords: %1</source>
        <extracomment>The planet card&apos;s keywords: %1 is the list of keywords.</extracomment>
        <translation>Anahtar kelimeler: %1</translation>
    </message>
    <message>
        <source>Report Generated By %1</source>
        <extracomment>The line after every field&apos;s value: %1 is the address of the maker&apos;s home page.</extracomment>
        <translation>Raporu hazırlayan: %1</translation>
    </message>
</context>
<context>
    <name>modAstroTarot::data</name>
    <message>
        <source>Emperor</source>
        <translation>İmparator</translation>
    </message>
    <message>
        <source>The Emperor upright is tied to the Hebrew letter Heh (Window), and it shows you looking out over your world with a commanding gaze. You build on solid foundations and you like to know the ground beneath you will hold. Others often see in you a father figure, someone who sets the rules, keeps order and takes responsibility when things get tough. Your authority comes from discipline and reason, not from passing moods, and you are confident enough to make firm decisions and stand by them. You value structure, clear plans and control over your affairs. At your best you protect those in your care and give them a stable home in which they can grow.</source>
        <translation>Düz konumdaki İmparator, İbrani alfabesinin He (Pencere) harfiyle bağlantılıdır ve sizi, dünyanızı hükmeden bir bakışla seyrederken gösterir. Hayatınızı sağlam temeller üzerine kurarsınız ve ayağınızın altındaki zeminin sizi taşıyacağını bilmek istersiniz. Başkaları sizde çoğu zaman bir baba figürü görür: kuralları koyan, düzeni koruyan ve işler zorlaştığında sorumluluğu üstlenen birini. Otoriteniz gelip geçici ruh hallerinden değil, disiplinden ve akıldan gelir; kesin kararlar alacak ve arkalarında duracak kadar kendinize güvenirsiniz. Düzene, net planlara ve kendi işleriniz üzerindeki denetime değer verirsiniz. En iyi halinizde, himayenizdekileri korur ve onlara büyüyebilecekleri sağlam bir yuva sunarsınız.</translation>
    </message>
    <message>
        <source>Solid Foundation, Father- figure, Authority, Confident, Discipline, Control, Reason</source>
        <translation>Sağlam Temel, Baba Figürü, Otorite, Özgüven, Disiplin, Denetim, Akıl</translation>
    </message>
    <message>
        <source>Hierophant</source>
        <translation>Başrahip</translation>
    </message>
    <message>
        <source>The Hierophant appears upright under the Hebrew letter Vav (Nail), the peg that joins heaven to earth, and it speaks of the ties that hold you to your community. You respect tradition, established institutions and the wisdom handed down by those who came before you. Society, government and religion are not empty words to you, for you find meaning in shared beliefs and rituals. You learn well from a good teacher and you often become one yourself, passing on what you know with great patience. Your spiritual life matters to you, and you seek guidance within a trusted framework.</source>
        <translation>Düz konumdaki Başrahip, İbrani alfabesinin Vav (Çivi) harfinin, yani göğü yere bağlayan mıhın altında belirir ve sizi topluluğunuza bağlayan bağlardan söz eder. Geleneğe, köklü kurumlara ve sizden öncekilerin aktardığı bilgeliğe saygı duyarsınız. Toplum, devlet ve din sizin için boş sözler değildir; ortak inançlarda ve ritüellerde anlam bulursunuz. İyi bir öğretmenden iyi öğrenir, çoğu zaman kendiniz de öğretmen olur ve bildiklerinizi büyük bir sabırla aktarırsınız. Manevi hayatınız sizin için önemlidir; yol göstericiliği güvendiğiniz bir çerçevenin içinde ararsınız.</translation>
    </message>
    <message>
        <source>Government, Society, Religion, Tradition, Teaching, Beliefs, Spiritual</source>
        <translation>Devlet, Toplum, Din, Gelenek, Öğretim, İnançlar, Maneviyat</translation>
    </message>
    <message>
        <source>Lovers</source>
        <translation>Aşıklar</translation>
    </message>
    <message>
        <source>The Lovers upright carry the Hebrew letter Zain (Sword), the blade that divides and so makes choice possible, and they show you at a moment of alignment between heart and mind. You are drawn to deep bonds and to unions that touch every part of you, from passion and sexuality to shared values. Relationships are central to your life, and you learn about yourself through the people you love. The card asks you to choose with honesty and to commit fully once you have chosen. Love for you is never a game but a path of growth. Once your inner desires agree with your outer actions, a rare harmony follows, and the people closest to you feel it too.</source>
        <translation>Düz konumdaki Aşıklar, İbrani alfabesinin Zayin (Kılıç) harfini, yani ayırarak seçimi mümkün kılan bıçağı taşır ve sizi, kalbinizle aklınızın aynı yöne baktığı bir anda gösterir. Derin bağlar ve tutkudan cinselliğe, ortak değerlere kadar varlığınızın her yanına dokunan birliktelikler sizi kendine çeker. İlişkiler hayatınızın merkezindedir; kendinizi sevdiğiniz insanlar aracılığıyla tanırsınız. Kart sizden dürüstçe seçmenizi ve seçtikten sonra kendinizi bütünüyle adamanızı ister. Aşk sizin için asla bir oyun değil, bir büyüme yoludur. İçinizdeki arzular dışarıdaki davranışlarınızla uyuştuğunda ender bir ahenk doğar ve size en yakın olanlar da bunu hisseder.</translation>
    </message>
    <message>
        <source>Alignment, Bonds, Passion, Unions, Relationships, Sexuality, Harmony</source>
        <translation>Uyum, Bağlar, Tutku, Birliktelikler, İlişkiler, Cinsellik, Ahenk</translation>
    </message>
    <message>
        <source>Chariot</source>
        <translation>Savaş Arabası</translation>
    </message>
    <message>
        <source>The Chariot upright is linked to the Hebrew letter Cheth (Fence), the enclosure that guards and directs, and it tells of victory won through will and control. You are driven forward by a strong sense of purpose, and you can be assertive, even aggressive, when something stands in your way. Life for you is a journey to be mastered, not merely endured. Like the charioteer who steers two opposing beasts, you hold conflicting forces together through discipline. Movement suits you, and you rarely stay still for long. Keep your goal clearly in sight, trust your strength, and you will reach it in the end.</source>
        <translation>Düz konumdaki Savaş Arabası, İbrani alfabesinin Het (Çit) harfiyle, yani hem koruyan hem yön veren çitle bağlantılıdır ve irade ile denetim sayesinde kazanılan zaferi anlatır. Güçlü bir amaç duygusu sizi ileri iter; yolunuza bir engel çıktığında atılgan, hatta saldırgan olabilirsiniz. Hayat sizin için yalnızca katlanılacak değil, ustalıkla yönetilecek bir yolculuktur. Birbirine zıt iki hayvanı süren arabacı gibi, çatışan güçleri disiplinle bir arada tutarsınız. Hareket size iyi gelir; uzun süre yerinizde duramazsınız. Hedefinizi gözünüzün önünden ayırmayın, gücünüze güvenin; sonunda ona ulaşacaksınız.</translation>
    </message>
    <message>
        <source>Victory, Control, Aggressive, Journey, Assertion, Discipline, Movement</source>
        <translation>Zafer, Denetim, Saldırganlık, Yolculuk, Atılganlık, Disiplin, Hareket</translation>
    </message>
    <message>
        <source>Moon</source>
        <translation>Ay</translation>
    </message>
    <message>
        <source>The Moon upright belongs to the Hebrew letter Qoph (Back of head), the seat of what lies behind conscious thought, and it leads you into the world of dream and shadow. Your subconscious mind is rich and active, and it speaks to you through images, symbols and vivid dreams. You have a powerful imagination, yet you can also be troubled by fears that have no clear source. Things are not always what they seem under this pale light, and illusions may cloud your judgment for a while. You are asked to trust your intuition and to move slowly and carefully through uncertain ground. Mystery attracts you, and you are not afraid to explore hidden feelings. Follow the path between the dog and the wolf, and the way through the night will slowly become clear.</source>
        <translation>Düz konumdaki Ay, İbrani alfabesinin Kof (Başın Arkası) harfine, yani bilinçli düşüncenin ardında yatanların yuvasına aittir ve sizi düşlerin ve gölgelerin dünyasına götürür. Bilinçaltınız zengin ve canlıdır; sizinle imgeler, simgeler ve canlı rüyalar aracılığıyla konuşur. Güçlü bir hayal gücünüz vardır, ama kaynağı belirsiz korkular da zaman zaman içinizi kemirebilir. Bu solgun ışığın altında her şey göründüğü gibi değildir ve yanılsamalar bir süre muhakemenizi bulandırabilir. Sizden sezgilerinize güvenmeniz, belirsiz zeminde yavaş ve dikkatli ilerlemeniz istenir. Gizem sizi çeker ve saklı duyguları keşfetmekten korkmazsınız. Köpekle kurt arasındaki patikayı izleyin; gecenin içinden geçen yol yavaş yavaş aydınlanacaktır.</translation>
    </message>
    <message>
        <source>Dream, Subconscious, Fear, Imagination, Illusions, Mystery, Intuition</source>
        <translation>Rüya, Bilinçaltı, Korku, Hayal Gücü, Yanılsamalar, Gizem, Sezgi</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Güç</translation>
    </message>
    <message>
        <source>Strength upright is bound to the Hebrew letter Teth (serpent), the coiled force of life, and it shows you taming the lion with a gentle hand, never with brute force. Your courage is quiet but deep, and your strength rests on determination and patience. You know how to master your own impulses, and this self-control earns you the respect of others. Compassion is one of your greatest gifts, for you understand weakness without judging it. You meet hardship with calm acceptance and a steady heart, knowing that each trial will pass. When others lose their nerve, your soft but firm presence helps them to find their own.</source>
        <translation>Düz konumdaki Güç, İbrani alfabesinin Tet (Yılan) harfine, yani hayatın çöreklenmiş kuvvetine bağlıdır ve sizi aslanı zorla değil, yumuşak bir elle evcilleştirirken gösterir. Cesaretiniz sessiz ama derindir; gücünüz kararlılığa ve sabra dayanır. Kendi dürtülerinize nasıl hâkim olacağınızı bilirsiniz ve bu öz denetim size başkalarının saygısını kazandırır. Şefkat en büyük armağanlarınızdan biridir, çünkü zayıflığı yargılamadan anlarsınız. Zorluklarla sakin bir kabullenişle ve sarsılmaz bir yürekle karşılaşır, her sınavın geçip gideceğini bilirsiniz. Başkaları cesaretini yitirdiğinde, yumuşak ama sağlam duruşunuz onların da kendi cesaretlerini bulmasına yardım eder.</translation>
    </message>
    <message>
        <source>Courage, Strength, Determination, Patience, Self Control, Compassion, Acceptance</source>
        <translation>Cesaret, Güç, Kararlılık, Sabır, Öz Denetim, Şefkat, Kabulleniş</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Güneş</translation>
    </message>
    <message>
        <source>The Sun upright shines through the Hebrew letter Resh (Head), the seat of clear awareness, and it fills your life with warmth and light. You radiate confidence, and your optimism is catching, so that even a gray day feels brighter in your company. This is a card of illumination, where doubts fade and the truth stands plain to see. You are likely to enjoy attainment and recognition for your efforts, and success comes to you in a natural and joyful way. Like the child riding the white horse on this card, you never lose your delight in fun and simple pleasures. Your energy renews itself like the rising sun each morning. There is greatness in you, and it grows the more freely you let it shine.</source>
        <translation>Düz konumdaki Güneş, İbrani alfabesinin Reş (Baş) harfinde, yani berrak farkındalığın yerinde parlar ve hayatınızı sıcaklık ve ışıkla doldurur. Çevrenize özgüven yayarsınız ve iyimserliğiniz bulaşıcıdır; en kasvetli gün bile yanınızda daha aydınlık görünür. Bu, şüphelerin dağıldığı ve hakikatin apaçık ortaya çıktığı bir aydınlanma kartıdır. Emeklerinizin karşılığını başarı ve takdir olarak görmeniz olasıdır; başarı size doğal ve neşeli bir biçimde gelir. Bu karttaki beyaz ata binen çocuk gibi, eğlenceden ve basit zevklerden aldığınız keyfi hiç yitirmezsiniz. Enerjiniz her sabah doğan güneş gibi kendini yeniler. İçinizde bir büyüklük vardır ve onu ne kadar özgürce parlatırsanız o kadar büyür.</translation>
    </message>
    <message>
        <source>Confidence, Illumination, Optimism, Attainment, Fun, Energy Renewal, Greatness</source>
        <translation>Özgüven, Aydınlanma, İyimserlik, Hedefe Ulaşma, Eğlence, Enerjinin Yenilenmesi, Büyüklük</translation>
    </message>
    <message>
        <source>Hermit</source>
        <translation>Ermiş</translation>
    </message>
    <message>
        <source>The Hermit upright stands under the Hebrew letter Yod (Hand), the smallest letter, from whose stroke every other letter is formed, and it shows you holding up a lantern on a lonely path. You are drawn to contemplation and introspection, and you often need secluded time to hear your own thoughts. Searching for truth and meaning matters more to you than comfort or company. The light you find within becomes guidance for others, and you may serve as a wise teacher. Step back at times, look within and trust the quiet illumination that comes in stillness.</source>
        <translation>Düz konumdaki Ermiş, İbrani alfabesinin en küçük harfi olan ve öteki bütün harflerin kendi çizgisinden oluştuğu Yod (El) harfinin altında durur ve sizi ıssız bir yolda fener tutarken gösterir. Tefekküre ve içe bakışa yatkınsınız; kendi düşüncelerinizi duyabilmek için çoğu zaman inzivaya çekileceğiniz zamanlara ihtiyaç duyarsınız. Hakikati ve anlamı aramak sizin için rahattan da, insanların arasında olmaktan da önemlidir. İçinizde bulduğunuz ışık başkalarına yol gösterir; bilge bir öğretmen olabilirsiniz. Zaman zaman geri çekilin, içinize bakın ve durgunlukta gelen sessiz aydınlanmaya güvenin.</translation>
    </message>
    <message>
        <source>Guidance, Teaching, Contemplation, Secluded, Illumination, Searching, Introspection</source>
        <translation>Yol Göstericilik, Öğretim, Tefekkür, İnziva, Aydınlanma, Arayış, İçe Bakış</translation>
    </message>
    <message>
        <source>Justice</source>
        <translation>Adalet</translation>
    </message>
    <message>
        <source>Balance, Justice, Fairness, Aspirations, Decision, Balance, Cause &amp;&amp; Effect</source>
        <translation>Denge, Adalet, Hakkaniyet, Emeller, Karar, Ölçü, Neden ve Sonuç</translation>
    </message>
    <message>
        <source>Empress</source>
        <translation>İmparatoriçe</translation>
    </message>
    <message>
        <source>The Empress upright opens through the Hebrew letter Daleth (Door), the gate through which life enters the world, and it surrounds you with fertility and abundance. You are a natural creator, and ideas, projects and relationships flourish under your care. This card speaks of birth in every sense, whether of a child, a work of art or a new chapter in your life. You are deeply connected to nature and to the slow rhythms of the seasons, and you find peace in gardens and open skies. Your femininity, whether you are a woman or a man, shows itself in warmth, grace, sensuality and nurturing strength. Success comes to you through patience and care, never through force. The sign of Venus, her planet, is carved on the heart-shaped shield at her side, a reminder that love is the root of all she makes, and of all that you make too.</source>
        <translation>Düz konumdaki İmparatoriçe, İbrani alfabesinin Dalet (Kapı) harfiyle, yani hayatın dünyaya girdiği kapıyla açılır ve sizi bereket ve bollukla kuşatır. Doğuştan yaratıcısınız; fikirler, projeler ve ilişkiler sizin özeninizle serpilir. Bu kart her anlamda doğumdan söz eder: bir çocuğun, bir sanat eserinin ya da hayatınızda yeni bir sayfanın doğumundan. Doğayla ve mevsimlerin ağır ritimleriyle derin bir bağınız vardır; huzuru bahçelerde ve açık gökyüzünün altında bulursunuz. Kadın da olsanız erkek de, dişil yanınız sıcaklıkta, zarafette, duyusallıkta ve besleyen bir güçte kendini gösterir. Başarı size zorlamayla değil, sabır ve özenle gelir. Gezegeni Venüs&apos;ün simgesi, yanındaki kalp biçimli kalkana kazınmıştır; sevginin, onun yarattığı her şeyin ve sizin yarattığınız her şeyin kökü olduğunu hatırlatır.</translation>
    </message>
    <message>
        <source>Fertility, Creativity, Birth, Abundance, Success, Feminity, Nature</source>
        <translation>Bereket, Yaratıcılık, Doğum, Bolluk, Başarı, Dişillik, Doğa</translation>
    </message>
    <message>
        <source>Death</source>
        <translation>Ölüm</translation>
    </message>
    <message>
        <source>Death upright is linked to the Hebrew letter Nun (Fish), the creature that swims in the deep waters of change, and it tells of an ending that makes room for rebirth. This card seldom points to a physical death; it speaks of a complete change in the shape of your life. Something old must close so that something new can begin. You may resist at first, yet transformation is part of your nature, and you sense when a chapter is over. Every ending in your life cycle brings renewal and new possibilities. You understand that nothing stays the same forever, and this knowledge gives you depth and courage. The sun rising between two towers on the card shows that every night of loss is followed by a new day.</source>
        <translation>Düz konumdaki Ölüm, İbrani alfabesinin Nun (Balık) harfiyle, yani değişimin derin sularında yüzen canlıyla bağlantılıdır ve yeniden doğuşa yer açan bir sondan söz eder. Bu kart nadiren bedensel bir ölüme işaret eder; hayatınızın biçimindeki köklü bir değişimi anlatır. Yeni bir şeyin başlayabilmesi için eski bir şeyin kapanması gerekir. Başta direnebilirsiniz, ama dönüşüm doğanızın bir parçasıdır ve bir dönemin kapandığını sezersiniz. Hayat döngünüzdeki her son, yenilenme ve yeni olanaklar getirir. Hiçbir şeyin sonsuza dek aynı kalmadığını bilirsiniz; bu bilgi size derinlik ve cesaret verir. Karttaki iki kulenin arasından doğan güneş, her kayıp gecesinin ardından yeni bir günün geldiğini gösterir.</translation>
    </message>
    <message>
        <source>Rebirth, Transformation, Ending, Complete Change, Renewal, Transformations, Life Cycle</source>
        <translation>Yeniden Doğuş, Dönüşüm, Son, Köklü Değişim, Yenilenme, Başkalaşım, Hayat Döngüsü</translation>
    </message>
    <message>
        <source>Temperance</source>
        <translation>Denge</translation>
    </message>
    <message>
        <source>Balance, Addiction, Flexibility, Patience, Equality, Blending, Conservation</source>
        <translation>Denge, Bağımlılık, Esneklik, Sabır, Eşitlik, Harmanlama, Tasarruf</translation>
    </message>
    <message>
        <source>Devil</source>
        <translation>Şeytan</translation>
    </message>
    <message>
        <source>The Devil upright carries the Hebrew letter Ayin (Eye), the eye that sees only the surface of things, and it shows two figures chained to his dark throne. This card speaks of materialism, jealousy and the pull of desires that can become addiction. Your sexuality is strong and may rule you if you are careless. At times you may feel despair or hopelessness, as if you were trapped in bondage. Yet the chains are loose, and you are freer than you think. The Devil wears the horns of the goat, the animal of your sign, as a reminder that ambition and appetite bind only as long as you let them.</source>
        <translation>Düz konumdaki Şeytan, İbrani alfabesinin Ayin (Göz) harfini, yani nesnelerin yalnızca yüzeyini gören gözü taşır ve karanlık tahtına zincirlenmiş iki figürü gösterir. Bu kart maddeciliği, kıskançlığı ve bağımlılığa dönüşebilen arzuların çekimini anlatır. Cinselliğiniz güçlüdür ve dikkatsiz davranırsanız sizi yönetebilir. Zaman zaman, sanki esaret altındaymışsınız gibi umutsuzluğa ya da çaresizliğe kapılabilirsiniz. Oysa zincirler gevşektir ve sandığınızdan daha özgürsünüz. Şeytan, burcunuzun hayvanı olan keçinin boynuzlarını taşır; hırsın ve iştahın sizi ancak siz izin verdiğiniz sürece bağlayabileceğini hatırlatır.</translation>
    </message>
    <message>
        <source>Jealousy, Materialism, Despair, Bondage, Addiction, Hopelessness, Sexuality</source>
        <translation>Kıskançlık, Maddecilik, Umutsuzluk, Esaret, Bağımlılık, Çaresizlik, Cinsellik</translation>
    </message>
    <message>
        <source>Star</source>
        <translation>Yıldız</translation>
    </message>
    <message>
        <source>The Star upright shines under the Hebrew letter Tzaddi (Fish hook), which draws up what lies hidden in the depths, and it brings you hope after a time of trouble. You have a deep faith in life and an optimism that helps you heal. This card promises good health, renewal and success in your aspirations. Your spirituality is gentle and sincere, and you feel guided by something greater than yourself. Like the woman pouring water under the night sky, you give freely of your gifts, and your calm presence soothes those who feel lost. Seven smaller stars surround the great one above her, each a hope that may still come true.</source>
        <translation>Düz konumdaki Yıldız, İbrani alfabesinin Tsadi (Olta) harfinin, yani derinlerde saklı olanı yukarı çeken oltanın altında parlar ve sıkıntılı bir dönemin ardından size umut getirir. Hayata derin bir inancınız ve iyileşmenize yardım eden bir iyimserliğiniz vardır. Bu kart sağlık, yenilenme ve emellerinizde başarı vaat eder. Maneviyatınız yumuşak ve içtendir; kendinizden daha büyük bir şeyin size yol gösterdiğini hissedersiniz. Gece göğünün altında su döken kadın gibi, yeteneklerinizi cömertçe paylaşırsınız ve sakin varlığınız kendini kaybolmuş hissedenleri yatıştırır. Başının üstündeki büyük yıldızın çevresinde yedi küçük yıldız vardır; her biri hâlâ gerçekleşebilecek bir umuttur.</translation>
    </message>
    <message>
        <source>Success, Hope, Optimism, Health, Aspirations, Faith, Spirituality</source>
        <translation>Başarı, Umut, İyimserlik, Sağlık, Emeller, İnanç, Maneviyat</translation>
    </message>
    <message>
        <source>High Priestess</source>
        <translation>Başrahibe</translation>
    </message>
    <message>
        <source>The High Priestess upright is tied to the Hebrew letter Gimel (Camel), the beast that crosses the desert carrying what it needs within, and it shows you sitting at the threshold of hidden knowledge. Your intuition is strong, and you often know things without being able to explain how. Mystery surrounds you; others may find you hard to fathom. You pay close attention to your dreams, as they bring you messages from the deeper layers of your mind. You can keep secrets well, both your own and those entrusted to you. Your spirituality is quiet and inward; like the scroll half-hidden in her lap, your learning runs deeper than you let others see. Hidden forces are at work, so be still and listen. Answers tend to come to you in quiet moments, often just before you fall asleep. Sitting between the dark pillar and the light one, you learn to hold both.</source>
        <translation>Düz konumdaki Başrahibe, İbrani alfabesinin Gimel (Deve) harfiyle, yani ihtiyacını içinde taşıyarak çölü aşan hayvanla bağlantılıdır ve sizi gizli bilginin eşiğinde otururken gösterir. Sezgileriniz güçlüdür; çoğu zaman nasıl bildiğinizi açıklayamadan bazı şeyleri bilirsiniz. Çevrenizi bir gizem sarar; başkaları sizi anlamakta zorlanabilir. Rüyalarınıza çok dikkat edersiniz, çünkü onlar zihninizin derin katmanlarından size haber getirir. Hem kendi sırlarınızı hem de size emanet edilenleri iyi saklarsınız. Maneviyatınız sessiz ve içe dönüktür; kucağındaki yarı gizli tomar gibi, bilginiz de başkalarına gösterdiğinizden derindir. Gizli güçler iş başındadır; sakinleşin ve dinleyin. Yanıtlar size genellikle sessiz anlarda, çoğu zaman da uykuya dalmadan hemen önce gelir. Karanlık sütunla aydınlık sütunun arasında oturarak ikisini birden taşımayı öğrenirsiniz.</translation>
    </message>
    <message>
        <source>Intuition, Mystery, Dreams, Secrets, Spirituality, Unseen Wisdom, Hidden Forces</source>
        <translation>Sezgi, Gizem, Rüyalar, Sırlar, Maneviyat, Görünmeyen Bilgelik, Gizli Güçler</translation>
    </message>
    <message>
        <source>Hanged Man</source>
        <translation>Asılan Adam</translation>
    </message>
    <message>
        <source>The Hanged Man upright belongs to the Hebrew letter Mem (Water), the element of surrender and reflection, and its figure hangs calmly upside down from a living tree. This card speaks of delays and of times when holding back is wiser than pushing forward. You may be asked to make sacrifices for a greater cause, and your devotion to it is deep. At times you may even feel like a martyr, giving more than you receive. Yet this reversal of your usual view brings new insight and a fresh look at old problems. By letting go of control you undergo a kind of initiation into a higher understanding. The pause you accept now will bring you wisdom that could have come no other way.</source>
        <translation>Düz konumdaki Asılan Adam, İbrani alfabesinin Mem (Su) harfine, yani teslimiyetin ve iç gözlemin elementine aittir; kartın figürü canlı bir ağaçtan baş aşağı, sakin bir biçimde sarkar. Bu kart gecikmelerden ve geri durmanın ileri atılmaktan daha akıllıca olduğu zamanlardan söz eder. Daha büyük bir amaç için fedakârlık yapmanız istenebilir ve bu amaca bağlılığınız derindir. Zaman zaman aldığınızdan fazlasını vererek kendinizi bir şehit gibi bile hissedebilirsiniz. Ne var ki alıştığınız bakış açısının böyle tersine dönmesi yeni bir kavrayış getirir ve eski sorunlara taze bir gözle bakmanızı sağlar. Denetimi bırakarak daha yüksek bir anlayışa açılan bir tür erginlenmeden geçersiniz. Şimdi kabul ettiğiniz bu duraklama, size başka hiçbir yoldan gelemeyecek bir bilgelik kazandıracaktır.</translation>
    </message>
    <message>
        <source>Delays, Devotion, Sacrifices, Martyrdom, Reversal, Holding Back, Initiation</source>
        <translation>Gecikmeler, Bağlılık, Fedakârlıklar, Şehitlik, Tersine Dönüş, Geri Durma, Erginlenme</translation>
    </message>
    <message>
        <source>King of Wands</source>
        <translation>Asa Kralı</translation>
    </message>
    <message>
        <source>The King of Wands upright sits on a throne carved with lions and salamanders, a bold and natural leader full of vision and fire. You have the spirit of an entrepreneur and you love turning ideas into real, living projects. Your inspiration lights up everyone around you. You are mature enough to temper your passion with strong wisdom, and you rarely act without a clear sense of direction. Honor matters deeply to you, and you keep your promises. The salamander biting its own tail on his robe shows that a well-tended fire renews itself. Use your power to encourage others, and together you achieve great things.</source>
        <translation>Düz konumdaki Asa Kralı, aslan ve semender figürleri oyulmuş bir tahtta oturur; vizyon ve ateş dolu, cesur, doğuştan bir liderdir. Sizde bir girişimcinin ruhu var; fikirleri gerçek, canlı projelere dönüştürmeyi seversiniz. İlhamınız çevrenizdeki herkesi aydınlatır. Tutkunuzu güçlü bir bilgelikle dizginleyecek kadar olgunsunuz ve net bir yön duygusu olmadan nadiren harekete geçersiniz. Onur sizin için çok önemlidir; sözünüzü tutarsınız. Kaftanındaki, kendi kuyruğunu ısıran semender, iyi bakılan bir ateşin kendini yenilediğini gösterir. Gücünüzü başkalarını yüreklendirmek için kullanın; birlikte büyük işler başarırsınız.</translation>
    </message>
    <message>
        <source>Entrepreneur, Inspiration, Boldness, Leadership, Mature, Honor, Strong Wisdom</source>
        <translation>Girişimcilik, İlham, Cesaret, Liderlik, Olgunluk, Onur, Güçlü Bilgelik</translation>
    </message>
    <message>
        <source>King of Pentacles</source>
        <translation>Tılsım Kralı</translation>
    </message>
    <message>
        <source>The King of Pentacles upright sits among grapes and flowers, a mature and patient figure who has built lasting security through steady effort, just as you have done. You are enterprising and practical, and you know how to make a business thrive. Others see you as loyal and reliable, and they come to you when money or property is at stake. Your influence rests on results, not on words. Wealth does not make you idle; the castle behind him on the card was built stone by stone, and you know the worth of every one. Shared with those around you, your success makes you a pillar of your community.</source>
        <translation>Düz konumdaki Tılsım Kralı, üzümlerin ve çiçeklerin arasında oturur; tıpkı sizin gibi, istikrarlı bir emekle kalıcı bir güvence kurmuş, olgun ve sabırlı bir figürdür. Girişken ve pratiksiniz; bir işi nasıl büyüteceğinizi bilirsiniz. Başkaları sizi sadık ve güvenilir bulur; söz konusu para ya da mülk olduğunda size başvururlar. Etkiniz sözlere değil, sonuçlara dayanır. Zenginlik sizi tembelleştirmez; karttaki kralın ardındaki şato taş taş örülmüştür ve siz her bir taşın değerini bilirsiniz. Çevrenizdekilerle paylaşıldığında başarınız sizi topluluğunuzun bir direği yapar.</translation>
    </message>
    <message>
        <source>Mature, Patient, Security, Loyal, Influence, Reliable, Enterprising</source>
        <translation>Olgunluk, Sabır, Güvence, Sadakat, Nüfuz, Güvenilirlik, Girişkenlik</translation>
    </message>
    <message>
        <source>Knight of Swords</source>
        <translation>Kılıç Şövalyesi</translation>
    </message>
    <message>
        <source>The Knight of Swords upright rides into the wind at full gallop, sword raised, and he mirrors your speed and sharp intelligence. You are direct, logical and authoritative, you say exactly what you think, and you love a good argument. Yet this card also carries a warning, for your impulsive actions can lead to disputes and bad blood. The torn clouds and bent trees behind him show the storm that haste can raise. You may seem aggressive when you only mean to be honest. Learn to pause before you strike, and your courage becomes a true force for good.</source>
        <translation>Düz konumdaki Kılıç Şövalyesi, kılıcı havada, rüzgâra karşı dörtnala at sürer ve sizin hızınızı ve keskin zekânızı yansıtır. Dolaysız, mantıklı ve sözü geçen birisiniz; ne düşünüyorsanız onu söyler, iyi bir tartışmayı seversiniz. Ne var ki bu kart bir uyarı da taşır: düşünmeden yaptığınız işler anlaşmazlıklara ve küskünlüklere yol açabilir. Ardındaki parçalanmış bulutlar ve eğilmiş ağaçlar, aceleciliğin koparabileceği fırtınayı gösterir. Yalnızca dürüst olmak istediğinizde bile saldırgan görünebilirsiniz. Saldırmadan önce durmayı öğrenin; cesaretiniz iyilik için gerçek bir güce dönüşür.</translation>
    </message>
    <message>
        <source>Impulsive Actions, Disputes, Warning, Direct, Logical, Authoritative, Aggressive</source>
        <translation>Düşüncesiz Davranışlar, Anlaşmazlıklar, Uyarı, Dolaysızlık, Mantık, Otorite, Saldırganlık</translation>
    </message>
    <message>
        <source>Queen of Cups</source>
        <translation>Kupa Kraliçesi</translation>
    </message>
    <message>
        <source>The Queen of Cups upright is a mature woman of the heart, and she stands for you or for the feminine wisdom you carry within. You are loving, gentle and deeply intuitive, and your hunches about people are seldom wrong. Your spiritual life is rich, and some might call your gifts those of a psychic. You offer real emotional security to the people you love. You feel things deeply, yet you are not ruled by your own moods. Your compassion is sincere and your kindness quiet. She gazes at a closed and richly worked cup, the only covered cup in the whole deck, which holds what the unconscious has not yet revealed.</source>
        <translation>Düz konumdaki Kupa Kraliçesi, gönlüyle yaşayan olgun bir kadındır; sizi ya da içinizde taşıdığınız dişil bilgeliği temsil eder. Sevecen, yumuşak ve son derece sezgiselsiniz; insanlar hakkındaki önsezileriniz nadiren yanılır. Manevi hayatınız zengindir; kimileri yeteneklerinizi medyumluk bile sayabilir. Sevdiğiniz insanlara gerçek bir duygusal güven sunarsınız. Her şeyi derinden hissedersiniz, ama kendi ruh hallerinizin esiri olmazsınız. Şefkatiniz içten, iyiliğiniz sessizdir. Kraliçe kapalı, zengin işlemeli bir kupaya bakar; bütün destedeki tek kapaklı kupa budur ve bilinçdışının henüz açığa vurmadıklarını saklar.</translation>
    </message>
    <message>
        <source>Mature Woman, Feminine Wisdom, Spiritual, Loving, Intuitive, Emotional Security, Psychics</source>
        <translation>Olgun Kadın, Dişil Bilgelik, Maneviyat, Sevecenlik, Sezgi, Duygusal Güven, Medyumluk</translation>
    </message>
    <message>
        <source>Queen of Wands</source>
        <translation>Asa Kraliçesi</translation>
    </message>
    <message>
        <source>The Queen of Wands upright holds a sunflower and a blooming wand, with a black cat at her feet, and she stands for your energetic, passionate and charming side. You are adventurous and you gladly welcome new experiences with warmth and courage. Your creativity flows freely, and you inspire those around you. You are mature and confident, and you know your own worth. You take care of many things at once, and with grace. Follow your passions boldly, and you light a fire that other people can hardly resist.</source>
        <translation>Düz konumdaki Asa Kraliçesi, elinde bir ayçiçeği ve filizlenmiş bir asa tutar, ayaklarının dibinde kara bir kedi durur; sizin enerjik, tutkulu ve çekici yanınızı temsil eder. Maceraperestsiniz; yeni deneyimleri sıcaklık ve cesaretle, seve seve karşılarsınız. Yaratıcılığınız serbestçe akar ve çevrenizdekilere ilham verirsiniz. Olgun ve kendinden eminsiniz; kendi değerinizi bilirsiniz. Pek çok işle aynı anda ve zarafetle ilgilenirsiniz. Tutkularınızın peşinden cesaretle gidin; başkalarının karşı koymakta zorlanacağı bir ateş yakarsınız.</translation>
    </message>
    <message>
        <source>Adventurous, Energetic, Passionate, Inspiration, Mature, Creativity, Charming</source>
        <translation>Maceraperestlik, Enerji, Tutku, İlham, Olgunluk, Yaratıcılık, Çekicilik</translation>
    </message>
    <message>
        <source>Knight of Pentacles</source>
        <translation>Tılsım Şövalyesi</translation>
    </message>
    <message>
        <source>The Knight of Pentacles upright sits on a heavy horse that stands quite still, and he describes you as a stable and thorough worker who sees every task through. You are efficient, reliable and patient, and you prefer a steady pace to hasty leaps. Others trust you because you keep your promises and finish what you start. You are confident in your abilities, yet you remain cautious and carefully weigh every risk. Your potential is great, and you unfold it slowly and surely over the years. When you persist, you turn small steps into lasting achievements.</source>
        <translation>Düz konumdaki Tılsım Şövalyesi, kıpırdamadan duran ağır bir atın üstünde oturur ve sizi her işi sonuna kadar götüren, istikrarlı ve titiz bir çalışan olarak tanımlar. Verimli, güvenilir ve sabırlısınız; aceleci sıçrayışlar yerine sakin ve düzenli bir tempoyu yeğlersiniz. Başkaları size güvenir, çünkü sözünüzü tutar, başladığınızı bitirirsiniz. Yeteneklerinize güvenirsiniz, ama yine de temkinli kalır ve her riski dikkatle tartarsınız. Potansiyeliniz büyüktür; onu yıllar içinde yavaş ama emin adımlarla ortaya koyarsınız. Azimle sürdürdüğünüzde küçük adımları kalıcı başarılara dönüştürürsünüz.</translation>
    </message>
    <message>
        <source>Stable, Thorough, Efficient, Potential, Reliable, Confident, Cautious</source>
        <translation>İstikrar, Titizlik, Verimlilik, Potansiyel, Güvenilirlik, Özgüven, Temkin</translation>
    </message>
    <message>
        <source>Queen of Swords</source>
        <translation>Kılıç Kraliçesi</translation>
    </message>
    <message>
        <source>Mature, Intellectual Manipulations, Bold, Experienced, Mental Chaos, Perceptive, Witty</source>
        <translation>Olgunluk, Zihinsel Manipülasyon, Cesaret, Deneyim, Zihin Karmaşası, Keskin Görüş, Nükte</translation>
    </message>
    <message>
        <source>King of Cups</source>
        <translation>Kupa Kralı</translation>
    </message>
    <message>
        <source>The King of Cups upright sits calmly on a throne that floats on a rough sea, a mature and balanced figure who has mastered the waters of feeling. You are empathetic and sensitive, yet you remain calm when emotions run high around you. Your wisdom comes from long and varied experience, and others often turn to you for advice and comfort. You are diplomatic by nature, and you know how to bring peace to the most difficult situations. Your honorable feelings guide your choices. You lead with kindness, not force. With heart and head in balance, you become a steady anchor for everyone around you.</source>
        <translation>Düz konumdaki Kupa Kralı, dalgalı bir denizin üzerinde yüzen bir tahtta sakin sakin oturur; duyguların sularına hâkim olmuş, olgun ve dengeli bir figürdür. Empati sahibi ve duyarlısınız, ama çevrenizde duygular kabardığında sakin kalırsınız. Bilgeliğiniz uzun ve çeşitli deneyimlerden gelir; başkaları öğüt ve teselli için çoğu zaman size başvurur. Doğanız gereği diplomatsınız ve en zor durumlara bile nasıl huzur getireceğinizi bilirsiniz. Seçimlerinize onurlu duygular yön verir. Zorla değil, iyilikle yönetirsiniz. Kalbiniz ve aklınız dengede olduğunda, çevrenizdeki herkes için sağlam bir çıpa olursunuz.</translation>
    </message>
    <message>
        <source>Wisdom, Empathetic, Diplomatic, Sensitive, Mature, Honorable Feelings, Loyal</source>
        <translation>Bilgelik, Empati, Diplomasi, Duyarlılık, Olgunluk, Onurlu Duygular, Sadakat</translation>
    </message>
    <message>
        <source>Knight of Wands</source>
        <translation>Asa Şövalyesi</translation>
    </message>
    <message>
        <source>Impulsive, Adventurous, Restless, Passionate, Hot Tempered, Energy, Flexible Intuition</source>
        <translation>Dürtüsellik, Maceraperestlik, Huzursuzluk, Tutku, Çabuk Öfkelenme, Enerji, Esnek Sezgi</translation>
    </message>
    <message>
        <source>Queen of Pentacles</source>
        <translation>Tılsım Kraliçesi</translation>
    </message>
    <message>
        <source>Mature, Material Security, Practical, Reliable, Resourceful, Good Hearted, Trustworthy</source>
        <translation>Olgunluk, Maddi Güvence, Pratiklik, Güvenilirlik, Beceriklilik, İyi Kalplilik, Dürüstlük</translation>
    </message>
    <message>
        <source>King of Swords</source>
        <translation>Kılıç Kralı</translation>
    </message>
    <message>
        <source>The King of Swords upright sits in judgment, a mature and commanding figure whose power, like yours, lies in the mind. You have real mental strength, and you can think clearly even under heavy pressure. You are analytical and intellectual, and you base your decisions on logic and evidence, not feelings. People respect your judgment because you are fair and honorable in your dealings. You would sooner hear a hard truth than a kind lie, and you speak it plainly yourself. Your authority rests on knowledge and clear principles, and you might serve as a judge, advisor or expert. At times your standards may seem severe, yet your intentions are just. Combine your sharp intellect with compassion, and you become a wise leader whom others trust to do what is right.</source>
        <translation>Düz konumdaki Kılıç Kralı, yargı makamında oturur; gücü, sizinki gibi, zihninde yatan olgun ve heybetli bir figürdür. Gerçek bir zihinsel gücünüz var; ağır baskı altında bile açık düşünebilirsiniz. Analitik ve entelektüelsiniz; kararlarınızı duygulara değil, mantığa ve kanıtlara dayandırırsınız. İnsanlar yargınıza saygı duyar, çünkü ilişkilerinizde adil ve onurlusunuz. Tatlı bir yalan yerine acı bir gerçeği duymayı yeğlersiniz ve gerçeği kendiniz de açıkça söylersiniz. Otoriteniz bilgiye ve net ilkelere dayanır; yargıç, danışman ya da uzman olarak görev yapabilirsiniz. Zaman zaman ölçütleriniz sert görünebilir, ama niyetleriniz adildir. Keskin zekânızı şefkatle birleştirin; başkalarının doğru olanı yapacağına güvendiği bilge bir lider olursunuz.</translation>
    </message>
    <message>
        <source>Mature, Mental strength, Power, Analytical, Intellectual, Fair, Honorable</source>
        <translation>Olgunluk, Zihinsel Güç, Kudret, Analitik Düşünce, Entelektüellik, Hakkaniyet, Onur</translation>
    </message>
    <message>
        <source>Knight of Cups</source>
        <translation>Kupa Şövalyesi</translation>
    </message>
    <message>
        <source>The Knight of Cups upright rides slowly, holding out a cup as if it were a gift, and he speaks of the romantic and refined spirit in you that follows the heart. This card often brings an offer of love, an invitation or a new emotional beginning. You are kind and charming, and you approach others with grace and sincerity. Your ideas are sometimes fanciful, and you may dream more than you act. You can also be temperamental, and when hurt, you may turn aggressive. When you balance your ideals with reality, your gentle nature brings joy to those you love.</source>
        <translation>Düz konumdaki Kupa Şövalyesi, bir kupayı armağan sunar gibi uzatarak ağır ağır at sürer ve sizdeki, kalbin sesini izleyen romantik ve ince ruhtan söz eder. Bu kart çoğu zaman bir aşk teklifi, bir davet ya da duygusal bir başlangıç getirir. Nazik ve çekicisiniz; başkalarına zarafet ve içtenlikle yaklaşırsınız. Fikirleriniz bazen hayal ürünüdür; harekete geçmekten çok hayal kurabilirsiniz. Huysuz da olabilirsiniz; kırıldığınızda saldırganlaşabilirsiniz. İdeallerinizi gerçeklikle dengelediğinizde, yumuşak doğanız sevdiklerinize neşe getirir.</translation>
    </message>
    <message>
        <source>Offer of Love, Kindness, Temperamental, Aggressive, Fanciful, Refined, Romantic</source>
        <translation>Aşk Teklifi, Nezaket, Huysuzluk, Saldırganlık, Hayalperestlik, İncelik, Romantizm</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>Ateş</translation>
    </message>
    <message>
        <source>Suit of Wands</source>
        <translation>Asalar</translation>
    </message>
    <message>
        <source>Inspiration, Creativity</source>
        <translation>İlham, Yaratıcılık</translation>
    </message>
    <message>
        <source>South</source>
        <translation>Güney</translation>
    </message>
    <message>
        <source>Spring and Summer</source>
        <translation>İlkbahar ve Yaz</translation>
    </message>
    <message>
        <source>The Suit of Wands represents the element of Fire, the most active and outgoing of the four elements. Fire is warmth, light and movement; it stands for the spark of life, for will, ambition and the urge to create something new. People with a strong Fire element are enthusiastic, courageous and full of energy, and they like to take the lead. At its best Fire inspires and warms others, but left unchecked it can burn out quickly or turn into impatience and anger.</source>
        <translation>Asalar serisi, dört elementin en etkin ve en dışa dönüğü olan Ateş elementini temsil eder. Ateş sıcaklık, ışık ve harekettir; hayat kıvılcımını, iradeyi, hırsı ve yeni bir şey yaratma dürtüsünü simgeler. Ateş elementi güçlü olan insanlar coşkulu, cesur ve enerji doludur; öncülük etmeyi severler. Ateş en iyi halinde başkalarına ilham verir ve onları ısıtır, ama dizginlenmezse çabucak tükenebilir ya da sabırsızlığa ve öfkeye dönüşebilir.</translation>
    </message>
    <message>
        <source>The Suit of Wands is one of the four suits of the Minor Arcana, the fifty-six cards of the tarot deck that sit beside the twenty-two trumps of the Major Arcana. Like every suit it holds fourteen cards: the numbered cards from Ace to Ten and the four court cards, the Page, Knight, Queen and King. In older decks the suit goes by many names, among them Rods, Staves, Staffs, Batons and Scepters, and in the ordinary pack of playing cards it became the suit of Clubs. Many Wands in a reading point to new ventures and journeys.<byte value="xd"/>
On the cards the wand is shown as a rough wooden club or staff, often freshly cut from a living tree, with small green leaves still sprouting from it. It is a simple tool, yet it carries great meaning: it can be a walking stick, a weapon or a torch, while the living shoots show that its power keeps on growing. The wand thus stands for the creative force of Fire, for new ideas and for the drive that turns a bare plan into action.</source>
        <translation>Asalar, Büyük Arkana&apos;nın yirmi iki koz kartının yanında yer alan ve tarot destesinin elli altı kartını oluşturan Küçük Arkana&apos;nın dört serisinden biridir. Her seri gibi on dört karttan oluşur: astan onluya kadar sayı kartları ve dört saray kartı, yani prens, şövalye, kraliçe ve kral. Eski destelerde bu seri Çubuklar, Değnekler, Sopalar, Bastonlar ve Hükümdar Asaları gibi pek çok adla anılır; sıradan iskambil destesinde ise sinek olmuştur. Bir açılımda çok sayıda Asa çıkması yeni girişimlere ve yolculuklara işaret eder.<byte value="xd"/>
Kartlarda asa, çoğu zaman canlı bir ağaçtan yeni kesilmiş, üzerinde hâlâ küçük yeşil yapraklar filizlenen kaba bir tahta sopa ya da değnek olarak görünür. Basit bir araçtır, ama büyük bir anlam taşır: bir yürüme bastonu, bir silah ya da bir meşale olabilir; canlı filizler ise gücünün büyümeyi sürdürdüğünü gösterir. Böylece asa, Ateş&apos;in yaratıcı gücünü, yeni fikirleri ve yalın bir planı eyleme dönüştüren itici gücü simgeler.</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>Toprak</translation>
    </message>
    <message>
        <source>Suit of Pentacles</source>
        <translation>Tılsımlar</translation>
    </message>
    <message>
        <source>Knowledge, Ability</source>
        <translation>Bilgi, Yetenek</translation>
    </message>
    <message>
        <source>North</source>
        <translation>Kuzey</translation>
    </message>
    <message>
        <source>Winter</source>
        <translation>Kış</translation>
    </message>
    <message>
        <source>The Suit of Pentacles represents the element of Earth, the most solid and stable of the four elements. Earth stands for the material world: the body, work, money, property and the fruits of patient effort. People with a strong Earth element are practical and trust what they can touch. Too much Earth makes a person heavy and slow, like a field under winter frosts.</source>
        <translation>Tılsımlar serisi, dört elementin en katı ve en durağanı olan Toprak elementini temsil eder. Toprak maddi dünyayı simgeler: bedeni, işi, parayı, mülkü ve sabırlı emeğin meyvelerini. Toprak elementi güçlü olan insanlar pratiktir ve dokunabildikleri şeylere güvenirler. Fazla Toprak ise insanı kış ayazı altındaki bir tarla gibi ağır ve yavaş kılar.</translation>
    </message>
    <message>
        <source>The Suit of Pentacles is one of the four suits of the Minor Arcana and is linked with the element of Earth. In older decks it is also called Coins, Disks or Deniers, and in the ordinary pack of playing cards it became the suit of Diamonds. Each card shows a golden coin marked with a five-pointed star, a symbol of the material world and of the human hand at work upon it. The cards of this suit deal with money, trade, property, health and the home, and with the skills and knowledge that bring steady reward. The Ace, a coin held out of a cloud, promises a new start.</source>
        <translation>Tılsımlar, Küçük Arkana&apos;nın dört serisinden biridir ve Toprak elementiyle bağlantılıdır. Eski destelerde Sikkeler, Diskler ya da Paralar diye de adlandırılır; sıradan iskambil destesinde ise karo olmuştur. Her kartta beş köşeli bir yıldızla işaretlenmiş altın bir sikke görülür; bu, maddi dünyanın ve onun üzerinde çalışan insan elinin simgesidir. Bu serinin kartları para, ticaret, mülk, sağlık ve ev ile, düzenli kazanç getiren beceri ve bilgilerle ilgilidir. Bir buluttan uzatılan sikkeyi gösteren As, yeni bir başlangıç vaat eder.</translation>
    </message>
    <message>
        <source>Air</source>
        <translation>Hava</translation>
    </message>
    <message>
        <source>Suit of Swords</source>
        <translation>Kılıçlar</translation>
    </message>
    <message>
        <source>Courage, Strength, Truth, Justice</source>
        <translation>Cesaret, Güç, Hakikat, Adalet</translation>
    </message>
    <message>
        <source>East</source>
        <translation>Doğu</translation>
    </message>
    <message>
        <source>Autumn</source>
        <translation>Sonbahar</translation>
    </message>
    <message>
        <source>The Suit of Swords represents the element of Air, the element of the mind. Air stands for thought, reason, speech and the quest for truth and fairness. People with a strong Air element are quick, curious and clear in their thoughts, though they may live too much in their heads.</source>
        <translation>Kılıçlar serisi, zihnin elementi olan Hava elementini temsil eder. Hava düşünceyi, aklı, sözü, hakikat ve hakkaniyet arayışını simgeler. Hava elementi güçlü olan insanlar çabuk kavrayan, meraklı ve düşüncelerinde berrak kişilerdir; ama fazlasıyla kafalarının içinde yaşayabilirler.</translation>
    </message>
    <message>
        <source>The Suit of Swords is one of the four suits of the Minor Arcana and belongs to the element of Air. In some decks and traditions it is also known as Blades or Epees, and in the ordinary pack of playing cards it became the suit of Spades, a name that comes from the Spanish word espada. Each card shows one or more swords, upright or crossed. Its fourteen cards run from Ace to Ten and then to the Page, Knight, Queen and King. The suit deals with the mind, with thought, words and decisions, and with the courage, strength, truth and justice that a clear mind can bring.<byte value="xd"/>
The sword is a weapon, and so this suit is above all about struggle. Its cards show conflict, quarrels, worry and grief, but also the strength to face them. The sword cuts through confusion and falsehood, and it can clear a path through every obstacle that stands in the way. Many of the cards in this suit look harsh or even frightening, yet their message is seldom one of simple defeat: they remind us that difficulties are part of life and that they can be overcome with honesty, a sharp mind and a strong will. The sword is double-edged, and it may wound the one who carries it as easily as it protects.</source>
        <translation>Kılıçlar, Küçük Arkana&apos;nın dört serisinden biridir ve Hava elementine aittir. Bazı destelerde ve geleneklerde Bıçaklar ya da Epeler diye de bilinir; sıradan iskambil destesinde ise maça olmuştur. Bu işaretin İngilizcedeki adı Spades, İspanyolcada kılıç anlamına gelen espada sözcüğünden gelir. Her kartta dik ya da çapraz duran bir ya da daha çok kılıç görülür. On dört kartı astan onluya, ardından prens, şövalye, kraliçe ve krala uzanır. Seri zihinle, düşünceyle, sözlerle ve kararlarla, berrak bir zihnin getirebileceği cesaret, güç, hakikat ve adaletle ilgilidir.<byte value="xd"/>
Kılıç bir silahtır; bu yüzden bu seri her şeyden önce mücadeleyi anlatır. Kartları çatışmayı, kavgaları, kaygıyı ve kederi gösterir, ama onlarla yüzleşme gücünü de. Kılıç karışıklığı ve yalanı keser, yolu kesen her engelin içinden bir geçit açabilir. Bu serinin pek çok kartı sert, hatta ürkütücü görünür; yine de mesajları nadiren basit bir yenilgidir: zorlukların hayatın bir parçası olduğunu, dürüstlükle, keskin bir zihinle ve güçlü bir iradeyle aşılabileceklerini hatırlatırlar. Kılıç iki ağızlıdır; onu taşıyanı, koruduğu kadar kolay yaralayabilir.</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>Su</translation>
    </message>
    <message>
        <source>Suit of Cups</source>
        <translation>Kupalar</translation>
    </message>
    <message>
        <source>Creativity, Love, Emotional, Sensitive</source>
        <translation>Yaratıcılık, Aşk, Duygusallık, Duyarlılık</translation>
    </message>
    <message>
        <source>West</source>
        <translation>Batı</translation>
    </message>
    <message>
        <source>Summer</source>
        <translation>Yaz</translation>
    </message>
    <message>
        <source>The Suit of Cups represents the element of Water, the element of feeling and of the inner life. Water stands for emotion, love, intuition and imagination, and like water it flows, adapts and reflects what is around it. People with a strong Water element are receptive and caring, and they recall how things felt, not what was said. Yet still water can grow stale, and too much of it may drown a person in their feelings.</source>
        <translation>Kupalar serisi, duyguların ve iç dünyanın elementi olan Su elementini temsil eder. Su duyguyu, sevgiyi, sezgiyi ve hayal gücünü simgeler; tıpkı su gibi akar, uyum sağlar ve çevresindekini yansıtır. Su elementi güçlü olan insanlar alıcı ve şefkatlidir; söylenenleri değil, her şeyin nasıl hissettirdiğini hatırlarlar. Ne var ki durgun su bayatlayabilir ve fazlası insanı duygularında boğabilir.</translation>
    </message>
    <message>
        <source>The Suit of Cups is one of the four suits of the Minor Arcana and is ruled by the element of Water. In older decks it is also called Chalices, Goblets, Grails or Vessels, and in the ordinary pack of playing cards it became the suit of Hearts, a fitting name for the suit of feeling. Its fourteen cards run from the Ace to the Ten and then to the four court cards. The suit speaks of love, friendship, family and relationships, of emotions, dreams and creativity, and of the gentle, sensitive side of our nature. Its cards often show joy and happy gatherings, but also longing, regrets and the wish for something more.<byte value="xd"/>
The Ace of Cups is the root of the whole suit. It shows a single cup held up by a hand that reaches out of a cloud, with five streams of water pouring over its rim and a white dove descending toward it. It stands for the beginnings of love, for an overflowing heart and for new emotional and spiritual joy. When it appears in a reading it may announce a new relationship, a birth, or a time of happiness and deep contentment.</source>
        <translation>Kupalar, Küçük Arkana&apos;nın dört serisinden biridir ve Su elementinin yönetimindedir. Eski destelerde Kadehler, Sağraklar, Kâseler ya da Kaplar diye de adlandırılır; sıradan iskambil destesinde ise kalp işaretli kupa olmuştur, duygunun serisine pek yakışan bir işaret. On dört kartı astan onluya, ardından dört saray kartına uzanır. Seri sevgiden, dostluktan, aileden ve ilişkilerden; duygulardan, düşlerden ve yaratıcılıktan; doğamızın yumuşak, duyarlı yanından söz eder. Kartları çoğu zaman sevinci ve mutlu buluşmaları gösterir, ama özlemi, pişmanlıkları ve daha fazlasını isteme arzusunu da.<byte value="xd"/>
Kupa Ası bütün serinin köküdür. Bir buluttan uzanan elin havaya kaldırdığı tek bir kupayı gösterir; kupanın kenarından beş su akıntısı taşar, beyaz bir güvercin ona doğru iner. Sevginin başlangıcını, taşan bir yüreği, yeni duygusal ve manevi sevinçleri simgeler. Bir açılımda çıktığında yeni bir ilişkiyi, bir doğumu ya da mutlulukla ve derin bir huzurla geçecek bir dönemi müjdeleyebilir.</translation>
    </message>
    <message>
        <source>Saturn</source>
        <translation>Satürn</translation>
    </message>
    <message>
        <source>The World</source>
        <translation>Dünya</translation>
    </message>
    <message>
        <source>Expansion, Outcomes, Reward, Awareness, Perfection, Accomplishment, Integration</source>
        <translation>Genişleme, Sonuçlar, Ödül, Farkındalık, Mükemmellik, Tamamlanma, Bütünleşme</translation>
    </message>
    <message>
        <source>Mars</source>
        <translation>Mars</translation>
    </message>
    <message>
        <source>The Tower</source>
        <translation>Kule</translation>
    </message>
    <message>
        <source>Shaken Foundation, Sudden Changes, Downfall, Release, Destruction, Upheaval, Revelation</source>
        <translation>Sarsılan Temeller, Ani Değişimler, Çöküş, Kurtuluş, Yıkım, Altüst Oluş, İfşa</translation>
    </message>
    <message>
        <source>Mars, the red planet, is named after the Roman god of war, and in astrology it is the planet of energy, action, courage and desire. It shows how a person asserts themselves, how they fight for what they want and how they handle anger. Mars rules Aries and, in traditional astrology, Scorpio as well. Its metal is iron, its day Tuesday, and its glyph, a circle with an arrow, shows the shield and spear of war. Its red color comes from rust in the dust of its surface, and its two moons are named Phobos and Deimos, Fear and Dread, after the sons of the war god. People ruled by Mars are bold, energetic and competitive, and they often excel as soldiers, surgeons or athletes. In Aries the energy of Mars is open and fiery; in Scorpio it goes inward and becomes stamina and willpower. Unused Mars energy turns into friction; sport or hard physical work is its best outlet.<byte value="xd"/>
When Mars is well placed, its fire gives strength and daring; when badly placed, it brings conflict, accidents and sudden upheaval.</source>
        <translation>Kızıl gezegen Mars adını Roma&apos;nın savaş tanrısından alır; astrolojide enerjinin, eylemin, cesaretin ve arzunun gezegenidir. Bir insanın kendini nasıl ortaya koyduğunu, istediği şey için nasıl savaştığını ve öfkesiyle nasıl başa çıktığını gösterir. Mars, Koç burcunu ve geleneksel astrolojide Akrep burcunu da yönetir. Metali demir, günü salıdır; bir daire ile bir oktan oluşan simgesi, savaşın kalkanını ve mızrağını gösterir. Kızıl rengi yüzeyindeki tozun pasından gelir; iki uydusu adlarını savaş tanrısının oğullarından alır: Phobos ve Deimos, yani Korku ve Dehşet. Mars&apos;ın yönettiği insanlar cesur, enerjik ve rekabetçidir; çoğu zaman asker, cerrah ya da sporcu olarak sivrilirler. Koç burcunda Mars&apos;ın enerjisi açık ve ateşlidir; Akrep burcunda içe döner, dayanıklılığa ve irade gücüne dönüşür. Kullanılmayan Mars enerjisi sürtüşmeye dönüşür; en iyi çıkış yolu spor ya da ağır bedensel iştir.<byte value="xd"/>
Mars iyi konumlandığında ateşi güç ve gözü peklik verir; kötü konumlandığında çatışma, kaza ve ani altüst oluşlar getirir.</translation>
    </message>
    <message>
        <source>The Sun</source>
        <translation>Güneş</translation>
    </message>
    <message>
        <source>The Sun is the center of our solar system and the source of all light and life on Earth. Strictly it is a star and not a planet, but astrology counts it among the planets, and it is the most important one of all, for the sign the Sun occupies at birth is the sun sign most people know as their star sign. The Sun stands for the self, the will, vitality and the wish to shine. It rules Leo, and it is exalted in Aries, the sign where its power is said to be greatest. It spends about a month in each sign, its metal is gold and its day is Sunday. A strong Sun gives a person a sense of purpose and a need to create something that bears their own name, from a family to a business or a work of art. Its glyph, a circle with a dot at its center, shows the spirit within the self.</source>
        <translation>Güneş, güneş sistemimizin merkezi ve Dünya&apos;daki bütün ışığın ve hayatın kaynağıdır. Aslında bir gezegen değil bir yıldızdır, ama astroloji onu gezegenler arasında sayar; üstelik hepsinin en önemlisidir, çünkü doğum anında Güneş&apos;in bulunduğu burç, çoğu insanın kısaca “burcum” dediği güneş burcudur. Güneş benliği, iradeyi, yaşam gücünü ve parlama isteğini simgeler. Aslan burcunu yönetir ve gücünün en büyük olduğu söylenen Koç burcunda yücelir. Her burçta yaklaşık bir ay kalır; metali altın, günü pazardır. Güçlü bir Güneş insana bir amaç duygusu ve bir aileden bir işletmeye ya da bir sanat eserine kadar kendi adını taşıyan bir şey yaratma ihtiyacı verir. Ortasında bir nokta bulunan daire biçimindeki simgesi, benliğin içindeki ruhu gösterir.</translation>
    </message>
    <message>
        <source>Jupiter</source>
        <translation>Jüpiter</translation>
    </message>
    <message>
        <source>Wheel of Fortune</source>
        <translation>Kader Çarkı</translation>
    </message>
    <message>
        <source>Vision, Luck, Change, Karma, Destiny, Opportunity, Choices</source>
        <translation>Vizyon, Şans, Değişim, Karma, Kader, Fırsat, Seçimler</translation>
    </message>
    <message>
        <source>Jupiter is the largest planet of the solar system and is named after the king of the Roman gods. In astrology it is the great benefic, the planet of growth, luck, wisdom and abundance. It rules Sagittarius and, in traditional astrology, Pisces as well. Jupiter takes about twelve years to circle the zodiac, about a year in each sign, and each return to its place at birth opens a new cycle of growth. Its day is Thursday and its metal is tin. Those born under Jupiter look for meaning and like to see the big picture; under Sagittarius this turns outward into travel and study, under Pisces inward into faith. Its faults come from excess: too much food, too many plans and too little sense of when to stop.</source>
        <translation>Jüpiter güneş sisteminin en büyük gezegenidir ve adını Roma tanrılarının kralından alır. Astrolojide “büyük uğur” sayılır; büyümenin, şansın, bilgeliğin ve bolluğun gezegenidir. Yay burcunu ve geleneksel astrolojide Balık burcunu da yönetir. Jüpiter burç kuşağını yaklaşık on iki yılda dolaşır, her burçta aşağı yukarı bir yıl kalır; doğum anındaki yerine her dönüşü yeni bir büyüme döngüsü başlatır. Günü perşembe, metali kalaydır. Jüpiter&apos;in etkisinde doğanlar anlam arar ve resmin bütününü görmeyi sever; Yay burcunda bu eğilim dışa, yolculuğa ve öğrenime, Balık burcunda ise içe, inanca yönelir. Kusurları aşırılıktan gelir: fazla yemek, fazla plan ve nerede duracağını pek bilememek.</translation>
    </message>
    <message>
        <source>Mercury</source>
        <translation>Merkür</translation>
    </message>
    <message>
        <source>The Magician</source>
        <translation>Büyücü</translation>
    </message>
    <message>
        <source>Knowledge, Power, Action, Individuality, Agent of Change, Skill, Unknown Abilities</source>
        <translation>Bilgi, Güç, Eylem, Bireysellik, Değişimin Aracısı, Beceri, Keşfedilmemiş Yetenekler</translation>
    </message>
    <message>
        <source>Mercury is the smallest planet and the one closest to the Sun, and no planet circles the Sun faster: its year lasts only eighty-eight days. It is named after the messenger of the Roman gods, and in astrology it rules the mind, speech, writing, learning, trade and travel. Mercury rules two signs, Gemini and Virgo. Under Gemini this energy is lively and sociable; under Virgo it becomes careful, precise and practical. People ruled by Mercury are clever with their hands as well as with their words, and they tend to keep a notebook, a list or a plan close at hand. About three times a year Mercury seems to move backward through the sky; astrologers link these retrograde weeks with delays, mix-ups and broken machines, and advise checking the small print before signing anything. Its day is Wednesday, mercredi in French, and its metal is quicksilver, the liquid metal that also bears its name.</source>
        <translation>Merkür en küçük gezegen ve Güneş&apos;e en yakın olanıdır; hiçbir gezegen Güneş&apos;in çevresini ondan hızlı dolaşmaz: bir yılı yalnızca seksen sekiz gün sürer. Adını Roma tanrılarının habercisinden alır ve astrolojide zihni, konuşmayı, yazıyı, öğrenmeyi, ticareti ve yolculuğu yönetir. Merkür iki burcu yönetir: İkizler ve Başak. İkizler burcunda bu enerji canlı ve sosyaldir; Başak burcunda dikkatli, titiz ve pratik bir hal alır. Merkür&apos;ün yönettiği insanlar sözleri kadar elleriyle de beceriklidir; el altında hep bir defter, bir liste ya da bir plan bulundururlar. Merkür yılda üç kez kadar gökyüzünde geri geri gidiyormuş gibi görünür; astrologlar bu retro haftalarını gecikmelerle, karışıklıklarla ve bozulan makinelerle ilişkilendirir, bir şey imzalamadan önce ince yazıları okumayı öğütler. Günü çarşambadır, Fransızcadaki adı mercredi de ondan gelir; metali ise birçok dilde onun adını taşıyan sıvı metal, cıvadır.</translation>
    </message>
    <message>
        <source>Venus</source>
        <translation>Venüs</translation>
    </message>
    <message>
        <source>The Empress</source>
        <translation>İmparatoriçe</translation>
    </message>
    <message>
        <source>Venus is the brightest planet in the night sky and is named after the Roman goddess of love and beauty. Because it shines just before sunrise or just after sunset, it has long been called the morning star and the evening star. In astrology it is the planet of love, harmony, pleasure, art and the things we value. It rules two signs, Taurus and Libra: in Taurus it delights in the senses, in food, touch and the living earth, and in Libra in partnership, manners and the art of living well together. Its day is Friday, vendredi in French, its metal is copper, and it is exalted in Pisces, the sign of the fishes.</source>
        <translation>Venüs gece göğünün en parlak gezegenidir ve adını Roma&apos;nın aşk ve güzellik tanrıçasından alır. Güneş doğmadan hemen önce ya da battıktan hemen sonra parladığı için uzun zamandır sabah yıldızı ve akşam yıldızı diye anılır. Astrolojide aşkın, uyumun, zevkin, sanatın ve değer verdiğimiz şeylerin gezegenidir. İki burcu yönetir, Boğa ve Terazi: Boğa burcunda duyulardan, yemekten, dokunuştan ve canlı topraktan, Terazi burcunda ise ortaklıktan, görgüden ve birlikte iyi yaşama sanatından zevk alır. Günü cumadır, Fransızcadaki adı vendredi de ondan gelir; metali bakırdır ve balıkların burcu olan Balık burcunda yücelir.</translation>
    </message>
    <message>
        <source>The Moon</source>
        <translation>Ay</translation>
    </message>
    <message>
        <source>The Moon is the Earth&apos;s only natural satellite and the closest of the heavenly bodies, and after the Sun it is the second great light of the sky. It has no light of its own but reflects that of the Sun, and its changing phases have always been linked with the tides, with fertility and with the rhythms of life. In astrology the Moon stands for the emotions, the instincts, memory, the home and the mother. It rules Cancer and is exalted in Taurus; its day is Monday, named after it, and its metal is silver. Those with a strong Moon need a settled base, familiar faces and regular habits, and they do their best work when they feel secure. Their lives tend to move in cycles, and many notice that their energy ebbs and flows with the lunar month. Its glyph is a crescent, the shape it shows after the new moon.<byte value="xd"/>
While the Sun shows who we want to be, the Moon shows what we need in order to feel safe and at peace. Its sign at birth reveals how a person reacts to the world, how they care for others and how they wish to be cared for in return. It crosses a sign in about sixty hours.</source>
        <translation>Ay, Dünya&apos;nın tek doğal uydusu ve gök cisimlerinin en yakınıdır; Güneş&apos;ten sonra gökyüzünün ikinci büyük ışığıdır. Kendi ışığı yoktur, Güneş&apos;inkini yansıtır; değişen evreleri her zaman gelgitlerle, doğurganlıkla ve hayatın ritimleriyle ilişkilendirilmiştir. Astrolojide Ay duyguları, içgüdüleri, belleği, yuvayı ve anneyi simgeler. Yengeç burcunu yönetir ve Boğa burcunda yücelir; günü, pek çok dilde adını ondan alan pazartesi, metali gümüştür. Ay&apos;ı güçlü olanlar oturmuş bir yuvaya, tanıdık yüzlere ve düzenli alışkanlıklara ihtiyaç duyar; kendilerini güvende hissettiklerinde en iyi işlerini çıkarırlar. Hayatları döngüler halinde ilerler ve birçoğu enerjisinin Ay&apos;ın evreleriyle birlikte alçalıp yükseldiğini fark eder. Simgesi, yeni aydan sonra görünen hilaldir.<byte value="xd"/>
Güneş olmak istediğimiz kişiyi gösterirken Ay, kendimizi güvende ve huzurlu hissetmek için neye ihtiyaç duyduğumuzu gösterir. Doğum anında bulunduğu burç, bir insanın dünyaya nasıl tepki verdiğini, başkalarını nasıl kolladığını ve karşılığında nasıl kollanmak istediğini ortaya koyar. Bir burcu yaklaşık altmış saatte geçer.</translation>
    </message>
    <message>
        <source>You may be pioneers in your fields, the first to try what others only talk about. Ruled by Mars and born at the start of the zodiac, you carry a natural drive to begin things, and you greet new challenges with courage and an open heart. You are energetic, enthusiastic and quick to act, and your confidence is infectious, so people gladly follow where you lead. You are honest and direct; what you think is what you say, and others always know where they stand with you. You love competition and rarely quit before the finish line. Your optimism helps you recover quickly from setbacks, and you seldom hold a grudge for long. Generous and warm, you will stand up for a friend or a cause you believe in without a second thought.</source>
        <translation>Alanınızda öncü olabilirsiniz; başkalarının yalnızca sözünü ettiği şeyi ilk deneyen siz olursunuz. Mars&apos;ın yönetiminde ve burç kuşağının başında doğduğunuz için içinizde yeni işlere girişme dürtüsü vardır; yeni meydan okumaları cesaretle ve açık yürekle karşılarsınız. Enerjik, coşkulu ve çabuk harekete geçen birisiniz; özgüveniniz bulaşıcıdır, bu yüzden insanlar açtığınız yoldan seve seve yürür. Dürüst ve dolaysızsınız; ne düşünüyorsanız onu söylersiniz ve başkaları sizinle nerede durduklarını hep bilir. Rekabeti seversiniz ve bitiş çizgisinden önce nadiren pes edersiniz. İyimserliğiniz aksiliklerden çabucak toparlanmanızı sağlar; kolay kolay kin tutmazsınız. Cömert ve sıcak biri olarak, bir dostun ya da inandığınız bir davanın arkasında hiç düşünmeden durursunuz.</translation>
    </message>
    <message>
        <source>You may be arrogant and domineering. Being so sure of your own way, you can brush aside the ideas of others and expect everyone to keep pace. Your patience is thin, and when things move too slowly you may lose interest or push ahead alone. You act first and think later, which leads to rash decisions and needless risks. Your temper flares quickly, and although it cools just as fast, words spoken in the heat of the moment can wound those around you. You may start many projects and leave others to finish them. Learning to listen, to wait and to share the credit would make you an even stronger leader.</source>
        <translation>Kibirli ve buyurgan olabilirsiniz. Kendi yolunuzdan öylesine eminsiniz ki başkalarının fikirlerini bir kenara itebilir, herkesin sizin hızınıza ayak uydurmasını bekleyebilirsiniz. Sabrınız kısadır; işler fazla yavaş ilerlediğinde ilginizi yitirebilir ya da tek başınıza ileri atılabilirsiniz. Önce yapar, sonra düşünürsünüz; bu da aceleci kararlara ve gereksiz risklere yol açar. Öfkeniz çabuk parlar; aynı hızla sönse de o anın hırsıyla söylenen sözler çevrenizdekileri yaralayabilir. Pek çok işe başlayıp bitirmeyi başkalarına bırakabilirsiniz. Dinlemeyi, beklemeyi ve başarıyı paylaşmayı öğrenmek sizi daha da güçlü bir lider yapar.</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Kırmızı</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Salı</translation>
    </message>
    <message>
        <source>Leo &amp;&amp; Sagittarius</source>
        <translation>Aslan ve Yay</translation>
    </message>
    <message>
        <source>Francisco de Goya, Charlie Chaplin, Vincent van Gogh, Thomas Jefferson, Aretha Franklin</source>
        <translation>Francisco de Goya, Charlie Chaplin, Vincent van Gogh, Thomas Jefferson, Aretha Franklin</translation>
    </message>
    <message>
        <source>Diamond</source>
        <translation>Elmas</translation>
    </message>
    <message>
        <source>Cardinal</source>
        <translation>Öncü</translation>
    </message>
    <message>
        <source>You are patient and enduring in nature. Once you set yourself a goal, you work toward it steadily, and you are seldom discouraged by delays or obstacles. Ruled by Venus, you have a deep love of beauty, comfort and the good things of life: fine food, music, art and the quiet pleasures of nature. Your sign rules the throat, and many born under it have a clear voice for speech and song. You are reliable and practical, and friends and colleagues know that a promise from you will be kept. You are loyal and affectionate in love, and you offer your partner a calm and secure home. You handle money sensibly and build your wealth slowly and surely. Your steady manner has a soothing effect on others, and in a crisis you are the rock that everyone leans on.</source>
        <translation>Sabırlı ve dayanıklı bir yapınız var. Kendinize bir hedef koyduğunuzda ona doğru kararlılıkla ilerler, gecikmeler ya da engeller karşısında kolay kolay yılmazsınız. Venüs&apos;ün yönetiminde olduğunuz için güzelliğe, konfora ve hayatın güzel şeylerine derin bir sevgi duyarsınız: iyi yemeğe, müziğe, sanata ve doğanın sakin zevklerine. Burcunuz boğazı yönetir ve bu burçta doğanların çoğunun konuşmaya da şarkıya da yatkın berrak bir sesi vardır. Güvenilir ve pratiksiniz; dostlarınız ve iş arkadaşlarınız verdiğiniz sözün tutulacağını bilir. Aşkta sadık ve şefkatlisiniz; eşinize sakin ve güvenli bir yuva sunarsınız. Parayı akıllıca kullanır, servetinizi yavaş ama emin adımlarla biriktirirsiniz. Dengeli tavrınız başkalarını yatıştırır; bir kriz anında herkesin dayandığı kaya siz olursunuz.</translation>
    </message>
    <message>
        <source>You are very stubborn and inflexible. Once your mind is made up, no argument will move you, even when a change of course would serve you well. You dislike change and may cling to old habits long after they have stopped helping you. Your great love of comfort can slide into laziness or overindulgence, and your wish for security can make you possessive, both of your belongings and of the people you love.</source>
        <translation>Çok inatçı ve katısınız. Bir kez karar verdiniz mi, rota değiştirmek işinize yarayacak olsa bile hiçbir sav sizi yerinizden oynatamaz. Değişimden hoşlanmazsınız; eski alışkanlıklarınıza, size bir yararları kalmadıktan çok sonra bile sarılabilirsiniz. Konfora olan büyük düşkünlüğünüz tembelliğe ya da aşırılığa kayabilir; güvenlik isteğiniz de sizi hem eşyalarınıza hem de sevdiğiniz insanlara karşı sahiplenici yapabilir.</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Yeşil</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Cuma</translation>
    </message>
    <message>
        <source>Capricorn &amp;&amp; Virgo</source>
        <translation>Oğlak ve Başak</translation>
    </message>
    <message>
        <source>Sigmund Freud, Audrey Hepburn, Salvador Dalí, Johannes Brahms, Harper Lee</source>
        <translation>Sigmund Freud, Audrey Hepburn, Salvador Dalí, Johannes Brahms, Harper Lee</translation>
    </message>
    <message>
        <source>Emerald</source>
        <translation>Zümrüt</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>Sabit</translation>
    </message>
    <message>
        <source>You are very adjusting in nature and settle easily into new places, jobs and circles of friends. Ruled by Mercury, you have a quick, lively mind and a hunger for information, and you are curious about almost everything. You are a gifted talker and a witty companion, able to chat with anyone from a child to a professor. You learn fast, think on your feet and can juggle several tasks at once without losing your good humor. Your versatility makes you feel at home in writing, teaching, trade and the media, and in any varied work. You are youthful in spirit at every age, and your playful charm wins you many friends. You see both sides of a question, which makes you open-minded and fair, and you love to share ideas and bring people together.</source>
        <translation>Uyum sağlama yeteneğiniz çok güçlüdür; yeni yerlere, işlere ve arkadaş çevrelerine kolayca alışırsınız. Merkür&apos;ün yönetiminde, hızlı ve canlı bir zihniniz ve bilgiye karşı doymak bilmez bir açlığınız var; neredeyse her şeyi merak edersiniz. Yetenekli bir sohbet ustası ve esprili bir arkadaşsınız; bir çocukla da bir profesörle de rahatça sohbet edebilirsiniz. Çabuk öğrenir, anında düşünür ve neşenizi kaybetmeden aynı anda birkaç işi birden idare edebilirsiniz. Çok yönlülüğünüz sayesinde yazıda, öğretmenlikte, ticarette, medyada ve çeşitlilik sunan her işte kendinizi evinizde hissedersiniz. Her yaşta ruhunuz gençtir ve oyunbaz çekiciliğiniz size pek çok dost kazandırır. Bir meselenin iki yüzünü de görürsünüz; bu da sizi açık fikirli ve adil kılar. Fikir alışverişini ve insanları bir araya getirmeyi seversiniz.</translation>
    </message>
    <message>
        <source>You are inconsistent in your performance. You can throw yourself into a task with great energy one day and lose all interest in it the next, leaving many things half-finished. Your restless mind is easily bored, and you may flit from one plan, hobby or person to another. You can be nervous and high-strung, and your moods can change as quickly as the weather. At times you may be superficial, knowing a little about many things but not much about any one of them, and your quick tongue can slip into gossip or small untruths.</source>
        <translation>Performansınız tutarsızdır. Bir gün bir işe büyük bir enerjiyle atılıp ertesi gün ona bütün ilginizi yitirebilir, pek çok şeyi yarım bırakabilirsiniz. Huzursuz zihniniz çabuk sıkılır; bir plandan, bir hobiden ya da bir insandan ötekine konup durabilirsiniz. Sinirli ve gergin olabilirsiniz; ruh haliniz hava gibi çabuk değişebilir. Zaman zaman yüzeysel kalabilir, pek çok şey hakkında biraz bilip hiçbirini derinlemesine bilmeyebilirsiniz; hızlı diliniz de dedikoduya ya da küçük yalanlara kayabilir.</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Sarı</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Çarşamba</translation>
    </message>
    <message>
        <source>Aquarius &amp;&amp; Libra</source>
        <translation>Kova ve Terazi</translation>
    </message>
    <message>
        <source>Marilyn Monroe, John F. Kennedy, Igor Stravinsky, Ralph Waldo Emerson, Frank Lloyd Wright</source>
        <translation>Marilyn Monroe, John F. Kennedy, İgor Stravinski, Ralph Waldo Emerson, Frank Lloyd Wright</translation>
    </message>
    <message>
        <source>Agate</source>
        <translation>Akik</translation>
    </message>
    <message>
        <source>Mutable</source>
        <translation>Değişken</translation>
    </message>
    <message>
        <source>You are very sensitive in nature and feel the moods of those around you as if they were your own. Ruled by the Moon, you have a deep emotional life and a strong intuition that rarely lets you down. Home and family mean everything to you, and you work tirelessly to make your home a warm and safe refuge. You are caring, protective and nurturing, and friends in trouble know they can always turn to you for comfort and wise advice. Your memory is excellent, and you treasure the past, old friends, family stories and keepsakes. You are loyal and devoted in love, and once you give your heart you give it completely. Like the crab of your sign, you have real tenacity; once you take hold of what counts, you never let it go. You are also shrewd with money and careful to save up for the future. Your imagination is rich, and your kindness makes people feel understood.</source>
        <translation>Çok duyarlı bir yapınız var; çevrenizdekilerin ruh hallerini kendinizinmiş gibi hissedersiniz. Ay&apos;ın yönetiminde derin bir duygusal hayatınız ve sizi nadiren yanıltan güçlü bir sezginiz var. Yuva ve aile sizin için her şeydir; evinizi sıcak ve güvenli bir sığınak yapmak için yorulmadan çalışırsınız. Şefkatli, koruyucu ve besleyicisiniz; başı dertte olan dostlarınız teselli ve akıllıca bir öğüt için size her zaman başvurabileceklerini bilir. Belleğiniz çok güçlüdür; geçmişe, eski dostlara, aile hikâyelerine ve hatıra eşyalarına değer verirsiniz. Aşkta sadık ve bağlısınız; kalbinizi bir kez verdiniz mi bütünüyle verirsiniz. Burcunuzun yengeci gibi gerçek bir azminiz var; önemli olan bir şeye bir kez tutundunuz mu asla bırakmazsınız. Para konusunda da akıllısınız ve geleceğiniz için birikim yapmaya özen gösterirsiniz. Hayal gücünüz zengindir; iyiliğiniz insanlara anlaşıldıklarını hissettirir.</translation>
    </message>
    <message>
        <source>You are very moody, and your feelings rise and fall like the tides of the Moon that rules you. A small slight can hurt you deeply, and when you are hurt you tend to withdraw into your shell instead of saying what is wrong. You may be overly cautious and suspicious of new people, and you can hold on to old wounds for years. Your protective love can turn clingy or possessive, and you may smother those you care for. You sometimes use self-pity or sulking to get your way, and your constant worry about the future can keep you from taking chances that would help you grow.</source>
        <translation>Ruh haliniz çok değişkendir; duygularınız sizi yöneten Ay&apos;ın gelgitleri gibi kabarır ve çekilir. Küçük bir kırıcılık sizi derinden yaralayabilir; incindiğinizde neyin yanlış olduğunu söylemek yerine kabuğunuza çekilirsiniz. Fazla temkinli olabilir, yeni insanlara kuşkuyla yaklaşabilir, eski yaraları yıllarca taşıyabilirsiniz. Koruyucu sevginiz yapışkanlığa ya da sahiplenmeye dönüşebilir; önem verdiğiniz insanları boğabilirsiniz. Bazen istediğinizi elde etmek için kendinize acımaya ya da surat asmaya başvurursunuz; gelecekle ilgili bitmeyen kaygınız da sizi büyütecek fırsatları değerlendirmekten alıkoyabilir.</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Gümüş</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Pazartesi</translation>
    </message>
    <message>
        <source>Pisces &amp;&amp; Scorpio</source>
        <translation>Balık ve Akrep</translation>
    </message>
    <message>
        <source>Nelson Mandela, Nikola Tesla, Frida Kahlo, Helen Keller, George Orwell</source>
        <translation>Nelson Mandela, Nikola Tesla, Frida Kahlo, Helen Keller, George Orwell</translation>
    </message>
    <message>
        <source>Pearl</source>
        <translation>İnci</translation>
    </message>
    <message>
        <source>You are leaders and have a magnetic personality. Ruled by the Sun, you shine wherever you go, and people are drawn to your warmth, confidence and sense of fun. You are generous to a fault and love to give gifts, share your success and make others feel special. You have a flair for drama and a great creative gift, whether on the stage, in the arts or in the way you run a business. You are proud, dignified and honorable, and you hold yourself to high standards. Your courage is real; you face every difficulty head-on and shield the weak. You are loyal and big-hearted in love and friendship, and you expect the same loyalty in return. Your optimism and enthusiasm lift the spirits of everyone around you, and you have a rare ability to organize people and inspire them to do their best. You enjoy life to the fullest, love luxury and celebration, and know how to make any occasion memorable. When you believe in someone, you give them your full support and help them to believe in themselves too.</source>
        <translation>Lidersiniz ve manyetik bir kişiliğiniz var. Güneş&apos;in yönetiminde, gittiğiniz her yerde parlarsınız; sıcaklığınız, özgüveniniz ve eğlence anlayışınız insanları size çeker. Aşırılığa varacak kadar cömertsiniz; hediye vermeyi, başarınızı paylaşmayı ve başkalarını özel hissettirmeyi seversiniz. Sahnede, sanatta ya da bir işi yürütme biçiminizde olsun, dramaya yatkınlığınız ve büyük bir yaratıcı yeteneğiniz var. Gururlu, vakur ve onurlusunuz; kendinize yüksek ölçütler koyarsınız. Cesaretiniz gerçektir; her zorluğa göğüs gerer, zayıfı korursunuz. Aşkta ve dostlukta sadık ve yüce gönüllüsünüz; karşılığında da aynı sadakati beklersiniz. İyimserliğiniz ve coşkunuz çevrenizdeki herkesin moralini yükseltir; insanları örgütleme ve en iyisini yapmaları için onlara ilham verme konusunda ender bir yeteneğiniz var. Hayatın tadını sonuna kadar çıkarır, lüksü ve kutlamaları sever, her fırsatı unutulmaz kılmayı bilirsiniz. Birine inandığınızda ona bütün desteğinizi verir, onun da kendine inanmasına yardım edersiniz.</translation>
    </message>
    <message>
        <source>You have a violent temper. When your pride is hurt or your authority questioned, you can roar like the lion that stands for your sign. You love praise and attention, and without them you may sulk or feel unappreciated. You can be vain and boastful, and your need to be at the center of things may leave too little room for others. You are sometimes bossy and overbearing and find it hard to admit you are wrong. Your love of luxury can lead you to spend far more than you earn, and your taste for show can make you pompous or snobbish. Flattery works far too well on you, and you may trust people who praise you over those who tell you the truth.</source>
        <translation>Öfkeniz çok şiddetlidir. Gururunuz incindiğinde ya da otoriteniz sorgulandığında, burcunuzu simgeleyen aslan gibi kükreyebilirsiniz. Övgüyü ve ilgiyi seversiniz; bunlar olmadan surat asabilir ya da değerinizin bilinmediğini hissedebilirsiniz. Kendini beğenmiş ve övüngen olabilirsiniz; her şeyin merkezinde olma ihtiyacınız başkalarına pek yer bırakmayabilir. Bazen buyurgan ve baskıcı olur, yanıldığınızı kabul etmekte zorlanırsınız. Lükse düşkünlüğünüz kazandığınızdan çok daha fazlasını harcamanıza yol açabilir; gösteriş merakınız sizi şatafatçı ya da züppe yapabilir. Dalkavukluk sizde fazlasıyla işe yarar; size gerçeği söyleyenler yerine sizi övenlere güvenebilirsiniz.</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Altın</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Pazar</translation>
    </message>
    <message>
        <source>Aries &amp;&amp; Sagittarius</source>
        <translation>Koç ve Yay</translation>
    </message>
    <message>
        <source>Napoleon Bonaparte, Barack Obama, Neil Armstrong, Coco Chanel, Carl Jung, Roger Federer</source>
        <translation>Napolyon Bonapart, Barack Obama, Neil Armstrong, Coco Chanel, Carl Jung, Roger Federer</translation>
    </message>
    <message>
        <source>Ruby</source>
        <translation>Yakut</translation>
    </message>
    <message>
        <source>You are very modest by nature. You do not seek the limelight, yet your careful, steady work earns you quiet respect. Ruled by Mercury, you have a sharp, analytical mind and a keen eye for detail, and little escapes your notice. You are practical, hardworking and reliable, and you take pride in doing each job properly. You love to be useful and are happiest when helping others, often behind the scenes. You are tidy, well-organized and health-conscious, and your honest advice is always sensible and well-meant.</source>
        <translation>Doğanız gereği çok alçakgönüllüsünüz. Sahne ışıklarını aramazsınız, ama dikkatli ve istikrarlı çalışmanız size sessiz bir saygı kazandırır. Merkür&apos;ün yönetiminde keskin, analitik bir zihniniz ve ayrıntıyı yakalayan bir gözünüz var; dikkatinizden pek bir şey kaçmaz. Pratik, çalışkan ve güvenilirsiniz; her işi gereği gibi yapmaktan gurur duyarsınız. İşe yaramayı seversiniz; en mutlu olduğunuz anlar, çoğu zaman perde arkasında, başkalarına yardım ettiğiniz anlardır. Derli toplu, düzenli ve sağlığınıza özen gösteren birisiniz; dürüst öğütleriniz her zaman mantıklı ve iyi niyetlidir.</translation>
    </message>
    <message>
        <source>Your need for neatness and order can turn into fussiness, and you may be hard to live or work with. You are highly critical, of others and above all of yourself, and you spot flaws in anything. You worry a good deal, especially about your health, and you may struggle to relax. Your perfectionism can make you slow to finish tasks.</source>
        <translation>Temizlik ve düzen ihtiyacınız kılı kırk yarmaya dönüşebilir; sizinle yaşamak ya da çalışmak zor olabilir. Başkalarını ve hepsinden çok kendinizi acımasızca eleştirir, her şeyde bir kusur bulursunuz. Çok kaygılanırsınız, özellikle sağlığınız konusunda; rahatlamakta zorlanabilirsiniz. Mükemmeliyetçiliğiniz işleri bitirmenizi geciktirebilir.</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Mavi</translation>
    </message>
    <message>
        <source>Capricorn &amp;&amp; Taurus</source>
        <translation>Oğlak ve Boğa</translation>
    </message>
    <message>
        <source>Mother Teresa, Michael Jackson, Agatha Christie, Ingrid Bergman, Leo Tolstoy</source>
        <translation>Rahibe Teresa, Michael Jackson, Agatha Christie, Ingrid Bergman, Lev Tolstoy</translation>
    </message>
    <message>
        <source>Sapphire</source>
        <translation>Safir</translation>
    </message>
    <message>
        <source>You are highly diplomatic individuals. You have a gift for seeing every side of an argument, and you can calm a quarrel with a few well-chosen words. Ruled by Venus, you love harmony, beauty and elegance, and you have highly refined taste in art, music and dress. You are charming, gracious and easy to get along with, and you make friends wherever you go. A strong sense of justice guides you, and you cannot bear to see anyone treated unfairly. You are at your best in partnership, and you give much thought and care to your relationships. You are romantic and affectionate, and you know how to make the people you love feel cherished. Your sociable nature and good manners make you a welcome guest and a fine host.</source>
        <translation>Son derece diplomatik insanlarsınız. Bir tartışmanın bütün yönlerini görme yeteneğiniz var ve iyi seçilmiş birkaç sözle bir kavgayı yatıştırabilirsiniz. Venüs&apos;ün yönetiminde uyumu, güzelliği ve zarafeti seversiniz; sanatta, müzikte ve giyimde son derece incelikli bir zevkiniz var. Çekici, nazik ve geçimlisiniz; gittiğiniz her yerde dost edinirsiniz. Güçlü bir adalet duygusu size yol gösterir ve kimseye haksızlık edilmesine dayanamazsınız. En iyi halinizi ortaklıklarda gösterirsiniz; ilişkilerinize çok emek ve özen verirsiniz. Romantik ve sevecensiniz; sevdiğiniz insanlara değerli olduklarını hissettirmeyi bilirsiniz. Sosyal yapınız ve görgünüz sizi hem aranan bir konuk hem de iyi bir ev sahibi yapar.</translation>
    </message>
    <message>
        <source>You cannot take make decisions easily, because you weigh every option so carefully that the moment to act may pass you by. You dislike conflict so much that you may agree to things you do not really want, just to keep the peace. You can be easily swayed by others and may depend far too much on their approval. At times you can be vain, lazy or too fond of pleasure.</source>
        <translation>Kolay karar veremezsiniz, çünkü her seçeneği öyle dikkatle tartarsınız ki harekete geçme anı kaçıp gidebilir. Çatışmadan o kadar hoşlanmazsınız ki yalnızca ortalığı sakin tutmak için aslında istemediğiniz şeylere razı olabilirsiniz. Başkalarının etkisinde kolayca kalabilir, onların onayına fazlasıyla bağımlı olabilirsiniz. Zaman zaman kendini beğenmiş, tembel ya da zevke fazla düşkün olabilirsiniz.</translation>
    </message>
    <message>
        <source>Aquarius and Gemini</source>
        <translation>Kova ve İkizler</translation>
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
        <translation>Yoğun ve güçlü iradeli insanlarsınız; hiçbir şeyi yarım yamalak yapmazsınız. Bir hedefe, bir insana ya da bir davaya bir kez bağlandınız mı onun peşinden olağanüstü bir kararlılık ve dayanıklılıkla gidersiniz. Derine işleyen bir zihniniz ve keskin bir sezginiz var; yapmacıklığın ardını görür, gizli gerçekleri ortaya çıkarırsınız. Becerikli ve cesursunuz; bir kaybın ardından hayatınızı yeniden kurma konusunda ender bir yeteneğiniz var. Son derece sadıksınız; sevdikleriniz sizin amansız korumanıza güvenebilir. Duygularınız derindir ve tutkunuz dostluklarınıza ve aşk hayatınıza derinlik katar. Sır tutmayı iyi bilirsiniz ve güvenilir bir sırdaşsınız. Manyetik varlığınız ve sessiz gücünüz insanları size çeker; en iyi halinizi kriz anlarında gösterirsiniz.</translation>
    </message>
    <message>
        <source>Your bluntness may hurt a lot of people. You say exactly what you think, and you can be cutting when annoyed. You are secretive and find it hard to trust, so you may keep even close friends at arm&apos;s length. Jealousy and possessiveness can creep into your relationships, and you may demand a loyalty you do not always show. When wronged, you find it very hard to forgive, and you may brood over a hurt or seek revenge. Your need for control can make you manipulative, and your moods can be dark and intense.</source>
        <translation>Dobralığınız pek çok insanı incitebilir. Ne düşünüyorsanız tam olarak onu söylersiniz; canınız sıkıldığında iğneleyici olabilirsiniz. Ketumsunuz ve güvenmekte zorlanırsınız; bu yüzden yakın dostlarınızı bile belli bir mesafede tutabilirsiniz. Kıskançlık ve sahiplenme ilişkilerinize sızabilir; kendinizin her zaman göstermediği bir sadakati başkalarından talep edebilirsiniz. Haksızlığa uğradığınızda affetmekte çok zorlanır, bir kırgınlığı içinizde büyütebilir ya da intikam peşine düşebilirsiniz. Denetim ihtiyacınız sizi manipülatif yapabilir; ruh halleriniz karanlık ve yoğun olabilir.</translation>
    </message>
    <message>
        <source>Burgundy and Black</source>
        <translation>Bordo ve Siyah</translation>
    </message>
    <message>
        <source>Cancer &amp;&amp; Pisces</source>
        <translation>Yengeç ve Balık</translation>
    </message>
    <message>
        <source>Marie Curie, Pablo Picasso, Bill Gates, Claude Monet, Robert Louis Stevenson</source>
        <translation>Marie Curie, Pablo Picasso, Bill Gates, Claude Monet, Robert Louis Stevenson</translation>
    </message>
    <message>
        <source>Topaz</source>
        <translation>Topaz</translation>
    </message>
    <message>
        <source>You are a happy go lucky lot, cheerful and optimistic, and you seem to find good fortune wherever you go. Ruled by generous Jupiter, you have a big heart and a giving spirit. You love freedom, travel and adventure, and you are always eager to see new places, meet new people and try new things. Your mind is broad and curious, and you are drawn to philosophy, religion, higher learning and the big questions of life. You are honest and straightforward, and you value truth above comfort. Your sense of humor is lively, and your enthusiasm is catching, so you are good company at any gathering. You are open-minded and tolerant of other cultures and beliefs. You are a natural teacher, and you enjoy passing on what you have picked up on your travels. Even when things go wrong, your faith that tomorrow will be better helps you to bounce back quickly and go on with a smile.</source>
        <translation>Gamsız, neşeli ve iyimser insanlarsınız; gittiğiniz her yerde şans sizi buluyor gibidir. Cömert Jüpiter&apos;in yönetiminde büyük bir kalbiniz ve paylaşımcı bir ruhunuz var. Özgürlüğü, yolculuğu ve macerayı seversiniz; yeni yerler görmeye, yeni insanlarla tanışmaya ve yeni şeyler denemeye her zaman heveslisiniz. Zihniniz geniş ve meraklıdır; felsefeye, dine, yüksek öğrenime ve hayatın büyük sorularına ilgi duyarsınız. Dürüst ve açık sözlüsünüz; hakikate rahatınızdan çok değer verirsiniz. Mizah anlayışınız canlı, coşkunuz bulaşıcıdır; bu yüzden her toplantıda aranan bir arkadaşsınız. Açık fikirlisiniz; başka kültürlere ve inançlara hoşgörüyle yaklaşırsınız. Doğuştan bir öğretmensiniz; yolculuklarınızda öğrendiklerinizi aktarmaktan keyif alırsınız. İşler ters gittiğinde bile yarının daha iyi olacağına duyduğunuz inanç, çabucak toparlanıp yolunuza gülümseyerek devam etmenizi sağlar.</translation>
    </message>
    <message>
        <source>You may be too outspoken, saying exactly what you think without pausing to consider how your words might land. Your restlessness makes it hard for you to settle down or to commit, and you may dislike routine and responsibility. You can be careless with money and details, and you too often promise more than you can deliver. At times you may seem preachy, tactless or impatient.</source>
        <translation>Fazla açık sözlü olabilir, sözlerinizin nasıl karşılanacağını düşünmeden aklınızdan geçeni olduğu gibi söyleyebilirsiniz. Huzursuzluğunuz bir yere yerleşmenizi ya da bağlanmanızı zorlaştırır; rutinden ve sorumluluktan hoşlanmayabilirsiniz. Para ve ayrıntılar konusunda özensiz olabilir, çoğu zaman yerine getirebileceğinizden fazlasını vaat edebilirsiniz. Zaman zaman nasihatçi, patavatsız ya da sabırsız görünebilirsiniz.</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Mor</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Perşembe</translation>
    </message>
    <message>
        <source>Aries &amp;&amp; Leo</source>
        <translation>Koç ve Aslan</translation>
    </message>
    <message>
        <source>Winston Churchill, Walt Disney, Mark Twain, Jane Austen, Frank Sinatra, Emily Dickinson, Steven Spielberg</source>
        <translation>Winston Churchill, Walt Disney, Mark Twain, Jane Austen, Frank Sinatra, Emily Dickinson, Steven Spielberg</translation>
    </message>
    <message>
        <source>Turquoise</source>
        <translation>Turkuaz</translation>
    </message>
    <message>
        <source>You are people with a traditional frame of mind. You respect experience, order and the lessons of the past, and you build your life on solid foundations. Ruled by Saturn, you are serious, disciplined and ambitious, and you climb toward your goals one patient step at a time. You are practical and responsible, and you are often the one who takes charge when others lose their heads. You have great powers of endurance and self-control, and hard work does not scare you. You are careful with money and plan wisely for the years ahead. Your dry, quiet sense of humor surprises those who think you stern. You are loyal, dependable and true to your word, and whatever you build, at work or at home, is made to last for many generations.</source>
        <translation>Geleneksel bir düşünce yapısına sahip insanlarsınız. Deneyime, düzene ve geçmişin derslerine saygı duyar, hayatınızı sağlam temeller üzerine kurarsınız. Satürn&apos;ün yönetiminde ciddi, disiplinli ve hırslısınız; hedeflerinize sabırla, adım adım tırmanırsınız. Pratik ve sorumluluk sahibisiniz; başkaları paniğe kapıldığında işi ele alan çoğu zaman siz olursunuz. Büyük bir dayanma gücünüz ve öz denetiminiz var; ağır çalışmak sizi korkutmaz. Parayla dikkatli davranır, önünüzdeki yıllar için akıllıca plan yaparsınız. Kuru ve sessiz mizah anlayışınız, sizi sert sananları şaşırtır. Sadık, güvenilir ve sözünüzün erisiniz; işte ya da evde, ne kurarsanız kuşaklar boyu sürecek biçimde kurulur.</translation>
    </message>
    <message>
        <source>You are very rigid in nature and slow to accept new ideas or methods that have not been tested. You can be pessimistic, expecting the worst and finding it hard to enjoy success once it arrives. Your ambition may become so strong that work crowds out friendship, love and rest. You can be cold, reserved and hard to get close to, and you may hide your feelings behind a stern face. At times you are too concerned with status and appearances, and you may judge others by their position rather than their nature. You can also be stingy and unforgiving.</source>
        <translation>Doğanız gereği çok katısınız; denenmemiş yeni fikirleri ya da yöntemleri kabul etmekte ağır davranırsınız. Karamsar olabilir, hep en kötüsünü bekleyebilir ve başarı geldiğinde bile tadını çıkarmakta zorlanabilirsiniz. Hırsınız öyle güçlenebilir ki işten dostluğa, aşka ve dinlenmeye yer kalmaz. Soğuk, mesafeli ve yakınlaşması zor biri olabilir, duygularınızı sert bir yüzün ardına gizleyebilirsiniz. Zaman zaman statüye ve görünüşe fazla önem verir, insanları doğalarına göre değil konumlarına göre yargılayabilirsiniz. Cimri ve affetmez de olabilirsiniz.</translation>
    </message>
    <message>
        <source>Brown</source>
        <translation>Kahverengi</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Cumartesi</translation>
    </message>
    <message>
        <source>Taurus &amp;&amp; Virgo</source>
        <translation>Boğa ve Başak</translation>
    </message>
    <message>
        <source>Isaac Newton, Martin Luther King Jr., Elvis Presley, Muhammad Ali, Louis Pasteur, Stephen Hawking, David Bowie</source>
        <translation>Isaac Newton, Martin Luther King Jr., Elvis Presley, Muhammed Ali, Louis Pasteur, Stephen Hawking, David Bowie</translation>
    </message>
    <message>
        <source>Garnet</source>
        <translation>Garnet</translation>
    </message>
    <message>
        <source>You are magnetic in nature, and your originality and warmth attract people from every walk of life. You are independent and inventive, and you think for yourself instead of following the crowd. Ruled by Saturn, you combine bold, forward-looking ideas with the patience to work them out. You are humanitarian at heart and care deeply about fairness, freedom and the good of society. You are friendly, open-minded and tolerant, and you accept people exactly as they are. Your mind is logical and progressive, and you are often ahead of your time in science, technology, the arts or social causes. You are loyal to your ideals and to your friends, and you value honesty. Your unusual point of view helps others to see old problems in a completely new light.</source>
        <translation>Manyetik bir yapınız var; özgünlüğünüz ve sıcaklığınız her kesimden insanı size çeker. Bağımsız ve yaratıcısınız; kalabalığın peşinden gitmek yerine kendi kafanızla düşünürsünüz. Satürn&apos;ün yönetiminde cesur, ileriye dönük fikirleri onları hayata geçirecek sabırla birleştirirsiniz. Özünde insancılsınız; adalete, özgürlüğe ve toplumun iyiliğine derinden önem verirsiniz. Dost canlısı, açık fikirli ve hoşgörülüsünüz; insanları oldukları gibi kabul edersiniz. Zihniniz mantıklı ve ilericidir; bilimde, teknolojide, sanatta ya da toplumsal davalarda çoğu zaman zamanınızın ötesindesiniz. İdeallerinize ve dostlarınıza sadıksınız, dürüstlüğe değer verirsiniz. Alışılmadık bakış açınız, başkalarının eski sorunları bambaşka bir ışıkta görmesine yardım eder.</translation>
    </message>
    <message>
        <source>You do not make friends very easily, at least not truly close ones. Though you get along well with many people, you keep most of them at a polite distance and rarely let anyone see your deepest feelings. You can seem cool, detached and aloof, more interested in humanity as a whole than in the person in front of you. You are fiercely independent and may resist advice, rules and authority simply on principle. Your opinions can become fixed, and you may be stubborn and contrary when challenged. At times you are unpredictable and eccentric to the point of being hard to follow. You may also love an idea more than the practical work of making it happen.</source>
        <translation>Kolay arkadaş edinmezsiniz, en azından gerçekten yakın olanları. Pek çok insanla iyi geçinseniz de çoğunu kibar bir mesafede tutar, en derin duygularınızı nadiren birine gösterirsiniz. Soğuk, ilgisiz ve uzak görünebilir, karşınızdaki insandan çok bütün olarak insanlıkla ilgileniyormuş izlenimi verebilirsiniz. Bağımsızlığınıza sıkı sıkıya bağlısınız; öğütlere, kurallara ve otoriteye salt ilke gereği direnebilirsiniz. Fikirleriniz katılaşabilir; size karşı çıkıldığında inatçı ve aksi olabilirsiniz. Zaman zaman, izlenmesi zor olacak kadar öngörülemez ve aykırı davranırsınız. Bir fikri, onu gerçekleştirmenin pratik emeğinden daha çok sevebilirsiniz.</translation>
    </message>
    <message>
        <source>Violet</source>
        <translation>Eflatun</translation>
    </message>
    <message>
        <source>Wolfgang Amadeus Mozart, Abraham Lincoln, Charles Darwin, Charles Dickens, Bob Marley</source>
        <translation>Wolfgang Amadeus Mozart, Abraham Lincoln, Charles Darwin, Charles Dickens, Bob Marley</translation>
    </message>
    <message>
        <source>Amethyst</source>
        <translation>Ametist</translation>
    </message>
    <message>
        <source>You are very adjusting, friendly and good- natured people. You flow easily around obstacles, like the water that is your element, and you fit in with any group. You are deeply compassionate and feel the pain of others as if it were your own, so you are always ready to help anyone in need. Ruled by Jupiter, you are generous and kind, giving without expecting anything in return. You have a rich imagination and a strong artistic gift, and music, poetry and dance come naturally to you. You are quick to forgive, and you can see the good in those others have given up on. You are gentle, romantic and selfless in love, and your spiritual outlook brings comfort to those around you.</source>
        <translation>Çok uyumlu, dost canlısı ve iyi huylu insanlarsınız. Elementiniz olan su gibi engellerin çevresinden kolayca akar, her topluluğa uyum sağlarsınız. Derin bir merhametiniz var; başkalarının acısını kendinizinmiş gibi hisseder, ihtiyacı olan herkese yardıma her zaman hazır olursunuz. Jüpiter&apos;in yönetiminde cömert ve iyi kalplisiniz; karşılığında hiçbir şey beklemeden verirsiniz. Zengin bir hayal gücünüz ve güçlü bir sanat yeteneğiniz var; müzik, şiir ve dans size doğal gelir. Çabuk affedersiniz ve başkalarının umudu kestiği insanlardaki iyiliği görebilirsiniz. Aşkta yumuşak, romantik ve özverilisiniz; manevi bakışınız çevrenizdekilere huzur verir.</translation>
    </message>
    <message>
        <source>You want people to sympathize with your troubles, and you may slip into the role of the victim whenever life gets hard. You are easily hurt and easily led, and your trusting nature can be used by others. You tend to escape from harsh reality into daydreams, and you may put off difficult decisions. You can be vague, disorganized and impractical, and your moods may swing between hope and gloom without any warning.</source>
        <translation>İnsanların dertlerinize ortak olmasını istersiniz; hayat zorlaştığında kurban rolüne kayabilirsiniz. Kolay incinir, kolay yönlendirilirsiniz; güvenen yapınız başkaları tarafından istismar edilebilir. Acı gerçeklerden hayallere kaçma eğilimindesiniz ve zor kararları erteleyebilirsiniz. Belirsiz, dağınık ve pratiklikten uzak olabilirsiniz; ruh haliniz hiçbir uyarı vermeden umutla karamsarlık arasında gidip gelebilir.</translation>
    </message>
    <message>
        <source>Sea green</source>
        <translation>Deniz yeşili</translation>
    </message>
    <message>
        <source>Albert Einstein, Michelangelo, Alexander Graham Bell, Ruth Bader Ginsburg, Elizabeth Taylor</source>
        <translation>Albert Einstein, Michelangelo, Alexander Graham Bell, Ruth Bader Ginsburg, Elizabeth Taylor</translation>
    </message>
    <message>
        <source>Aquamarine</source>
        <translation>Akuamarin</translation>
    </message>
    <message>
        <source>Justice upright is tied to the Hebrew letter Lamed (Ox Goad), the staff that keeps the ox on its straight furrow, and it holds up the scales of balance in your life. Like the figure on the card, with scales in one hand and a sword in the other, you join clear judgment to a resolute will. You weigh every decision with care, looking at the facts before you act. This card reminds you that cause and effect rule all things, and that what you give out will sooner or later return to you. Your aspirations are best reached through honesty and integrity. You value truth and the law, and you expect others to keep their word as you keep yours. Contracts, lawsuits and fair settlements are favored under this card.</source>
        <translation>Düz konumdaki Adalet, İbrani alfabesinin Lamed (Üvendire) harfiyle, yani öküzü düz karıkta tutan değnekle bağlantılıdır ve hayatınızın dengesini tartan teraziyi havaya kaldırır. Bir elinde terazi, öbüründe kılıç tutan karttaki figür gibi, berrak bir muhakemeyi kararlı bir iradeyle birleştirirsiniz. Her kararı özenle tartar, harekete geçmeden önce olgulara bakarsınız. Bu kart size her şeyin neden ile sonuç yasasına bağlı olduğunu ve dışarıya verdiğinizin er ya da geç size döneceğini hatırlatır. Emellerinize en iyi dürüstlük ve doğrulukla ulaşırsınız. Hakikate ve hukuka değer verir, siz sözünüzü nasıl tutuyorsanız başkalarının da öyle tutmasını beklersiniz. Sözleşmeler, davalar ve adil uzlaşmalar bu kartın himayesindedir.</translation>
    </message>
    <message>
        <source>Temperance upright rests on the Hebrew letter Samekh (Prop hand), the support that holds things steady, and it shows an angel pouring water between two cups. You seek balance in all things and know how to blend opposing forces into something whole. Flexibility and patience are your strengths, and you rarely swing to extremes. This card warns you to guard against addiction and excess, for moderation is the key to your well-being. You value equality and fairness in your dealings with others. Conservation of your energy and resources helps you thrive in the long run. The path winds from the pool toward a crown of light, and so the middle way leads somewhere worth reaching.</source>
        <translation>Düz konumdaki Denge, İbrani alfabesinin Samek (Destekleyen El) harfine, yani her şeyi sabit tutan desteğe dayanır ve iki kupa arasında su aktaran bir meleği gösterir. Her şeyde denge ararsınız ve karşıt güçleri harmanlayıp bir bütün haline getirmeyi bilirsiniz. Esneklik ve sabır güçlü yanlarınızdır; uçlara nadiren savrulursunuz. Bu kart sizi bağımlılığa ve aşırılığa karşı uyarır, çünkü esenliğinizin anahtarı ölçülülüktür. Başkalarıyla ilişkilerinizde eşitliğe ve hakkaniyete değer verirsiniz. Enerjinizi ve kaynaklarınızı tasarruflu kullanmak, uzun vadede gelişip serpilmenizi sağlar. Yol, gölcükten bir ışık tacına doğru kıvrılarak uzanır; orta yol da böylece varmaya değer bir yere çıkar.</translation>
    </message>
    <message>
        <source>The Queen of Swords upright sits high among the clouds with her sword held straight, and she reflects a mature and experienced person with a sharp and perceptive mind. You are bold and witty, and you see through pretense easily. Your intellect is your greatest strength, and you use it to cut through confusion and find the truth. You have known sorrow, and it has made you wise, not bitter. Yet you must beware of intellectual manipulations, both your own and those of others, and of the mental chaos that comes from thinking too much. Her raised hand welcomes everyone who speaks plainly to her.</source>
        <translation>Düz konumdaki Kılıç Kraliçesi, kılıcını dimdik tutarak bulutların arasında yükseklerde oturur; keskin ve kavrayışlı bir zihne sahip, olgun ve deneyimli bir insanı yansıtır. Cesur ve nüktedansınız; yapmacıklığın içini kolayca görürsünüz. Zekânız en büyük gücünüzdür; onu karışıklığı yarıp hakikati bulmak için kullanırsınız. Keder tanıdınız ve bu sizi buruk değil, bilge yaptı. Yine de hem kendinizin hem de başkalarının zihinsel manipülasyonlarına ve fazla düşünmekten doğan zihin karmaşasına karşı dikkatli olmalısınız. Kraliçenin kaldırdığı eli, onunla açık konuşan herkesi buyur eder.</translation>
    </message>
    <message>
        <source>The Knight of Wands upright sits boldly on a rearing horse, and he stands for the passionate and adventurous spirit in you, always eager for the next challenge. Your energy seems endless, and you rush toward new horizons with great enthusiasm. You may be impulsive, restless or hot-tempered, and you find it hard to wait. Yet your flexible intuition helps you adapt quickly when plans change. You inspire others with your courage and your love of action. When you learn to channel your fire wisely, you can achieve remarkable things in a short time.</source>
        <translation>Düz konumdaki Asa Şövalyesi, şaha kalkmış bir atın üzerinde gözü pek bir biçimde oturur ve her zaman bir sonraki meydan okumaya hevesli, içinizdeki tutkulu ve maceracı ruhu temsil eder. Enerjiniz bitmek bilmez görünür; yeni ufuklara büyük bir coşkuyla koşarsınız. Dürtüsel, huzursuz ya da çabuk öfkelenen biri olabilir, beklemekte zorlanabilirsiniz. Yine de esnek sezginiz, planlar değiştiğinde çabucak uyum sağlamanıza yardım eder. Cesaretiniz ve eylem sevginizle başkalarına ilham verirsiniz. Ateşinizi akıllıca yönlendirmeyi öğrendiğinizde kısa sürede olağanüstü işler başarabilirsiniz.</translation>
    </message>
    <message>
        <source>The Queen of Pentacles upright sits in a flowering garden with a gold coin in her lap, and she speaks of a mature, practical and good-hearted nature like yours. You value material security, and you work hard to build a safe and welcoming home. You are resourceful and can make much from little. Others see you as reliable and trustworthy, someone to count on in times of need. You balance work and family with grace, and you enjoy the simple pleasures of nature and good food shared with friends. Your care is practical, seldom sentimental. Nurture yourself as well as others, and your life becomes abundant.</source>
        <translation>Düz konumdaki Tılsım Kraliçesi, kucağında altın bir sikkeyle çiçekli bir bahçede oturur ve sizinki gibi olgun, pratik ve iyi kalpli bir doğadan söz eder. Maddi güvenceye değer verir, güvenli ve konuksever bir yuva kurmak için çok çalışırsınız. Beceriklisiniz; azdan çok şey çıkarabilirsiniz. Başkaları sizi güvenilir ve dürüst, zor zamanlarda dayanılacak biri olarak görür. İşle aileyi zarafetle dengeler, doğanın ve dostlarla paylaşılan güzel yemeklerin basit zevklerinden hoşlanırsınız. İlginiz pratiktir, nadiren duygusaldır. Başkalarına gösterdiğiniz özeni kendinize de gösterin; hayatınız bereketlenir.</translation>
    </message>
    <message>
        <source>Saturn is the sixth planet from the Sun and the most distant of the classical planets that the ancients knew of, and so in traditional astrology it marks the outer boundary of the known world. It takes about twenty-nine and a half years to travel once through the zodiac, and its slow, steady course has made it the planet of time, duty, discipline and limits. Saturn rules Capricorn and, in traditional astrology, Aquarius as well. People ruled by Saturn take the long view: they accept that good things take time, and they do not expect anything to be given to them for free. They often mature early and grow more relaxed with age, and the success they reach late in life is solid and lasting. When Saturn returns to the place it held at birth, around the ages of twenty-nine and fifty-eight, life often calls for a reckoning and a new level of maturity. Saturn teaches through hardship and delay, but it rewards those who persevere.</source>
        <translation>Satürn, Güneş&apos;ten uzaklık sırasına göre altıncı gezegendir ve eskilerin bildiği klasik gezegenlerin en uzağıdır; bu yüzden geleneksel astrolojide bilinen dünyanın dış sınırını belirler. Burç kuşağını bir kez dolaşması yaklaşık yirmi dokuz buçuk yıl sürer; ağır ve istikrarlı gidişi onu zamanın, görevin, disiplinin ve sınırların gezegeni yapmıştır. Satürn, Oğlak burcunu ve geleneksel astrolojide Kova burcunu da yönetir. Satürn&apos;ün yönettiği insanlar uzun vadeli bakar: iyi şeylerin zaman aldığını kabul eder, hiçbir şeyin kendilerine bedavaya verilmesini beklemezler. Çoğu zaman erken olgunlaşır, yaşla birlikte rahatlarlar; hayatın geç dönemlerinde ulaştıkları başarı sağlam ve kalıcıdır. Satürn, yirmi dokuz ve elli sekiz yaşları civarında doğum anında bulunduğu yere döndüğünde, hayat çoğu zaman bir hesaplaşma ve yeni bir olgunluk düzeyi ister. Satürn zorluk ve gecikmeyle öğretir, ama sebat edenleri ödüllendirir.</translation>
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
        <translation>Ocak</translation>
    </message>
    <message>
        <source>February</source>
        <translation>Şubat</translation>
    </message>
    <message>
        <source>March</source>
        <translation>Mart</translation>
    </message>
    <message>
        <source>April</source>
        <translation>Nisan</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Mayıs</translation>
    </message>
    <message>
        <source>June</source>
        <translation>Haziran</translation>
    </message>
    <message>
        <source>July</source>
        <translation>Temmuz</translation>
    </message>
    <message>
        <source>August</source>
        <translation>Ağustos</translation>
    </message>
    <message>
        <source>September</source>
        <translation>Eylül</translation>
    </message>
    <message>
        <source>October</source>
        <translation>Ekim</translation>
    </message>
    <message>
        <source>November</source>
        <translation>Kasım</translation>
    </message>
    <message>
        <source>December</source>
        <translation>Aralık</translation>
    </message>
</context>
</TS>
