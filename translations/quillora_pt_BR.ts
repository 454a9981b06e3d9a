<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>CardPage</name>
    <message>
        <source>Keywords</source>
        <translation>Palavras-chave</translation>
    </message>
    <message>
        <source>&lt;&lt; Back</source>
        <translation>&lt;&lt; Anterior</translation>
    </message>
    <message>
        <source>Next &gt;&gt;</source>
        <translation>Próxima &gt;&gt;</translation>
    </message>
    <message>
        <source>You have reached the last card</source>
        <translation>Você chegou à última carta</translation>
    </message>
    <message>
        <source>You are at the first card</source>
        <translation>Você está na primeira carta</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Shows this help and ends.</source>
        <translation>Mostra esta ajuda e sai.</translation>
    </message>
    <message>
        <source>Shows the version and ends.</source>
        <translation>Mostra a versão e sai.</translation>
    </message>
    <message>
        <source>Speaks the language CODE for this run: %1.</source>
        <extracomment>%1 lists the codes, &quot;en, es, pt_BR, de, fr&quot;. CODE stays as it is.</extracomment>
        <translation>Usa o idioma CODE nesta execução: %1.</translation>
    </message>
    <message>
        <source>Gives an astrology-and-tarot character reading from a date of birth.
A reading file given as FILE opens as &quot;Open Previously Saved Reading&quot; opens it.
Qt&apos;s own options, such as -platform and -style, are understood as well.</source>
        <translation>Faz uma leitura de personalidade pela astrologia e pelo tarô a partir da data de nascimento.
Um arquivo de leitura informado como FILE é aberto como o comando &quot;Abrir leitura salva&quot; o abriria.
As opções do próprio Qt, como -platform e -style, também são aceitas.</translation>
    </message>
    <message>
        <source>A saved reading (%1) to open.</source>
        <extracomment>%1 is the reading files&apos; suffix, &quot;.atr&quot;.</extracomment>
        <translation>Uma leitura salva (%1) para abrir.</translation>
    </message>
    <message>
        <source>Unknown language &quot;%1&quot;: choose one of %2.</source>
        <extracomment>%1 is the code given, %2 the codes Quillora knows.</extracomment>
        <translation>Idioma desconhecido &quot;%1&quot;: escolha um destes: %2.</translation>
    </message>
    <message>
        <source>Only one reading file can be opened at a time.</source>
        <translation>Só é possível abrir um arquivo de leitura por vez.</translation>
    </message>
</context>
<context>
    <name>ElementSuitPage</name>
    <message>
        <source>Keywords: </source>
        <translation>Palavras-chave: </translation>
    </message>
    <message>
        <source>Direction: </source>
        <translation>Direção: </translation>
    </message>
    <message>
        <source>Season: </source>
        <translation>Estação: </translation>
    </message>
</context>
<context>
    <name>Lettering</name>
    <message>
        <source>The Emperor</source>
        <extracomment>The title on a tarot card&apos;s picture, as the card is printed in your language&apos;s common decks.</extracomment>
        <translation>O Imperador</translation>
    </message>
    <message>
        <source>The Hierophant</source>
        <translation>O Hierofante</translation>
    </message>
    <message>
        <source>The Lovers</source>
        <translation>Os Enamorados</translation>
    </message>
    <message>
        <source>The Chariot</source>
        <translation>O Carro</translation>
    </message>
    <message>
        <source>The Moon</source>
        <translation>A Lua</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>A Força</translation>
    </message>
    <message>
        <source>The Sun</source>
        <translation>O Sol</translation>
    </message>
    <message>
        <source>The Hermit</source>
        <translation>O Eremita</translation>
    </message>
    <message>
        <source>Justice</source>
        <translation>A Justiça</translation>
    </message>
    <message>
        <source>The Empress</source>
        <translation>A Imperatriz</translation>
    </message>
    <message>
        <source>Death</source>
        <translation>A Morte</translation>
    </message>
    <message>
        <source>Temperance</source>
        <translation>A Temperança</translation>
    </message>
    <message>
        <source>The Devil</source>
        <translation>O Diabo</translation>
    </message>
    <message>
        <source>The Star</source>
        <translation>A Estrela</translation>
    </message>
    <message>
        <source>The High Priestess</source>
        <translation>A Sacerdotisa</translation>
    </message>
    <message>
        <source>The Hanged Man</source>
        <translation>O Enforcado</translation>
    </message>
    <message>
        <source>The World</source>
        <translation>O Mundo</translation>
    </message>
    <message>
        <source>The Tower</source>
        <translation>A Torre</translation>
    </message>
    <message>
        <source>Wheel of Fortune</source>
        <translation>A Roda da Fortuna</translation>
    </message>
    <message>
        <source>The Magician</source>
        <translation>O Mago</translation>
    </message>
    <message>
        <source>King of
Wands</source>
        <extracomment>A court card&apos;s title on its picture, in two lines: the first drawn small, the second large. Break it where your language reads best.</extracomment>
        <translation>Rei de
Paus</translation>
    </message>
    <message>
        <source>Wands</source>
        <extracomment>A suit&apos;s name in the header of its court cards and aces, drawn in capitals.</extracomment>
        <translation>Paus</translation>
    </message>
    <message>
        <source>King of
Pentacles</source>
        <translation>Rei de
Ouros</translation>
    </message>
    <message>
        <source>Pentacles</source>
        <translation>Ouros</translation>
    </message>
    <message>
        <source>Knight of
Swords</source>
        <translation>Cavaleiro de
Espadas</translation>
    </message>
    <message>
        <source>Swords</source>
        <translation>Espadas</translation>
    </message>
    <message>
        <source>Queen of
Cups</source>
        <translation>Rainha de
Copas</translation>
    </message>
    <message>
        <source>Cups</source>
        <translation>Copas</translation>
    </message>
    <message>
        <source>Queen of
Wands</source>
        <translation>Rainha de
Paus</translation>
    </message>
    <message>
        <source>Knight of
Pentacles</source>
        <translation>Cavaleiro de
Ouros</translation>
    </message>
    <message>
        <source>Queen of
Swords</source>
        <translation>Rainha de
Espadas</translation>
    </message>
    <message>
        <source>King of
Cups</source>
        <translation>Rei de
Copas</translation>
    </message>
    <message>
        <source>Knight of
Wands</source>
        <translation>Cavaleiro de
Paus</translation>
    </message>
    <message>
        <source>Queen of
Pentacles</source>
        <translation>Rainha de
Ouros</translation>
    </message>
    <message>
        <source>King of
Swords</source>
        <translation>Rei de
Espadas</translation>
    </message>
    <message>
        <source>Knight of
Cups</source>
        <translation>Cavaleiro de
Copas</translation>
    </message>
    <message>
        <source>Ace of
Wands</source>
        <extracomment>An ace&apos;s title on its picture, in two lines as a court card&apos;s.</extracomment>
        <translation>Ás de
Paus</translation>
    </message>
    <message>
        <source>Ace of
Pentacles</source>
        <translation>Ás de
Ouros</translation>
    </message>
    <message>
        <source>Ace of
Swords</source>
        <translation>Ás de
Espadas</translation>
    </message>
    <message>
        <source>Ace of
Cups</source>
        <translation>Ás de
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
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>&amp;Online Help</source>
        <translation>Ajuda &amp;on-line</translation>
    </message>
    <message>
        <source>&amp;Visit Us Online</source>
        <translation>&amp;Visitar nosso site</translation>
    </message>
    <message>
        <source>Check for Software &amp;Update</source>
        <translation>Verificar &amp;atualizações</translation>
    </message>
    <message>
        <source>&amp;About Software</source>
        <translation>&amp;Sobre o programa</translation>
    </message>
    <message>
        <source>&amp;Donate</source>
        <translation>&amp;Doar</translation>
    </message>
    <message>
        <source>Make Money &amp;Online</source>
        <translation>&amp;Ganhar dinheiro on-line</translation>
    </message>
</context>
<context>
    <name>OpenWebPage</name>
    <message>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website.</source>
        <translation>Oportunidade de negócio em casa. Abra seu próprio negócio na internet e ganhe dinheiro on-line. Tenha este programa totalmente personalizado com a marca do seu site.</translation>
    </message>
    <message>
        <source>Click here for more details.</source>
        <translation>Clique aqui para saber mais.</translation>
    </message>
</context>
<context>
    <name>PictureNames</name>
    <message>
        <source>%1, tarot card</source>
        <translation>%1, carta de tarô</translation>
    </message>
    <message>
        <source>%1, sun sign emblem</source>
        <translation>%1, emblema do signo solar</translation>
    </message>
</context>
<context>
    <name>ReadingFile</name>
    <message>
        <source>It is not a file.</source>
        <translation>Não é um arquivo.</translation>
    </message>
    <message>
        <source>Please Check The File.</source>
        <translation>Verifique o arquivo.</translation>
    </message>
    <message>
        <source>Rich Text Format (%1)</source>
        <extracomment>The type of Quillora&apos;s own reading files. The English name is a long-standing misnomer (they are not Rich Text): call them what they are, &quot;Quillora reading&quot;. %1 is their pattern, &quot;*.atr&quot;.</extracomment>
        <translation>Leitura do Quillora (%1)</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>Documento PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The reading could not be saved.</source>
        <translation>Não foi possível salvar a leitura.</translation>
    </message>
    <message>
        <source>Select the source file</source>
        <translation>Selecione o arquivo de leitura</translation>
    </message>
    <message>
        <source>Astrology Tarot (%1)</source>
        <extracomment>The type of the files Open lists; %1 is their pattern, &quot;*.atr&quot;.</extracomment>
        <translation>Leitura do Quillora (%1)</translation>
    </message>
    <message>
        <source>The reading file &quot;%1&quot; could not be opened.</source>
        <translation>Não foi possível abrir o arquivo de leitura &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>ReadingPdf</name>
    <message>
        <source>Quillora reading for</source>
        <translation>Leitura do Quillora para</translation>
    </message>
    <message>
        <source>Date of birth: %1</source>
        <translation>Data de nascimento: %1</translation>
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
        <translation>Leitura do Quillora para %1</translation>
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
        <translation>O programa já está aberto</translation>
    </message>
</context>
<context>
    <name>SunSignPage</name>
    <message>
        <source>Your Date of Birth</source>
        <translation>Sua data de nascimento</translation>
    </message>
    <message>
        <source>Your Zodiac Sign</source>
        <translation>Seu signo do zodíaco</translation>
    </message>
    <message>
        <source>Click Here To Get The Details Positive Traits</source>
        <translation>Clique aqui para ver em detalhes os traços positivos</translation>
    </message>
    <message>
        <source>Click Here To Get The Details Negative Traits</source>
        <translation>Clique aqui para ver em detalhes os traços negativos</translation>
    </message>
    <message>
        <source>Click Here To Go Back To Main Screen</source>
        <translation>Clique aqui para voltar à tela principal</translation>
    </message>
</context>
<context>
    <name>UpdateReminder</name>
    <message>
        <source>There maybe an update to this software available</source>
        <extracomment>The English keeps the slip &quot;maybe&quot; for &quot;may be&quot; as the program has always shown it; write it correctly: &quot;There may be an update ...&quot;.</extracomment>
        <translation>Pode haver uma atualização disponível para este programa</translation>
    </message>
    <message>
        <source>Do you want to check for an update?</source>
        <translation>Deseja verificar se há uma atualização?</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>Quillora program icon</source>
        <translation>Ícone do programa Quillora</translation>
    </message>
    <message>
        <source>Astrology and tarot are among the most popular forms of divination, and both have been used for centuries to read human nature and fate. From the date of birth, Quillora determines the zodiac sign and the character traits tied to it, and it gives an overview of what the near future may hold. All rights to Quillora are held by its maker.</source>
        <translation>A astrologia e o tarô estão entre as formas de adivinhação mais populares, e ambos são usados há séculos para desvendar a natureza humana e o destino. A partir da data de nascimento, o Quillora identifica o signo do zodíaco e os traços de caráter ligados a ele, e oferece um panorama do que o futuro próximo pode reservar. Todos os direitos sobre o Quillora pertencem ao seu criador.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Visit our web site for more astrology and tarot</source>
        <translation>Visite nosso site e descubra mais sobre astrologia e tarô</translation>
    </message>
</context>
<context>
    <name>frmAstroTarotResult</name>
    <message>
        <source>The most popular astrology and tarot discussion forum: visit our web site</source>
        <translation>O fórum de astrologia e tarô mais popular: visite nosso site</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Voltar</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salvar</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Cards only from Major Arcana</source>
        <translation>Somente cartas dos Arcanos Maiores</translation>
    </message>
    <message>
        <source>Cards only from Minor Arcana</source>
        <translation>Somente cartas dos Arcanos Menores</translation>
    </message>
    <message>
        <source>Cards from both Major Arcana and Minor Arcana</source>
        <translation>Cartas dos Arcanos Maiores e dos Arcanos Menores</translation>
    </message>
    <message>
        <source>Welcome to Quillora. It helps you understand a person&apos;s character from the date of birth. Astrology and tarot are combined here: each sun sign is associated with an equivalent tarot card. The cards and their meanings come from the Quillora tarot deck, drawn for this program after the classic tarot.</source>
        <translation>Boas-vindas ao Quillora. Ele ajuda você a entender o caráter de uma pessoa a partir da data de nascimento. Aqui, astrologia e tarô caminham juntos: cada signo solar está associado a uma carta de tarô correspondente. As cartas e seus significados vêm do tarô do Quillora, um baralho desenhado para este programa com base no tarô clássico.</translation>
    </message>
    <message>
        <source>Co-brand this software for your site. Give your visitors free astrology and tarot readings under your own name. Click Here for more info on co-branding.</source>
        <translation>Use este programa com a marca do seu site. Ofereça aos seus visitantes leituras gratuitas de astrologia e tarô com o seu próprio nome. Clique aqui para saber mais sobre essa parceria de marca.</translation>
    </message>
    <message>
        <source>Get &amp;Astrology Tarot Result</source>
        <translation>Ver &amp;resultado de astrologia e tarô</translation>
    </message>
    <message>
        <source>Visit the most popular astrology forum</source>
        <translation>Visite o fórum de astrologia mais popular</translation>
    </message>
    <message>
        <source>Click here to visit our web site</source>
        <translation>Clique aqui para visitar nosso site</translation>
    </message>
    <message>
        <source>&amp;Open Previously Saved Reading</source>
        <translation>Abrir &amp;leitura salva</translation>
    </message>
    <message>
        <source>Get the tarot card from one of the following options</source>
        <translation>Escolha de quais arcanos virão as cartas de tarô</translation>
    </message>
    <message>
        <source>Personal Details</source>
        <translation>Dados pessoais</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Date of Birth</source>
        <translation>Data de nascimento</translation>
    </message>
    <message>
        <source>Month of birth</source>
        <translation>Mês de nascimento</translation>
    </message>
    <message>
        <source>Day of birth</source>
        <translation>Dia de nascimento</translation>
    </message>
    <message>
        <source>Year of birth</source>
        <translation>Ano de nascimento</translation>
    </message>
    <message>
        <source>Please Enter Your Name</source>
        <translation>Digite o seu nome</translation>
    </message>
    <message>
        <source>Please Select Tarot Card</source>
        <translation>Escolha uma opção de cartas de tarô</translation>
    </message>
    <message>
        <source>Please Enter Correct Date Or Month!</source>
        <translation>Informe um dia e um mês válidos!</translation>
    </message>
    <message>
        <source>Please Enter Correct Date Or Month !</source>
        <translation>Informe um dia e um mês válidos!</translation>
    </message>
</context>
<context>
    <name>frmSave</name>
    <message>
        <source>The most popular tarot discussion forum</source>
        <translation>O fórum de tarô mais popular</translation>
    </message>
    <message>
        <source>Visit our web site</source>
        <translation>Visite nosso site</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Relatório</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salvar</translation>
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
        <translation>Áries</translation>
    </message>
    <message>
        <source>Taurus</source>
        <translation>Touro</translation>
    </message>
    <message>
        <source>Gemini</source>
        <translation>Gêmeos</translation>
    </message>
    <message>
        <source>Cancer</source>
        <translation>Câncer</translation>
    </message>
    <message>
        <source>Leo</source>
        <translation>Leão</translation>
    </message>
    <message>
        <source>Virgo</source>
        <translation>Virgem</translation>
    </message>
    <message>
        <source>Libra</source>
        <translation>Libra</translation>
    </message>
    <message>
        <source>Scorpio</source>
        <translation>Escorpião</translation>
    </message>
    <message>
        <source>Sagittarius</source>
        <translation>Sagitário</translation>
    </message>
    <message>
        <source>Capricorn</source>
        <translation>Capricórnio</translation>
    </message>
    <message>
        <source>Aquarius</source>
        <translation>Aquário</translation>
    </message>
    <message>
        <source>Pisces</source>
        <translation>Peixes</translation>
    </message>
    <message>
        <source>January</source>
        <extracomment>A month as the month list shows it, on its own; lower case where the language writes months so.</extracomment>
        <translation>janeiro</translation>
    </message>
    <message>
        <source>February</source>
        <translation>fevereiro</translation>
    </message>
    <message>
        <source>March</source>
        <translation>março</translation>
    </message>
    <message>
        <source>April</source>
        <translation>abril</translation>
    </message>
    <message>
        <source>May</source>
        <translation>maio</translation>
    </message>
    <message>
        <source>June</source>
        <translation>junho</translation>
    </message>
    <message>
        <source>July</source>
        <translation>julho</translation>
    </message>
    <message>
        <source>August</source>
        <translation>agosto</translation>
    </message>
    <message>
        <source>September</source>
        <translation>setembro</translation>
    </message>
    <message>
        <source>October</source>
        <translation>outubro</translation>
    </message>
    <message>
        <source>November</source>
        <translation>novembro</translation>
    </message>
    <message>
        <source>December</source>
        <translation>dezembro</translation>
    </message>
    <message>
        <source>Major Arcana Tarot Cards</source>
        <translation>Cartas dos Arcanos Maiores</translation>
    </message>
    <message>
        <source>Minor Arcana Tarot Cards</source>
        <translation>Cartas dos Arcanos Menores</translation>
    </message>
    <message>
        <source>Major And Minor Arcana Tarot Card</source>
        <translation>Cartas dos Arcanos Maiores e Menores</translation>
    </message>
    <message>
        <source>Sun Sign Details</source>
        <translation>Detalhes do signo solar</translation>
    </message>
    <message>
        <source>Tarot Card Associated With Sun Sign</source>
        <translation>Carta de tarô do signo solar</translation>
    </message>
    <message>
        <source>Tarot Suit Associated with Element</source>
        <translation>Naipe de tarô do elemento</translation>
    </message>
    <message>
        <source>Tarot Card Associated with Ruling Planet</source>
        <translation>Carta de tarô do planeta regente</translation>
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
        <translation>Número da sorte</translation>
    </message>
    <message>
        <source>Lucky Number - </source>
        <translation>Número da sorte - </translation>
    </message>
    <message>
        <source>Lucky Color</source>
        <translation>Cor da sorte</translation>
    </message>
    <message>
        <source>Lucky Color - </source>
        <translation>Cor da sorte - </translation>
    </message>
    <message>
        <source>Lucky Day</source>
        <translation>Dia da sorte</translation>
    </message>
    <message>
        <source>Lucky Day - </source>
        <translation>Dia da sorte - </translation>
    </message>
    <message>
        <source>Compatibility</source>
        <translation>Compatibilidade</translation>
    </message>
    <message>
        <source>Compatibility - </source>
        <translation>Compatibilidade - </translation>
    </message>
    <message>
        <source>Famous Personalities Born Under this Sign</source>
        <translation>Famosos nascidos sob este signo</translation>
    </message>
    <message>
        <source>Famous Personalities Born Under this Sign - </source>
        <translation>Famosos nascidos sob este signo - </translation>
    </message>
    <message>
        <source>BirthStone</source>
        <extracomment>The English runs the two words together as the program has always shown them; write your language&apos;s word for a birthstone.</extracomment>
        <translation>Pedra do signo</translation>
    </message>
    <message>
        <source>BirthStone - </source>
        <extracomment>As &quot;BirthStone&quot; above: your language&apos;s word for a birthstone.</extracomment>
        <translation>Pedra do signo - </translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualidade</translation>
    </message>
    <message>
        <source>Quality - </source>
        <translation>Qualidade - </translation>
    </message>
    <message>
        <source>Positive Traits</source>
        <translation>Traços positivos</translation>
    </message>
    <message>
        <source>Positive Traits - </source>
        <translation>Traços positivos - </translation>
    </message>
    <message>
        <source>Negative Traits</source>
        <translation>Traços negativos</translation>
    </message>
    <message>
        <source>Negative Traits - </source>
        <translation>Traços negativos - </translation>
    </message>
    <message>
        <source>Sun Sign - </source>
        <translation>Signo solar - </translation>
    </message>
    <message>
        <source>Card Name - </source>
        <translation>Nome da carta - </translation>
    </message>
    <message>
        <source>Description - </source>
        <translation>Descrição - </translation>
    </message>
    <message>
        <source>Keywords - </source>
        <translation>Palavras-chave - </translation>
    </message>
    <message>
        <source>Sun Sign Element - </source>
        <translation>Elemento do signo solar - </translation>
    </message>
    <message>
        <source>Sun Sign Element Description - </source>
        <translation>Descrição do elemento do signo solar - </translation>
    </message>
    <message>
        <source>Direction - </source>
        <translation>Direção - </translation>
    </message>
    <message>
        <source>Season - </source>
        <translation>Estação - </translation>
    </message>
    <message>
        <source>Element Description - </source>
        <translation>Descrição do elemento - </translation>
    </message>
    <message>
        <source>Name - </source>
        <translation>Nome - </translation>
    </message>
    <message>
        <source>Your Sun Sign Element is %1</source>
        <extracomment>The element page&apos;s heading: %1 is the element&apos;s name.</extracomment>
        <translation>Elemento do seu signo solar: %1</translation>
    </message>
    <message>
        <source>The Associated Tarot Suit is %1</source>
        <extracomment>The element page&apos;s suit line: %1 is the suit&apos;s name.</extracomment>
        <translation>No tarô, seu elemento corresponde ao %1</translation>
    </message>
    <message>
        <source>The Ruling Planet of your Sun Sign is %1</source>
        <extracomment>The planet page&apos;s heading: %1 is the planet&apos;s name.</extracomment>
        <translation>Planeta regente do seu signo solar: %1</translation>
    </message>
    <message>
        <source>Keywords: %1</source>
        <extracomment>The planet card&apos;s keywords: %1 is the list of keywords.</extracomment>
        <translation>Palavras-chave: %1</translation>
    </message>
    <message>
        <source>Report Generated By %1</source>
        <extracomment>The line after every field&apos;s value: %1 is the address of the maker&apos;s home page.</extracomment>
        <translation>Relatório gerado por %1</translation>
    </message>
</context>
<context>
    <name>modAstroTarot::data</name>
    <message>
        <source>Emperor</source>
        <translation>Imperador</translation>
    </message>
    <message>
        <source>The Emperor upright is tied to the Hebrew letter Heh (Window), and it shows you looking out over your world with a commanding gaze. You build on solid foundations and you like to know the ground beneath you will hold. Others often see in you a father figure, someone who sets the rules, keeps order and takes responsibility when things get tough. Your authority comes from discipline and reason, not from passing moods, and you are confident enough to make firm decisions and stand by them. You value structure, clear plans and control over your affairs. At your best you protect those in your care and give them a stable home in which they can grow.</source>
        <translation>O Imperador na posição normal está ligado à letra hebraica Hé (Janela) e mostra você contemplando o seu mundo com um olhar imponente. Você constrói sobre bases sólidas e gosta de saber que o chão sob os seus pés vai aguentar firme. Os outros muitas vezes veem em você uma figura paterna, alguém que estabelece as regras, mantém a ordem e assume a responsabilidade quando as coisas se complicam. Sua autoridade nasce da disciplina e da razão, não de humores passageiros, e você tem confiança suficiente para tomar decisões firmes e sustentá-las. Você valoriza a estrutura, os planos claros e o controle sobre a própria vida. Nos seus melhores momentos, você protege quem está sob os seus cuidados e oferece a essas pessoas um lar estável onde possam crescer.</translation>
    </message>
    <message>
        <source>Solid Foundation, Father- figure, Authority, Confident, Discipline, Control, Reason</source>
        <translation>Bases sólidas, Figura paterna, Autoridade, Confiança, Disciplina, Controle, Razão</translation>
    </message>
    <message>
        <source>Hierophant</source>
        <translation>Hierofante</translation>
    </message>
    <message>
        <source>The Hierophant appears upright under the Hebrew letter Vav (Nail), the peg that joins heaven to earth, and it speaks of the ties that hold you to your community. You respect tradition, established institutions and the wisdom handed down by those who came before you. Society, government and religion are not empty words to you, for you find meaning in shared beliefs and rituals. You learn well from a good teacher and you often become one yourself, passing on what you know with great patience. Your spiritual life matters to you, and you seek guidance within a trusted framework.</source>
        <translation>O Hierofante aparece na posição normal sob a letra hebraica Vav (Prego), a cavilha que une o céu à terra, e fala dos laços que prendem você à sua comunidade. Você respeita a tradição, as instituições estabelecidas e a sabedoria transmitida por quem veio antes. Sociedade, governo e religião não são palavras vazias para você, pois você encontra sentido nas crenças e nos rituais compartilhados. Você aprende bem com um bom mestre e muitas vezes acaba se tornando um, transmitindo o que sabe com grande paciência. Sua vida espiritual é importante, e você busca orientação dentro de uma tradição em que confia.</translation>
    </message>
    <message>
        <source>Government, Society, Religion, Tradition, Teaching, Beliefs, Spiritual</source>
        <translation>Governo, Sociedade, Religião, Tradição, Ensino, Crenças, Espiritualidade</translation>
    </message>
    <message>
        <source>Lovers</source>
        <translation>Enamorados</translation>
    </message>
    <message>
        <source>The Lovers upright carry the Hebrew letter Zain (Sword), the blade that divides and so makes choice possible, and they show you at a moment of alignment between heart and mind. You are drawn to deep bonds and to unions that touch every part of you, from passion and sexuality to shared values. Relationships are central to your life, and you learn about yourself through the people you love. The card asks you to choose with honesty and to commit fully once you have chosen. Love for you is never a game but a path of growth. Once your inner desires agree with your outer actions, a rare harmony follows, and the people closest to you feel it too.</source>
        <translation>Os Enamorados na posição normal trazem a letra hebraica Zain (Espada), a lâmina que separa e assim torna a escolha possível, e mostram você num momento de alinhamento entre o coração e a mente. Vínculos profundos atraem você, assim como as uniões que tocam todas as partes do seu ser, da paixão e da sexualidade aos valores em comum. Os relacionamentos ocupam o centro da sua vida, e você aprende sobre si por meio das pessoas que ama. A carta pede que você escolha com honestidade e, depois de escolher, se entregue por inteiro. Para você, o amor nunca é um jogo, e sim um caminho de crescimento. Quando seus desejos mais íntimos estão de acordo com as suas atitudes, surge uma harmonia rara, e as pessoas mais próximas também a sentem.</translation>
    </message>
    <message>
        <source>Alignment, Bonds, Passion, Unions, Relationships, Sexuality, Harmony</source>
        <translation>Alinhamento, Vínculos, Paixão, Uniões, Relacionamentos, Sexualidade, Harmonia</translation>
    </message>
    <message>
        <source>Chariot</source>
        <translation>Carro</translation>
    </message>
    <message>
        <source>The Chariot upright is linked to the Hebrew letter Cheth (Fence), the enclosure that guards and directs, and it tells of victory won through will and control. You are driven forward by a strong sense of purpose, and you can be assertive, even aggressive, when something stands in your way. Life for you is a journey to be mastered, not merely endured. Like the charioteer who steers two opposing beasts, you hold conflicting forces together through discipline. Movement suits you, and you rarely stay still for long. Keep your goal clearly in sight, trust your strength, and you will reach it in the end.</source>
        <translation>O Carro na posição normal está ligado à letra hebraica Cheth (Cerca), o cercado que protege e direciona, e fala de uma vitória conquistada pela vontade e pelo controle. Um forte senso de propósito impulsiona você para a frente, e você sabe ser assertivo, até agressivo, quando algo se coloca no seu caminho. Para você, a vida é uma jornada a ser dominada, não apenas suportada. Como o condutor do Carro, que guia duas feras opostas, você mantém unidas, pela disciplina, forças em conflito. O movimento combina com você, e raramente você fica muito tempo no mesmo lugar. Mantenha sua meta bem à vista, confie na sua força e, no fim, você chegará lá.</translation>
    </message>
    <message>
        <source>Victory, Control, Aggressive, Journey, Assertion, Discipline, Movement</source>
        <translation>Vitória, Controle, Agressividade, Jornada, Assertividade, Disciplina, Movimento</translation>
    </message>
    <message>
        <source>Moon</source>
        <translation>Lua</translation>
    </message>
    <message>
        <source>The Moon upright belongs to the Hebrew letter Qoph (Back of head), the seat of what lies behind conscious thought, and it leads you into the world of dream and shadow. Your subconscious mind is rich and active, and it speaks to you through images, symbols and vivid dreams. You have a powerful imagination, yet you can also be troubled by fears that have no clear source. Things are not always what they seem under this pale light, and illusions may cloud your judgment for a while. You are asked to trust your intuition and to move slowly and carefully through uncertain ground. Mystery attracts you, and you are not afraid to explore hidden feelings. Follow the path between the dog and the wolf, and the way through the night will slowly become clear.</source>
        <translation>A Lua na posição normal pertence à letra hebraica Qoph (Nuca), a sede do que existe por trás do pensamento consciente, e conduz você ao mundo dos sonhos e das sombras. Seu subconsciente é rico e ativo e fala com você por meio de imagens, símbolos e sonhos vívidos. Você tem uma imaginação poderosa, mas medos sem origem clara também podem perturbar você. Sob essa luz pálida, as coisas nem sempre são o que parecem, e as ilusões podem turvar o seu julgamento por algum tempo. A carta pede que você confie na sua intuição e avance devagar e com cuidado por terreno incerto. O mistério atrai você, e você não tem medo de explorar sentimentos ocultos. Siga a trilha entre o cão e o lobo, e aos poucos o caminho através da noite vai se revelar.</translation>
    </message>
    <message>
        <source>Dream, Subconscious, Fear, Imagination, Illusions, Mystery, Intuition</source>
        <translation>Sonho, Subconsciente, Medo, Imaginação, Ilusões, Mistério, Intuição</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Força</translation>
    </message>
    <message>
        <source>Strength upright is bound to the Hebrew letter Teth (serpent), the coiled force of life, and it shows you taming the lion with a gentle hand, never with brute force. Your courage is quiet but deep, and your strength rests on determination and patience. You know how to master your own impulses, and this self-control earns you the respect of others. Compassion is one of your greatest gifts, for you understand weakness without judging it. You meet hardship with calm acceptance and a steady heart, knowing that each trial will pass. When others lose their nerve, your soft but firm presence helps them to find their own.</source>
        <translation>A Força na posição normal está ligada à letra hebraica Teth (Serpente), a energia enroscada da vida, e mostra você domando o leão com mão gentil, nunca com força bruta. Sua coragem é silenciosa, mas profunda, e sua força se apoia na determinação e na paciência. Você sabe dominar os próprios impulsos, e esse autocontrole lhe vale o respeito dos outros. A compaixão é um dos seus maiores dons, pois você compreende a fraqueza sem julgá-la. Você enfrenta as dificuldades com aceitação serena e coração firme, sabendo que cada provação vai passar. Quando os outros perdem a coragem, sua presença suave, porém firme, os ajuda a reencontrá-la.</translation>
    </message>
    <message>
        <source>Courage, Strength, Determination, Patience, Self Control, Compassion, Acceptance</source>
        <translation>Coragem, Força, Determinação, Paciência, Autocontrole, Compaixão, Aceitação</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Sol</translation>
    </message>
    <message>
        <source>The Sun upright shines through the Hebrew letter Resh (Head), the seat of clear awareness, and it fills your life with warmth and light. You radiate confidence, and your optimism is catching, so that even a gray day feels brighter in your company. This is a card of illumination, where doubts fade and the truth stands plain to see. You are likely to enjoy attainment and recognition for your efforts, and success comes to you in a natural and joyful way. Like the child riding the white horse on this card, you never lose your delight in fun and simple pleasures. Your energy renews itself like the rising sun each morning. There is greatness in you, and it grows the more freely you let it shine.</source>
        <translation>O Sol na posição normal brilha através da letra hebraica Resh (Cabeça), a sede da consciência clara, e enche a sua vida de calor e de luz. Você irradia confiança, e seu otimismo é contagiante, a ponto de até um dia cinzento parecer mais claro na sua companhia. Esta é uma carta de iluminação, em que as dúvidas se dissipam e a verdade fica evidente. É provável que você colha conquistas e reconhecimento pelos seus esforços, e o sucesso chega de maneira natural e alegre. Como a criança montada no cavalo branco desta carta, você nunca perde o gosto pela diversão e pelos prazeres simples. Sua energia se renova como o sol que nasce a cada manhã. Há grandeza em você, e ela cresce quanto mais livremente você a deixa brilhar.</translation>
    </message>
    <message>
        <source>Confidence, Illumination, Optimism, Attainment, Fun, Energy Renewal, Greatness</source>
        <translation>Confiança, Iluminação, Otimismo, Realização, Diversão, Renovação de energia, Grandeza</translation>
    </message>
    <message>
        <source>Hermit</source>
        <translation>Eremita</translation>
    </message>
    <message>
        <source>The Hermit upright stands under the Hebrew letter Yod (Hand), the smallest letter, from whose stroke every other letter is formed, and it shows you holding up a lantern on a lonely path. You are drawn to contemplation and introspection, and you often need secluded time to hear your own thoughts. Searching for truth and meaning matters more to you than comfort or company. The light you find within becomes guidance for others, and you may serve as a wise teacher. Step back at times, look within and trust the quiet illumination that comes in stillness.</source>
        <translation>O Eremita na posição normal está sob a letra hebraica Yod (Mão), a menor das letras, de cujo traço todas as outras se formam, e mostra você erguendo uma lanterna num caminho solitário. A contemplação e a introspecção atraem você, e muitas vezes você precisa de momentos de recolhimento para ouvir os próprios pensamentos. Buscar a verdade e o sentido das coisas importa mais para você do que o conforto ou a companhia. A luz que você encontra dentro de si se torna orientação para os outros, e você pode ser para eles um mestre sábio. De vez em quando, afaste-se, olhe para dentro e confie na iluminação tranquila que nasce do silêncio.</translation>
    </message>
    <message>
        <source>Guidance, Teaching, Contemplation, Secluded, Illumination, Searching, Introspection</source>
        <translation>Orientação, Ensino, Contemplação, Recolhimento, Iluminação, Busca, Introspecção</translation>
    </message>
    <message>
        <source>Justice</source>
        <translation>Justiça</translation>
    </message>
    <message>
        <source>Balance, Justice, Fairness, Aspirations, Decision, Balance, Cause &amp;&amp; Effect</source>
        <translation>Equilíbrio, Justiça, Imparcialidade, Aspirações, Decisão, Equilíbrio, Causa e efeito</translation>
    </message>
    <message>
        <source>Empress</source>
        <translation>Imperatriz</translation>
    </message>
    <message>
        <source>The Empress upright opens through the Hebrew letter Daleth (Door), the gate through which life enters the world, and it surrounds you with fertility and abundance. You are a natural creator, and ideas, projects and relationships flourish under your care. This card speaks of birth in every sense, whether of a child, a work of art or a new chapter in your life. You are deeply connected to nature and to the slow rhythms of the seasons, and you find peace in gardens and open skies. Your femininity, whether you are a woman or a man, shows itself in warmth, grace, sensuality and nurturing strength. Success comes to you through patience and care, never through force. The sign of Venus, her planet, is carved on the heart-shaped shield at her side, a reminder that love is the root of all she makes, and of all that you make too.</source>
        <translation>A Imperatriz na posição normal se abre pela letra hebraica Daleth (Porta), o portal por onde a vida entra no mundo, e envolve você em fertilidade e abundância. Criar é natural para você, e ideias, projetos e relacionamentos florescem sob os seus cuidados. Esta carta fala de nascimento em todos os sentidos, seja de um filho, de uma obra de arte ou de um novo capítulo da sua vida. Você tem uma ligação profunda com a natureza e com os ritmos lentos das estações, e encontra paz em jardins e céus abertos. Sua feminilidade, seja você mulher ou homem, se revela no calor humano, na graça, na sensualidade e numa força que acolhe e nutre. O sucesso chega pela paciência e pelo cuidado, nunca pela força. O símbolo de Vênus, o planeta da Imperatriz, está gravado no escudo em forma de coração ao lado dela, lembrando que o amor é a raiz de tudo o que ela cria, e de tudo o que você cria também.</translation>
    </message>
    <message>
        <source>Fertility, Creativity, Birth, Abundance, Success, Feminity, Nature</source>
        <translation>Fertilidade, Criatividade, Nascimento, Abundância, Sucesso, Feminilidade, Natureza</translation>
    </message>
    <message>
        <source>Death</source>
        <translation>Morte</translation>
    </message>
    <message>
        <source>Death upright is linked to the Hebrew letter Nun (Fish), the creature that swims in the deep waters of change, and it tells of an ending that makes room for rebirth. This card seldom points to a physical death; it speaks of a complete change in the shape of your life. Something old must close so that something new can begin. You may resist at first, yet transformation is part of your nature, and you sense when a chapter is over. Every ending in your life cycle brings renewal and new possibilities. You understand that nothing stays the same forever, and this knowledge gives you depth and courage. The sun rising between two towers on the card shows that every night of loss is followed by a new day.</source>
        <translation>A Morte na posição normal está ligada à letra hebraica Nun (Peixe), a criatura que nada nas águas profundas da mudança, e fala de um fim que abre espaço para o renascimento. Esta carta raramente indica uma morte física; ela fala de uma mudança completa na forma da sua vida. Algo antigo precisa se encerrar para que algo novo possa começar. No início você pode resistir, mas a transformação faz parte da sua natureza, e você percebe quando um capítulo chegou ao fim. Cada fim no ciclo da sua vida traz renovação e novas possibilidades. Você entende que nada permanece igual para sempre, e esse conhecimento lhe dá profundidade e coragem. O sol que nasce entre duas torres na carta mostra que toda noite de perda é seguida por um novo dia.</translation>
    </message>
    <message>
        <source>Rebirth, Transformation, Ending, Complete Change, Renewal, Transformations, Life Cycle</source>
        <translation>Renascimento, Transformação, Fim, Mudança completa, Renovação, Transformações, Ciclo da vida</translation>
    </message>
    <message>
        <source>Temperance</source>
        <translation>Temperança</translation>
    </message>
    <message>
        <source>Balance, Addiction, Flexibility, Patience, Equality, Blending, Conservation</source>
        <translation>Equilíbrio, Vício, Flexibilidade, Paciência, Igualdade, Fusão, Conservação</translation>
    </message>
    <message>
        <source>Devil</source>
        <translation>Diabo</translation>
    </message>
    <message>
        <source>The Devil upright carries the Hebrew letter Ayin (Eye), the eye that sees only the surface of things, and it shows two figures chained to his dark throne. This card speaks of materialism, jealousy and the pull of desires that can become addiction. Your sexuality is strong and may rule you if you are careless. At times you may feel despair or hopelessness, as if you were trapped in bondage. Yet the chains are loose, and you are freer than you think. The Devil wears the horns of the goat, the animal of your sign, as a reminder that ambition and appetite bind only as long as you let them.</source>
        <translation>O Diabo na posição normal traz a letra hebraica Ayin (Olho), o olho que só enxerga a superfície das coisas, e mostra duas figuras acorrentadas ao trono escuro dele. Esta carta fala de materialismo, de ciúme e da atração de desejos que podem se transformar em vício. Sua sexualidade é forte e pode dominar você se houver descuido. Às vezes você pode sentir desespero ou desesperança, como se vivesse em cativeiro. Mas as correntes estão frouxas, e você é mais livre do que imagina. O Diabo tem os chifres do bode, o animal do seu signo, para lembrar que a ambição e o apetite só prendem enquanto você permitir.</translation>
    </message>
    <message>
        <source>Jealousy, Materialism, Despair, Bondage, Addiction, Hopelessness, Sexuality</source>
        <translation>Ciúme, Materialismo, Desespero, Servidão, Vício, Desesperança, Sexualidade</translation>
    </message>
    <message>
        <source>Star</source>
        <translation>Estrela</translation>
    </message>
    <message>
        <source>The Star upright shines under the Hebrew letter Tzaddi (Fish hook), which draws up what lies hidden in the depths, and it brings you hope after a time of trouble. You have a deep faith in life and an optimism that helps you heal. This card promises good health, renewal and success in your aspirations. Your spirituality is gentle and sincere, and you feel guided by something greater than yourself. Like the woman pouring water under the night sky, you give freely of your gifts, and your calm presence soothes those who feel lost. Seven smaller stars surround the great one above her, each a hope that may still come true.</source>
        <translation>A Estrela na posição normal brilha sob a letra hebraica Tzaddi (Anzol), que traz à tona o que está escondido nas profundezas, e anuncia esperança depois de um período difícil. Você tem uma fé profunda na vida e um otimismo que ajuda você a se curar. Esta carta promete boa saúde, renovação e sucesso nas suas aspirações. Sua espiritualidade é suave e sincera, e você sente a orientação de algo maior do que você. Como a mulher que derrama água sob o céu noturno, você oferece seus dons com generosidade, e sua presença serena acalma quem se sente perdido. Sete estrelas menores cercam a grande estrela acima dela, e cada uma é uma esperança que ainda pode se realizar.</translation>
    </message>
    <message>
        <source>Success, Hope, Optimism, Health, Aspirations, Faith, Spirituality</source>
        <translation>Sucesso, Esperança, Otimismo, Saúde, Aspirações, Fé, Espiritualidade</translation>
    </message>
    <message>
        <source>High Priestess</source>
        <translation>Sacerdotisa</translation>
    </message>
    <message>
        <source>The High Priestess upright is tied to the Hebrew letter Gimel (Camel), the beast that crosses the desert carrying what it needs within, and it shows you sitting at the threshold of hidden knowledge. Your intuition is strong, and you often know things without being able to explain how. Mystery surrounds you; others may find you hard to fathom. You pay close attention to your dreams, as they bring you messages from the deeper layers of your mind. You can keep secrets well, both your own and those entrusted to you. Your spirituality is quiet and inward; like the scroll half-hidden in her lap, your learning runs deeper than you let others see. Hidden forces are at work, so be still and listen. Answers tend to come to you in quiet moments, often just before you fall asleep. Sitting between the dark pillar and the light one, you learn to hold both.</source>
        <translation>A Sacerdotisa na posição normal está ligada à letra hebraica Gimel (Camelo), o animal que atravessa o deserto levando dentro de si aquilo de que precisa, e mostra você no limiar do conhecimento oculto. Sua intuição é forte, e muitas vezes você sabe das coisas sem conseguir explicar como. O mistério envolve você, e nem sempre os outros conseguem decifrá-lo. Você presta muita atenção aos seus sonhos, pois eles trazem mensagens das camadas mais profundas da sua mente. Você sabe guardar segredos, tanto os seus quanto os que lhe confiam. Sua espiritualidade é silenciosa e interior; como o pergaminho meio escondido no colo dela, seu saber é mais profundo do que você deixa transparecer. Há forças ocultas em ação, então aquiete-se e escute. As respostas costumam chegar em momentos de calma, muitas vezes pouco antes de você adormecer. Entre a coluna escura e a coluna clara, você aprende a acolher as duas.</translation>
    </message>
    <message>
        <source>Intuition, Mystery, Dreams, Secrets, Spirituality, Unseen Wisdom, Hidden Forces</source>
        <translation>Intuição, Mistério, Sonhos, Segredos, Espiritualidade, Sabedoria invisível, Forças ocultas</translation>
    </message>
    <message>
        <source>Hanged Man</source>
        <translation>Enforcado</translation>
    </message>
    <message>
        <source>The Hanged Man upright belongs to the Hebrew letter Mem (Water), the element of surrender and reflection, and its figure hangs calmly upside down from a living tree. This card speaks of delays and of times when holding back is wiser than pushing forward. You may be asked to make sacrifices for a greater cause, and your devotion to it is deep. At times you may even feel like a martyr, giving more than you receive. Yet this reversal of your usual view brings new insight and a fresh look at old problems. By letting go of control you undergo a kind of initiation into a higher understanding. The pause you accept now will bring you wisdom that could have come no other way.</source>
        <translation>O Enforcado na posição normal pertence à letra hebraica Mem (Água), o elemento da entrega e da reflexão, e sua figura pende tranquila, de cabeça para baixo, de uma árvore viva. Esta carta fala de atrasos e de momentos em que recuar é mais sábio do que forçar o avanço. Talvez lhe peçam sacrifícios por uma causa maior, e a sua dedicação a ela é profunda. Às vezes você pode até se sentir um mártir, dando mais do que recebe. Mas essa inversão do seu ponto de vista habitual traz novas percepções e um olhar renovado sobre velhos problemas. Ao abrir mão do controle, você passa por uma espécie de iniciação numa compreensão mais elevada. A pausa que você aceita agora lhe trará uma sabedoria que não poderia vir de nenhum outro modo.</translation>
    </message>
    <message>
        <source>Delays, Devotion, Sacrifices, Martyrdom, Reversal, Holding Back, Initiation</source>
        <translation>Atrasos, Devoção, Sacrifícios, Martírio, Inversão, Contenção, Iniciação</translation>
    </message>
    <message>
        <source>King of Wands</source>
        <translation>Rei de Paus</translation>
    </message>
    <message>
        <source>The King of Wands upright sits on a throne carved with lions and salamanders, a bold and natural leader full of vision and fire. You have the spirit of an entrepreneur and you love turning ideas into real, living projects. Your inspiration lights up everyone around you. You are mature enough to temper your passion with strong wisdom, and you rarely act without a clear sense of direction. Honor matters deeply to you, and you keep your promises. The salamander biting its own tail on his robe shows that a well-tended fire renews itself. Use your power to encourage others, and together you achieve great things.</source>
        <translation>O Rei de Paus na posição normal está sentado num trono entalhado com leões e salamandras, um líder nato e ousado, cheio de visão e de fogo. Você tem alma de empreendedor e adora transformar ideias em projetos reais e cheios de vida. Sua inspiração ilumina todos ao seu redor. Você tem maturidade para temperar a paixão com uma sabedoria sólida e raramente age sem um rumo claro. A honra é muito importante para você, e você cumpre o que promete. A salamandra que morde a própria cauda no manto dele mostra que um fogo bem cuidado se renova por si só. Use o seu poder para encorajar os outros, e juntos vocês realizarão grandes coisas.</translation>
    </message>
    <message>
        <source>Entrepreneur, Inspiration, Boldness, Leadership, Mature, Honor, Strong Wisdom</source>
        <translation>Espírito empreendedor, Inspiração, Ousadia, Liderança, Maturidade, Honra, Sabedoria sólida</translation>
    </message>
    <message>
        <source>King of Pentacles</source>
        <translation>Rei de Ouros</translation>
    </message>
    <message>
        <source>The King of Pentacles upright sits among grapes and flowers, a mature and patient figure who has built lasting security through steady effort, just as you have done. You are enterprising and practical, and you know how to make a business thrive. Others see you as loyal and reliable, and they come to you when money or property is at stake. Your influence rests on results, not on words. Wealth does not make you idle; the castle behind him on the card was built stone by stone, and you know the worth of every one. Shared with those around you, your success makes you a pillar of your community.</source>
        <translation>O Rei de Ouros na posição normal está sentado entre uvas e flores, uma figura madura e paciente que construiu uma segurança duradoura com esforço constante, assim como você. Você tem iniciativa e senso prático, e sabe fazer um negócio prosperar. Os outros veem em você alguém leal e confiável, e recorrem a você quando há dinheiro ou bens em jogo. Sua influência se apoia em resultados, não em palavras. A riqueza não leva você à acomodação; o castelo atrás dele na carta foi construído pedra por pedra, e você conhece o valor de cada uma. Partilhado com quem está à sua volta, o seu sucesso faz de você um pilar da sua comunidade.</translation>
    </message>
    <message>
        <source>Mature, Patient, Security, Loyal, Influence, Reliable, Enterprising</source>
        <translation>Maturidade, Paciência, Segurança, Lealdade, Influência, Confiabilidade, Iniciativa</translation>
    </message>
    <message>
        <source>Knight of Swords</source>
        <translation>Cavaleiro de Espadas</translation>
    </message>
    <message>
        <source>The Knight of Swords upright rides into the wind at full gallop, sword raised, and he mirrors your speed and sharp intelligence. You are direct, logical and authoritative, you say exactly what you think, and you love a good argument. Yet this card also carries a warning, for your impulsive actions can lead to disputes and bad blood. The torn clouds and bent trees behind him show the storm that haste can raise. You may seem aggressive when you only mean to be honest. Learn to pause before you strike, and your courage becomes a true force for good.</source>
        <translation>O Cavaleiro de Espadas na posição normal avança a galope contra o vento, de espada erguida, e espelha a sua rapidez e a sua inteligência afiada. Você é direto, lógico e fala com autoridade; diz exatamente o que pensa e adora uma boa discussão. Mas esta carta também traz um alerta, pois suas ações impulsivas podem levar a disputas e ressentimentos. As nuvens rasgadas e as árvores curvadas atrás dele mostram a tempestade que a pressa pode provocar. Você pode parecer agressivo quando só quer ser honesto. Aprenda a fazer uma pausa antes de atacar, e sua coragem se tornará uma verdadeira força para o bem.</translation>
    </message>
    <message>
        <source>Impulsive Actions, Disputes, Warning, Direct, Logical, Authoritative, Aggressive</source>
        <translation>Ações impulsivas, Disputas, Alerta, Franqueza, Lógica, Autoridade, Agressividade</translation>
    </message>
    <message>
        <source>Queen of Cups</source>
        <translation>Rainha de Copas</translation>
    </message>
    <message>
        <source>The Queen of Cups upright is a mature woman of the heart, and she stands for you or for the feminine wisdom you carry within. You are loving, gentle and deeply intuitive, and your hunches about people are seldom wrong. Your spiritual life is rich, and some might call your gifts those of a psychic. You offer real emotional security to the people you love. You feel things deeply, yet you are not ruled by your own moods. Your compassion is sincere and your kindness quiet. She gazes at a closed and richly worked cup, the only covered cup in the whole deck, which holds what the unconscious has not yet revealed.</source>
        <translation>A Rainha de Copas na posição normal é uma mulher madura, guiada pelo coração, e representa você ou a sabedoria feminina que você traz dentro de si. Você tem um coração amoroso, é gentil e tem uma intuição profunda, e suas impressões sobre as pessoas raramente falham. Sua vida espiritual é rica, e há quem diga que você tem dons de vidente. Você oferece verdadeira segurança emocional às pessoas que ama. Você sente as coisas com intensidade, mas não se deixa dominar pelos próprios humores. Sua compaixão é sincera, e sua bondade, discreta. Ela contempla uma taça fechada e ricamente trabalhada, a única taça coberta de todo o baralho, que guarda aquilo que o inconsciente ainda não revelou.</translation>
    </message>
    <message>
        <source>Mature Woman, Feminine Wisdom, Spiritual, Loving, Intuitive, Emotional Security, Psychics</source>
        <translation>Mulher madura, Sabedoria feminina, Espiritualidade, Amor, Intuição, Segurança emocional, Dons de vidência</translation>
    </message>
    <message>
        <source>Queen of Wands</source>
        <translation>Rainha de Paus</translation>
    </message>
    <message>
        <source>The Queen of Wands upright holds a sunflower and a blooming wand, with a black cat at her feet, and she stands for your energetic, passionate and charming side. You are adventurous and you gladly welcome new experiences with warmth and courage. Your creativity flows freely, and you inspire those around you. You are mature and confident, and you know your own worth. You take care of many things at once, and with grace. Follow your passions boldly, and you light a fire that other people can hardly resist.</source>
        <translation>A Rainha de Paus na posição normal segura um girassol e um bastão florido, com um gato preto aos pés, e representa o seu lado enérgico, apaixonado e encantador. Você tem espírito aventureiro e acolhe novas experiências com entusiasmo e coragem. Sua criatividade flui livremente, e você inspira quem está à sua volta. Você tem maturidade e autoconfiança, e conhece o próprio valor. Você cuida de muitas coisas ao mesmo tempo, e com elegância. Siga suas paixões com ousadia, e você acenderá um fogo ao qual os outros dificilmente resistem.</translation>
    </message>
    <message>
        <source>Adventurous, Energetic, Passionate, Inspiration, Mature, Creativity, Charming</source>
        <translation>Espírito aventureiro, Energia, Paixão, Inspiração, Maturidade, Criatividade, Charme</translation>
    </message>
    <message>
        <source>Knight of Pentacles</source>
        <translation>Cavaleiro de Ouros</translation>
    </message>
    <message>
        <source>The Knight of Pentacles upright sits on a heavy horse that stands quite still, and he describes you as a stable and thorough worker who sees every task through. You are efficient, reliable and patient, and you prefer a steady pace to hasty leaps. Others trust you because you keep your promises and finish what you start. You are confident in your abilities, yet you remain cautious and carefully weigh every risk. Your potential is great, and you unfold it slowly and surely over the years. When you persist, you turn small steps into lasting achievements.</source>
        <translation>O Cavaleiro de Ouros na posição normal monta um cavalo pesado, completamente parado, e descreve você como alguém que trabalha com constância e minúcia e leva cada tarefa até o fim. Você é eficiente, confiável e paciente, e prefere um ritmo regular a saltos apressados. Os outros confiam em você porque você cumpre suas promessas e termina o que começa. Você confia nas suas capacidades, mas não abre mão da cautela e pesa com cuidado cada risco. Seu potencial é grande, e você o desenvolve devagar e com segurança ao longo dos anos. Com perseverança, você transforma pequenos passos em conquistas duradouras.</translation>
    </message>
    <message>
        <source>Stable, Thorough, Efficient, Potential, Reliable, Confident, Cautious</source>
        <translation>Estabilidade, Minúcia, Eficiência, Potencial, Confiabilidade, Confiança, Cautela</translation>
    </message>
    <message>
        <source>Queen of Swords</source>
        <translation>Rainha de Espadas</translation>
    </message>
    <message>
        <source>Mature, Intellectual Manipulations, Bold, Experienced, Mental Chaos, Perceptive, Witty</source>
        <translation>Maturidade, Manipulações intelectuais, Ousadia, Experiência, Caos mental, Perspicácia, Presença de espírito</translation>
    </message>
    <message>
        <source>King of Cups</source>
        <translation>Rei de Copas</translation>
    </message>
    <message>
        <source>The King of Cups upright sits calmly on a throne that floats on a rough sea, a mature and balanced figure who has mastered the waters of feeling. You are empathetic and sensitive, yet you remain calm when emotions run high around you. Your wisdom comes from long and varied experience, and others often turn to you for advice and comfort. You are diplomatic by nature, and you know how to bring peace to the most difficult situations. Your honorable feelings guide your choices. You lead with kindness, not force. With heart and head in balance, you become a steady anchor for everyone around you.</source>
        <translation>O Rei de Copas na posição normal está sentado calmamente num trono que flutua sobre um mar agitado, uma figura madura e equilibrada que domina as águas dos sentimentos. Você tem empatia e sensibilidade, mas mantém a calma quando as emoções se exaltam ao seu redor. Sua sabedoria vem de uma experiência longa e variada, e os outros muitas vezes procuram você em busca de conselho e conforto. A diplomacia é natural em você, e você sabe trazer paz às situações mais difíceis. Sentimentos nobres guiam as suas escolhas. Você lidera com bondade, não com força. Com o coração e a cabeça em equilíbrio, você se torna uma âncora firme para todos à sua volta.</translation>
    </message>
    <message>
        <source>Wisdom, Empathetic, Diplomatic, Sensitive, Mature, Honorable Feelings, Loyal</source>
        <translation>Sabedoria, Empatia, Diplomacia, Sensibilidade, Maturidade, Sentimentos nobres, Lealdade</translation>
    </message>
    <message>
        <source>Knight of Wands</source>
        <translation>Cavaleiro de Paus</translation>
    </message>
    <message>
        <source>Impulsive, Adventurous, Restless, Passionate, Hot Tempered, Energy, Flexible Intuition</source>
        <translation>Impulsividade, Espírito aventureiro, Inquietação, Paixão, Temperamento explosivo, Energia, Intuição flexível</translation>
    </message>
    <message>
        <source>Queen of Pentacles</source>
        <translation>Rainha de Ouros</translation>
    </message>
    <message>
        <source>Mature, Material Security, Practical, Reliable, Resourceful, Good Hearted, Trustworthy</source>
        <translation>Maturidade, Segurança material, Senso prático, Confiabilidade, Desenvoltura, Bom coração, Credibilidade</translation>
    </message>
    <message>
        <source>King of Swords</source>
        <translation>Rei de Espadas</translation>
    </message>
    <message>
        <source>The King of Swords upright sits in judgment, a mature and commanding figure whose power, like yours, lies in the mind. You have real mental strength, and you can think clearly even under heavy pressure. You are analytical and intellectual, and you base your decisions on logic and evidence, not feelings. People respect your judgment because you are fair and honorable in your dealings. You would sooner hear a hard truth than a kind lie, and you speak it plainly yourself. Your authority rests on knowledge and clear principles, and you might serve as a judge, advisor or expert. At times your standards may seem severe, yet your intentions are just. Combine your sharp intellect with compassion, and you become a wise leader whom others trust to do what is right.</source>
        <translation>O Rei de Espadas na posição normal ocupa o trono como um juiz, uma figura madura e imponente cujo poder, como o seu, está na mente. Você tem verdadeira força mental e consegue pensar com clareza mesmo sob forte pressão. Você tem espírito analítico e intelectual, e baseia suas decisões na lógica e nas evidências, não nos sentimentos. As pessoas respeitam seu julgamento porque você age com justiça e honra nas suas relações. Você prefere ouvir uma verdade dura a uma mentira gentil, e também fala sem rodeios. Sua autoridade se apoia no conhecimento e em princípios claros, e você poderia atuar como juiz, conselheiro ou especialista. Às vezes seus padrões podem parecer severos, mas suas intenções são justas. Una o seu intelecto afiado à compaixão, e você se tornará um líder sábio, em quem os outros confiam para fazer o que é certo.</translation>
    </message>
    <message>
        <source>Mature, Mental strength, Power, Analytical, Intellectual, Fair, Honorable</source>
        <translation>Maturidade, Força mental, Poder, Espírito analítico, Intelecto, Justiça, Honra</translation>
    </message>
    <message>
        <source>Knight of Cups</source>
        <translation>Cavaleiro de Copas</translation>
    </message>
    <message>
        <source>The Knight of Cups upright rides slowly, holding out a cup as if it were a gift, and he speaks of the romantic and refined spirit in you that follows the heart. This card often brings an offer of love, an invitation or a new emotional beginning. You are kind and charming, and you approach others with grace and sincerity. Your ideas are sometimes fanciful, and you may dream more than you act. You can also be temperamental, and when hurt, you may turn aggressive. When you balance your ideals with reality, your gentle nature brings joy to those you love.</source>
        <translation>O Cavaleiro de Copas na posição normal cavalga devagar, estendendo uma taça como se fosse um presente, e fala do espírito romântico e refinado que existe em você e que segue o coração. Esta carta muitas vezes traz uma proposta amorosa, um convite ou um novo começo emocional. Você é gentil, tem charme e se aproxima dos outros com graça e sinceridade. Suas ideias às vezes são fantasiosas, e você pode sonhar mais do que agir. Você também pode ter um temperamento instável e, quando se magoa, reagir com agressividade. Quando equilibra seus ideais com a realidade, sua natureza gentil traz alegria a quem você ama.</translation>
    </message>
    <message>
        <source>Offer of Love, Kindness, Temperamental, Aggressive, Fanciful, Refined, Romantic</source>
        <translation>Proposta amorosa, Gentileza, Temperamento instável, Agressividade, Fantasia, Refinamento, Romantismo</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>Fogo</translation>
    </message>
    <message>
        <source>Suit of Wands</source>
        <translation>naipe de Paus</translation>
    </message>
    <message>
        <source>Inspiration, Creativity</source>
        <translation>Inspiração, Criatividade</translation>
    </message>
    <message>
        <source>South</source>
        <translation>Sul</translation>
    </message>
    <message>
        <source>Spring and Summer</source>
        <translation>Primavera e verão</translation>
    </message>
    <message>
        <source>The Suit of Wands represents the element of Fire, the most active and outgoing of the four elements. Fire is warmth, light and movement; it stands for the spark of life, for will, ambition and the urge to create something new. People with a strong Fire element are enthusiastic, courageous and full of energy, and they like to take the lead. At its best Fire inspires and warms others, but left unchecked it can burn out quickly or turn into impatience and anger.</source>
        <translation>O naipe de Paus representa o elemento Fogo, o mais ativo e expansivo dos quatro elementos. O Fogo é calor, luz e movimento; ele simboliza a centelha da vida, a vontade, a ambição e o impulso de criar algo novo. Pessoas com o elemento Fogo forte são entusiasmadas, corajosas e cheias de energia, e gostam de tomar a frente. Em sua melhor expressão, o Fogo inspira e aquece os outros, mas, sem controle, pode se consumir depressa ou se transformar em impaciência e raiva.</translation>
    </message>
    <message>
        <source>The Suit of Wands is one of the four suits of the Minor Arcana, the fifty-six cards of the tarot deck that sit beside the twenty-two trumps of the Major Arcana. Like every suit it holds fourteen cards: the numbered cards from Ace to Ten and the four court cards, the Page, Knight, Queen and King. In older decks the suit goes by many names, among them Rods, Staves, Staffs, Batons and Scepters, and in the ordinary pack of playing cards it became the suit of Clubs. Many Wands in a reading point to new ventures and journeys.<byte value="xd"/>
On the cards the wand is shown as a rough wooden club or staff, often freshly cut from a living tree, with small green leaves still sprouting from it. It is a simple tool, yet it carries great meaning: it can be a walking stick, a weapon or a torch, while the living shoots show that its power keeps on growing. The wand thus stands for the creative force of Fire, for new ideas and for the drive that turns a bare plan into action.</source>
        <translation>O naipe de Paus é um dos quatro naipes dos Arcanos Menores, as cinquenta e seis cartas do tarô que acompanham os vinte e dois trunfos dos Arcanos Maiores. Como todo naipe, ele tem catorze cartas: as cartas numeradas do Ás ao Dez e as quatro cartas da corte, o Pajem, o Cavaleiro, a Rainha e o Rei. Nos baralhos mais antigos, o naipe recebe muitos nomes, entre eles Bastões, Varas, Cajados, Bordões e Cetros, e no baralho comum de jogar deu origem ao naipe de paus, que em português conserva o mesmo nome. Muitas cartas de Paus numa leitura apontam para novos empreendimentos e viagens.<byte value="xd"/>
Nas cartas, o bastão aparece como um porrete ou cajado rústico de madeira, muitas vezes recém-cortado de uma árvore viva, do qual ainda brotam pequenas folhas verdes. É uma ferramenta simples, mas cheia de significado: pode ser bengala, arma ou tocha, enquanto os brotos vivos mostram que o seu poder continua a crescer. Assim, o bastão representa a força criadora do Fogo, as ideias novas e o impulso que transforma um simples plano em ação.</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>Terra</translation>
    </message>
    <message>
        <source>Suit of Pentacles</source>
        <translation>naipe de Ouros</translation>
    </message>
    <message>
        <source>Knowledge, Ability</source>
        <translation>Conhecimento, Habilidade</translation>
    </message>
    <message>
        <source>North</source>
        <translation>Norte</translation>
    </message>
    <message>
        <source>Winter</source>
        <translation>Inverno</translation>
    </message>
    <message>
        <source>The Suit of Pentacles represents the element of Earth, the most solid and stable of the four elements. Earth stands for the material world: the body, work, money, property and the fruits of patient effort. People with a strong Earth element are practical and trust what they can touch. Too much Earth makes a person heavy and slow, like a field under winter frosts.</source>
        <translation>O naipe de Ouros representa o elemento Terra, o mais sólido e estável dos quatro elementos. A Terra simboliza o mundo material: o corpo, o trabalho, o dinheiro, os bens e os frutos do esforço paciente. Pessoas com o elemento Terra forte são práticas e confiam no que podem tocar. Terra em excesso deixa a pessoa pesada e lenta, como um campo sob as geadas do inverno.</translation>
    </message>
    <message>
        <source>The Suit of Pentacles is one of the four suits of the Minor Arcana and is linked with the element of Earth. In older decks it is also called Coins, Disks or Deniers, and in the ordinary pack of playing cards it became the suit of Diamonds. Each card shows a golden coin marked with a five-pointed star, a symbol of the material world and of the human hand at work upon it. The cards of this suit deal with money, trade, property, health and the home, and with the skills and knowledge that bring steady reward. The Ace, a coin held out of a cloud, promises a new start.</source>
        <translation>O naipe de Ouros é um dos quatro naipes dos Arcanos Menores e está ligado ao elemento Terra. Em outros baralhos ele também é chamado de Pentáculos, Moedas, Discos ou Denários, e no baralho comum de jogar deu origem ao naipe de ouros, que em português conserva o mesmo nome. Cada carta mostra uma moeda de ouro marcada com uma estrela de cinco pontas, símbolo do mundo material e da mão humana que trabalha sobre ele. As cartas deste naipe tratam de dinheiro, comércio, bens, saúde e lar, e das habilidades e do conhecimento que trazem recompensa segura. O Ás, uma moeda estendida do meio de uma nuvem, promete um novo começo.</translation>
    </message>
    <message>
        <source>Air</source>
        <translation>Ar</translation>
    </message>
    <message>
        <source>Suit of Swords</source>
        <translation>naipe de Espadas</translation>
    </message>
    <message>
        <source>Courage, Strength, Truth, Justice</source>
        <translation>Coragem, Força, Verdade, Justiça</translation>
    </message>
    <message>
        <source>East</source>
        <translation>Leste</translation>
    </message>
    <message>
        <source>Autumn</source>
        <translation>Outono</translation>
    </message>
    <message>
        <source>The Suit of Swords represents the element of Air, the element of the mind. Air stands for thought, reason, speech and the quest for truth and fairness. People with a strong Air element are quick, curious and clear in their thoughts, though they may live too much in their heads.</source>
        <translation>O naipe de Espadas representa o elemento Ar, o elemento da mente. O Ar simboliza o pensamento, a razão, a fala e a busca da verdade e da justiça. Pessoas com o elemento Ar forte são rápidas, curiosas e têm clareza de pensamento, embora possam viver demais dentro da própria cabeça.</translation>
    </message>
    <message>
        <source>The Suit of Swords is one of the four suits of the Minor Arcana and belongs to the element of Air. In some decks and traditions it is also known as Blades or Epees, and in the ordinary pack of playing cards it became the suit of Spades, a name that comes from the Spanish word espada. Each card shows one or more swords, upright or crossed. Its fourteen cards run from Ace to Ten and then to the Page, Knight, Queen and King. The suit deals with the mind, with thought, words and decisions, and with the courage, strength, truth and justice that a clear mind can bring.<byte value="xd"/>
The sword is a weapon, and so this suit is above all about struggle. Its cards show conflict, quarrels, worry and grief, but also the strength to face them. The sword cuts through confusion and falsehood, and it can clear a path through every obstacle that stands in the way. Many of the cards in this suit look harsh or even frightening, yet their message is seldom one of simple defeat: they remind us that difficulties are part of life and that they can be overcome with honesty, a sharp mind and a strong will. The sword is double-edged, and it may wound the one who carries it as easily as it protects.</source>
        <translation>O naipe de Espadas é um dos quatro naipes dos Arcanos Menores e pertence ao elemento Ar. Em alguns baralhos e tradições ele também é conhecido como Lâminas ou, à francesa, Épées, e no baralho comum de jogar deu origem ao naipe de espadas, que guarda o nome da arma (até o inglês spades vem do espanhol espada). Cada carta mostra uma ou mais espadas, erguidas ou cruzadas. Suas catorze cartas vão do Ás ao Dez e depois ao Pajem, ao Cavaleiro, à Rainha e ao Rei. O naipe trata da mente, do pensamento, das palavras e das decisões, e da coragem, da força, da verdade e da justiça que uma mente clara pode trazer.<byte value="xd"/>
A espada é uma arma, e por isso este naipe fala sobretudo de luta. Suas cartas mostram conflitos, brigas, preocupações e tristezas, mas também a força para enfrentá-los. A espada corta a confusão e a falsidade e pode abrir caminho através de qualquer obstáculo. Muitas cartas deste naipe parecem duras ou até assustadoras, mas sua mensagem raramente é de simples derrota: elas lembram que as dificuldades fazem parte da vida e que podem ser superadas com honestidade, mente afiada e vontade firme. A espada tem dois gumes e pode ferir quem a empunha com a mesma facilidade com que o protege.</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>Água</translation>
    </message>
    <message>
        <source>Suit of Cups</source>
        <translation>naipe de Copas</translation>
    </message>
    <message>
        <source>Creativity, Love, Emotional, Sensitive</source>
        <translation>Criatividade, Amor, Emoção, Sensibilidade</translation>
    </message>
    <message>
        <source>West</source>
        <translation>Oeste</translation>
    </message>
    <message>
        <source>Summer</source>
        <translation>Verão</translation>
    </message>
    <message>
        <source>The Suit of Cups represents the element of Water, the element of feeling and of the inner life. Water stands for emotion, love, intuition and imagination, and like water it flows, adapts and reflects what is around it. People with a strong Water element are receptive and caring, and they recall how things felt, not what was said. Yet still water can grow stale, and too much of it may drown a person in their feelings.</source>
        <translation>O naipe de Copas representa o elemento Água, o elemento do sentimento e da vida interior. A Água simboliza a emoção, o amor, a intuição e a imaginação e, como a própria água, flui, se adapta e reflete o que está ao seu redor. Pessoas com o elemento Água forte são receptivas e atenciosas, e guardam na memória o que sentiram, mais do que aquilo que foi dito. Mas a água parada pode estagnar, e água demais pode afogar uma pessoa nos próprios sentimentos.</translation>
    </message>
    <message>
        <source>The Suit of Cups is one of the four suits of the Minor Arcana and is ruled by the element of Water. In older decks it is also called Chalices, Goblets, Grails or Vessels, and in the ordinary pack of playing cards it became the suit of Hearts, a fitting name for the suit of feeling. Its fourteen cards run from the Ace to the Ten and then to the four court cards. The suit speaks of love, friendship, family and relationships, of emotions, dreams and creativity, and of the gentle, sensitive side of our nature. Its cards often show joy and happy gatherings, but also longing, regrets and the wish for something more.<byte value="xd"/>
The Ace of Cups is the root of the whole suit. It shows a single cup held up by a hand that reaches out of a cloud, with five streams of water pouring over its rim and a white dove descending toward it. It stands for the beginnings of love, for an overflowing heart and for new emotional and spiritual joy. When it appears in a reading it may announce a new relationship, a birth, or a time of happiness and deep contentment.</source>
        <translation>O naipe de Copas é um dos quatro naipes dos Arcanos Menores e é regido pelo elemento Água. Nos baralhos mais antigos ele também é chamado de Cálices, Taças, Graais ou Vasos, e no baralho comum de jogar deu origem ao naipe de copas, cujo símbolo é o coração, muito apropriado para o naipe dos sentimentos. Suas catorze cartas vão do Ás ao Dez e depois às quatro cartas da corte. O naipe fala de amor, amizade, família e relacionamentos, de emoções, sonhos e criatividade, e do lado gentil e sensível da nossa natureza. Suas cartas muitas vezes mostram alegria e encontros felizes, mas também saudade, arrependimentos e o desejo de algo mais.<byte value="xd"/>
O Ás de Copas é a raiz de todo o naipe. Ele mostra uma única taça sustentada por uma mão que surge de uma nuvem, com cinco jorros de água transbordando pela borda e uma pomba branca descendo em sua direção. Ele representa o início do amor, o coração que transborda e uma nova alegria emocional e espiritual. Quando aparece numa leitura, pode anunciar um novo relacionamento, um nascimento ou um período de felicidade e profundo contentamento.</translation>
    </message>
    <message>
        <source>Saturn</source>
        <translation>Saturno</translation>
    </message>
    <message>
        <source>The World</source>
        <translation>O Mundo</translation>
    </message>
    <message>
        <source>Expansion, Outcomes, Reward, Awareness, Perfection, Accomplishment, Integration</source>
        <translation>Expansão, Resultados, Recompensa, Consciência, Perfeição, Conquista, Integração</translation>
    </message>
    <message>
        <source>Mars</source>
        <translation>Marte</translation>
    </message>
    <message>
        <source>The Tower</source>
        <translation>A Torre</translation>
    </message>
    <message>
        <source>Shaken Foundation, Sudden Changes, Downfall, Release, Destruction, Upheaval, Revelation</source>
        <translation>Bases abaladas, Mudanças repentinas, Queda, Libertação, Destruição, Reviravolta, Revelação</translation>
    </message>
    <message>
        <source>Mars, the red planet, is named after the Roman god of war, and in astrology it is the planet of energy, action, courage and desire. It shows how a person asserts themselves, how they fight for what they want and how they handle anger. Mars rules Aries and, in traditional astrology, Scorpio as well. Its metal is iron, its day Tuesday, and its glyph, a circle with an arrow, shows the shield and spear of war. Its red color comes from rust in the dust of its surface, and its two moons are named Phobos and Deimos, Fear and Dread, after the sons of the war god. People ruled by Mars are bold, energetic and competitive, and they often excel as soldiers, surgeons or athletes. In Aries the energy of Mars is open and fiery; in Scorpio it goes inward and becomes stamina and willpower. Unused Mars energy turns into friction; sport or hard physical work is its best outlet.<byte value="xd"/>
When Mars is well placed, its fire gives strength and daring; when badly placed, it brings conflict, accidents and sudden upheaval.</source>
        <translation>Marte, o planeta vermelho, leva o nome do deus romano da guerra, e na astrologia é o planeta da energia, da ação, da coragem e do desejo. Ele mostra como uma pessoa se afirma, como luta pelo que quer e como lida com a raiva. Marte rege Áries e, na astrologia tradicional, também Escorpião. Seu metal é o ferro, seu dia é a terça-feira, e seu glifo, um círculo com uma flecha, representa o escudo e a lança da guerra. A cor vermelha vem da ferrugem na poeira da sua superfície, e suas duas luas se chamam Fobos e Deimos, Medo e Terror, como os filhos do deus da guerra. Pessoas regidas por Marte são ousadas, enérgicas e competitivas, e muitas vezes se destacam como soldados, cirurgiões ou atletas. Em Áries, a energia de Marte é aberta e ardente; em Escorpião, ela se volta para dentro e se torna resistência e força de vontade. A energia de Marte que não é usada vira atrito; o esporte ou o trabalho físico pesado são a sua melhor válvula de escape.<byte value="xd"/>
Quando Marte está bem posicionado, seu fogo dá força e ousadia; quando está mal posicionado, traz conflitos, acidentes e reviravoltas repentinas.</translation>
    </message>
    <message>
        <source>The Sun</source>
        <translation>O Sol</translation>
    </message>
    <message>
        <source>The Sun is the center of our solar system and the source of all light and life on Earth. Strictly it is a star and not a planet, but astrology counts it among the planets, and it is the most important one of all, for the sign the Sun occupies at birth is the sun sign most people know as their star sign. The Sun stands for the self, the will, vitality and the wish to shine. It rules Leo, and it is exalted in Aries, the sign where its power is said to be greatest. It spends about a month in each sign, its metal is gold and its day is Sunday. A strong Sun gives a person a sense of purpose and a need to create something that bears their own name, from a family to a business or a work of art. Its glyph, a circle with a dot at its center, shows the spirit within the self.</source>
        <translation>O Sol é o centro do nosso sistema solar e a fonte de toda a luz e de toda a vida na Terra. A rigor, ele é uma estrela, e não um planeta, mas a astrologia o conta entre os planetas, e ele é o mais importante de todos, pois o signo ocupado pelo Sol no nascimento é o signo solar, aquele que a maioria das pessoas conhece simplesmente como o seu signo. O Sol representa o eu, a vontade, a vitalidade e o desejo de brilhar. Ele rege Leão e está exaltado em Áries, o signo em que, segundo se diz, seu poder é maior. Ele passa cerca de um mês em cada signo, seu metal é o ouro e seu dia é o domingo. Um Sol forte dá à pessoa um senso de propósito e a necessidade de criar algo que leve o seu nome, de uma família a uma empresa ou uma obra de arte. Seu glifo, um círculo com um ponto no centro, mostra o espírito dentro do eu.</translation>
    </message>
    <message>
        <source>Jupiter</source>
        <translation>Júpiter</translation>
    </message>
    <message>
        <source>Wheel of Fortune</source>
        <translation>A Roda da Fortuna</translation>
    </message>
    <message>
        <source>Vision, Luck, Change, Karma, Destiny, Opportunity, Choices</source>
        <translation>Visão, Sorte, Mudança, Carma, Destino, Oportunidade, Escolhas</translation>
    </message>
    <message>
        <source>Jupiter is the largest planet of the solar system and is named after the king of the Roman gods. In astrology it is the great benefic, the planet of growth, luck, wisdom and abundance. It rules Sagittarius and, in traditional astrology, Pisces as well. Jupiter takes about twelve years to circle the zodiac, about a year in each sign, and each return to its place at birth opens a new cycle of growth. Its day is Thursday and its metal is tin. Those born under Jupiter look for meaning and like to see the big picture; under Sagittarius this turns outward into travel and study, under Pisces inward into faith. Its faults come from excess: too much food, too many plans and too little sense of when to stop.</source>
        <translation>Júpiter é o maior planeta do sistema solar e leva o nome do rei dos deuses romanos. Na astrologia, ele é o grande benéfico, o planeta do crescimento, da sorte, da sabedoria e da abundância. Rege Sagitário e, na astrologia tradicional, também Peixes. Júpiter leva cerca de doze anos para percorrer o zodíaco, cerca de um ano em cada signo, e cada retorno ao ponto que ocupava no nascimento abre um novo ciclo de crescimento. Seu dia é a quinta-feira e seu metal é o estanho. Os nascidos sob Júpiter buscam sentido e gostam de ver o quadro completo; em Sagitário, isso se volta para fora, em viagens e estudos, e em Peixes, para dentro, na fé. Seus defeitos vêm do excesso: comida demais, planos demais e pouca noção de quando parar.</translation>
    </message>
    <message>
        <source>Mercury</source>
        <translation>Mercúrio</translation>
    </message>
    <message>
        <source>The Magician</source>
        <translation>O Mago</translation>
    </message>
    <message>
        <source>Knowledge, Power, Action, Individuality, Agent of Change, Skill, Unknown Abilities</source>
        <translation>Conhecimento, Poder, Ação, Individualidade, Agente de mudança, Habilidade, Capacidades desconhecidas</translation>
    </message>
    <message>
        <source>Mercury is the smallest planet and the one closest to the Sun, and no planet circles the Sun faster: its year lasts only eighty-eight days. It is named after the messenger of the Roman gods, and in astrology it rules the mind, speech, writing, learning, trade and travel. Mercury rules two signs, Gemini and Virgo. Under Gemini this energy is lively and sociable; under Virgo it becomes careful, precise and practical. People ruled by Mercury are clever with their hands as well as with their words, and they tend to keep a notebook, a list or a plan close at hand. About three times a year Mercury seems to move backward through the sky; astrologers link these retrograde weeks with delays, mix-ups and broken machines, and advise checking the small print before signing anything. Its day is Wednesday, mercredi in French, and its metal is quicksilver, the liquid metal that also bears its name.</source>
        <translation>Mercúrio é o menor planeta e o mais próximo do Sol, e nenhum planeta gira em torno do Sol mais depressa: seu ano dura apenas oitenta e oito dias. Ele leva o nome do mensageiro dos deuses romanos, e na astrologia rege a mente, a fala, a escrita, o aprendizado, o comércio e as viagens. Mercúrio rege dois signos, Gêmeos e Virgem. Em Gêmeos, essa energia é viva e sociável; em Virgem, torna-se cuidadosa, precisa e prática. Pessoas regidas por Mercúrio são hábeis com as mãos tanto quanto com as palavras e costumam ter sempre por perto um caderno, uma lista ou um plano. Cerca de três vezes por ano, Mercúrio parece andar para trás no céu; os astrólogos associam essas semanas de Mercúrio retrógrado a atrasos, confusões e aparelhos quebrados, e recomendam ler as letras miúdas antes de assinar qualquer coisa. Seu dia é a quarta-feira (em francês, mercredi, o dia de Mercúrio), e seu metal é o mercúrio, o metal líquido que também leva o seu nome.</translation>
    </message>
    <message>
        <source>Venus</source>
        <translation>Vênus</translation>
    </message>
    <message>
        <source>The Empress</source>
        <translation>A Imperatriz</translation>
    </message>
    <message>
        <source>Venus is the brightest planet in the night sky and is named after the Roman goddess of love and beauty. Because it shines just before sunrise or just after sunset, it has long been called the morning star and the evening star. In astrology it is the planet of love, harmony, pleasure, art and the things we value. It rules two signs, Taurus and Libra: in Taurus it delights in the senses, in food, touch and the living earth, and in Libra in partnership, manners and the art of living well together. Its day is Friday, vendredi in French, its metal is copper, and it is exalted in Pisces, the sign of the fishes.</source>
        <translation>Vênus é o planeta mais brilhante do céu noturno e leva o nome da deusa romana do amor e da beleza. Por brilhar pouco antes do nascer do sol ou logo depois do pôr do sol, há muito tempo é chamado de estrela da manhã, ou estrela-d&apos;alva, e de estrela da tarde. Na astrologia, é o planeta do amor, da harmonia, do prazer, da arte e das coisas que valorizamos. Rege dois signos, Touro e Libra: em Touro, encontra prazer nos sentidos, na comida, no toque e na terra viva; em Libra, na parceria, nas boas maneiras e na arte de conviver bem. Seu dia é a sexta-feira (em francês, vendredi, o dia de Vênus), seu metal é o cobre e sua exaltação se dá em Peixes.</translation>
    </message>
    <message>
        <source>The Moon</source>
        <translation>A Lua</translation>
    </message>
    <message>
        <source>The Moon is the Earth&apos;s only natural satellite and the closest of the heavenly bodies, and after the Sun it is the second great light of the sky. It has no light of its own but reflects that of the Sun, and its changing phases have always been linked with the tides, with fertility and with the rhythms of life. In astrology the Moon stands for the emotions, the instincts, memory, the home and the mother. It rules Cancer and is exalted in Taurus; its day is Monday, named after it, and its metal is silver. Those with a strong Moon need a settled base, familiar faces and regular habits, and they do their best work when they feel secure. Their lives tend to move in cycles, and many notice that their energy ebbs and flows with the lunar month. Its glyph is a crescent, the shape it shows after the new moon.<byte value="xd"/>
While the Sun shows who we want to be, the Moon shows what we need in order to feel safe and at peace. Its sign at birth reveals how a person reacts to the world, how they care for others and how they wish to be cared for in return. It crosses a sign in about sixty hours.</source>
        <translation>A Lua é o único satélite natural da Terra e o mais próximo dos corpos celestes e, depois do Sol, é o segundo grande luminar do céu. Ela não tem luz própria, mas reflete a do Sol, e suas fases sempre foram associadas às marés, à fertilidade e aos ritmos da vida. Na astrologia, a Lua representa as emoções, os instintos, a memória, o lar e a mãe. Ela rege Câncer e está exaltada em Touro; seu dia é a segunda-feira, que em muitas línguas leva o seu nome (em francês, lundi; em espanhol, lunes), e seu metal é a prata. Quem tem uma Lua forte precisa de uma base estável, de rostos conhecidos e de hábitos regulares, e rende mais quando se sente em segurança. A vida dessas pessoas tende a se mover em ciclos, e muitas percebem que sua energia cresce e míngua com o mês lunar. Seu glifo é um crescente, a forma que ela mostra depois da lua nova.<byte value="xd"/>
Enquanto o Sol mostra quem queremos ser, a Lua mostra do que precisamos para nos sentir seguros e em paz. Seu signo no nascimento revela como a pessoa reage ao mundo, como cuida dos outros e como deseja ser cuidada. Ela atravessa um signo em cerca de sessenta horas.</translation>
    </message>
    <message>
        <source>You may be pioneers in your fields, the first to try what others only talk about. Ruled by Mars and born at the start of the zodiac, you carry a natural drive to begin things, and you greet new challenges with courage and an open heart. You are energetic, enthusiastic and quick to act, and your confidence is infectious, so people gladly follow where you lead. You are honest and direct; what you think is what you say, and others always know where they stand with you. You love competition and rarely quit before the finish line. Your optimism helps you recover quickly from setbacks, and you seldom hold a grudge for long. Generous and warm, you will stand up for a friend or a cause you believe in without a second thought.</source>
        <translation>Você tem tudo para ser pioneiro na sua área, a pessoa que experimenta primeiro aquilo de que os outros só falam. Regido por Marte e nascido no começo do zodíaco, você traz um impulso natural para dar início às coisas e recebe novos desafios com coragem e coração aberto. Você é cheio de energia e entusiasmo, age depressa, e sua confiança é contagiante, de modo que as pessoas seguem de bom grado para onde você as conduz. Você é honesto e direto: o que pensa é o que diz, e os outros sempre sabem em que pé estão com você. Você adora competir e raramente desiste antes da linha de chegada. Seu otimismo ajuda você a se recuperar depressa dos reveses, e você raramente guarda rancor por muito tempo. Generoso e caloroso, você defende um amigo ou uma causa em que acredita sem pensar duas vezes.</translation>
    </message>
    <message>
        <source>You may be arrogant and domineering. Being so sure of your own way, you can brush aside the ideas of others and expect everyone to keep pace. Your patience is thin, and when things move too slowly you may lose interest or push ahead alone. You act first and think later, which leads to rash decisions and needless risks. Your temper flares quickly, and although it cools just as fast, words spoken in the heat of the moment can wound those around you. You may start many projects and leave others to finish them. Learning to listen, to wait and to share the credit would make you an even stronger leader.</source>
        <translation>Você pode ser arrogante e dominador. Por ter tanta certeza do próprio caminho, você pode deixar de lado as ideias dos outros e esperar que todos acompanhem o seu ritmo. Sua paciência é curta, e quando as coisas andam devagar demais você pode perder o interesse ou seguir em frente sozinho. Você age primeiro e pensa depois, o que leva a decisões precipitadas e a riscos desnecessários. Seu gênio explode com facilidade e, embora esfrie com a mesma rapidez, palavras ditas no calor do momento podem ferir quem está à sua volta. Você pode começar muitos projetos e deixar que os outros os terminem. Aprender a ouvir, a esperar e a dividir os méritos faria de você um líder ainda mais forte.</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Vermelho</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Terça-feira</translation>
    </message>
    <message>
        <source>Leo &amp;&amp; Sagittarius</source>
        <translation>Leão e Sagitário</translation>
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
        <translation>Você tem uma natureza paciente e perseverante. Quando estabelece uma meta, trabalha por ela com constância e raramente se deixa desanimar por atrasos ou obstáculos. Regido por Vênus, você tem um profundo amor pela beleza, pelo conforto e pelas coisas boas da vida: a boa comida, a música, a arte e os prazeres tranquilos da natureza. Seu signo rege a garganta, e muitos nascidos sob ele têm uma voz clara para falar e cantar. Você é confiável e prático, e amigos e colegas sabem que uma promessa sua será cumprida. No amor, você é leal e carinhoso, e oferece a quem ama um lar tranquilo e seguro. Você lida com o dinheiro com bom senso e constrói seu patrimônio devagar e com segurança. Seu jeito firme tem um efeito calmante sobre os outros, e numa crise você é a rocha em que todos se apoiam.</translation>
    </message>
    <message>
        <source>You are very stubborn and inflexible. Once your mind is made up, no argument will move you, even when a change of course would serve you well. You dislike change and may cling to old habits long after they have stopped helping you. Your great love of comfort can slide into laziness or overindulgence, and your wish for security can make you possessive, both of your belongings and of the people you love.</source>
        <translation>Você é muito teimoso e inflexível. Depois que toma uma decisão, nenhum argumento o faz mudar de ideia, mesmo quando uma mudança de rumo lhe faria bem. Você não gosta de mudanças e pode se apegar a velhos hábitos muito depois de eles deixarem de ser úteis. Seu grande amor pelo conforto pode virar preguiça ou excesso, e seu desejo de segurança pode torná-lo possessivo, tanto com seus bens quanto com as pessoas que ama.</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Sexta-feira</translation>
    </message>
    <message>
        <source>Capricorn &amp;&amp; Virgo</source>
        <translation>Capricórnio e Virgem</translation>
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
        <translation>Fixa</translation>
    </message>
    <message>
        <source>You are very adjusting in nature and settle easily into new places, jobs and circles of friends. Ruled by Mercury, you have a quick, lively mind and a hunger for information, and you are curious about almost everything. You are a gifted talker and a witty companion, able to chat with anyone from a child to a professor. You learn fast, think on your feet and can juggle several tasks at once without losing your good humor. Your versatility makes you feel at home in writing, teaching, trade and the media, and in any varied work. You are youthful in spirit at every age, and your playful charm wins you many friends. You see both sides of a question, which makes you open-minded and fair, and you love to share ideas and bring people together.</source>
        <translation>Você tem grande capacidade de adaptação e se ajusta com facilidade a novos lugares, empregos e círculos de amizade. Regido por Mercúrio, você tem uma mente rápida e viva e uma fome de informação, e sente curiosidade por quase tudo. Você é um ótimo conversador e uma companhia espirituosa, capaz de bater papo com qualquer pessoa, de uma criança a um professor. Você aprende depressa, raciocina rápido e consegue dar conta de várias tarefas ao mesmo tempo sem perder o bom humor. Sua versatilidade faz você se sentir em casa na escrita, no ensino, no comércio e na mídia, e em qualquer trabalho variado. Você tem espírito jovem em qualquer idade, e seu charme brincalhão lhe rende muitos amigos. Você enxerga os dois lados de uma questão, o que lhe dá uma mente aberta e um senso de justiça, e adora trocar ideias e aproximar as pessoas.</translation>
    </message>
    <message>
        <source>You are inconsistent in your performance. You can throw yourself into a task with great energy one day and lose all interest in it the next, leaving many things half-finished. Your restless mind is easily bored, and you may flit from one plan, hobby or person to another. You can be nervous and high-strung, and your moods can change as quickly as the weather. At times you may be superficial, knowing a little about many things but not much about any one of them, and your quick tongue can slip into gossip or small untruths.</source>
        <translation>Seu desempenho é inconstante. Num dia você se joga numa tarefa com grande energia e, no outro, perde todo o interesse por ela, deixando muita coisa pela metade. Sua mente inquieta se entedia com facilidade, e você pode pular de um plano, de um passatempo ou de uma pessoa para outra. Você pode ser nervoso e agitado, e seu humor pode mudar tão depressa quanto o tempo. Às vezes você pode ser superficial, sabendo um pouco de muitas coisas, mas não muito de nenhuma, e sua língua ágil pode escorregar para a fofoca ou para pequenas mentiras.</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Amarelo</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Quarta-feira</translation>
    </message>
    <message>
        <source>Aquarius &amp;&amp; Libra</source>
        <translation>Aquário e Libra</translation>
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
        <translation>Mutável</translation>
    </message>
    <message>
        <source>You are very sensitive in nature and feel the moods of those around you as if they were your own. Ruled by the Moon, you have a deep emotional life and a strong intuition that rarely lets you down. Home and family mean everything to you, and you work tirelessly to make your home a warm and safe refuge. You are caring, protective and nurturing, and friends in trouble know they can always turn to you for comfort and wise advice. Your memory is excellent, and you treasure the past, old friends, family stories and keepsakes. You are loyal and devoted in love, and once you give your heart you give it completely. Like the crab of your sign, you have real tenacity; once you take hold of what counts, you never let it go. You are also shrewd with money and careful to save up for the future. Your imagination is rich, and your kindness makes people feel understood.</source>
        <translation>Você tem uma natureza muito sensível e sente o humor das pessoas à sua volta como se fosse o seu. Regido pela Lua, você tem uma vida emocional profunda e uma intuição forte que raramente falha. Lar e família significam tudo para você, e você se dedica sem descanso a fazer da sua casa um refúgio acolhedor e seguro. Você é atencioso, protetor e cuidadoso, e os amigos em apuros sabem que sempre podem recorrer a você em busca de consolo e bons conselhos. Sua memória é excelente, e você guarda com carinho o passado, os velhos amigos, as histórias de família e as lembranças. No amor, você é leal e dedicado, e quando entrega o coração, entrega-o por inteiro. Como o caranguejo do seu signo, você tem uma tenacidade verdadeira: quando agarra aquilo que importa, não solta mais. Você também tem tino para o dinheiro e o cuidado de poupar para o futuro. Sua imaginação é rica, e sua bondade faz as pessoas se sentirem compreendidas.</translation>
    </message>
    <message>
        <source>You are very moody, and your feelings rise and fall like the tides of the Moon that rules you. A small slight can hurt you deeply, and when you are hurt you tend to withdraw into your shell instead of saying what is wrong. You may be overly cautious and suspicious of new people, and you can hold on to old wounds for years. Your protective love can turn clingy or possessive, and you may smother those you care for. You sometimes use self-pity or sulking to get your way, and your constant worry about the future can keep you from taking chances that would help you grow.</source>
        <translation>Seu humor é muito instável, e seus sentimentos sobem e descem como as marés da Lua que rege você. Uma pequena desfeita pode magoá-lo profundamente e, quando se magoa, você tende a se recolher na sua concha em vez de dizer o que está errado. Você pode ser cauteloso demais e desconfiado com pessoas novas, e pode guardar velhas feridas durante anos. Seu amor protetor pode se tornar grudento ou possessivo, e você pode sufocar quem ama. Às vezes você recorre à autopiedade ou fica emburrado para conseguir o que quer, e sua preocupação constante com o futuro pode impedi-lo de correr riscos que o ajudariam a crescer.</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Prata</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Segunda-feira</translation>
    </message>
    <message>
        <source>Pisces &amp;&amp; Scorpio</source>
        <translation>Peixes e Escorpião</translation>
    </message>
    <message>
        <source>Nelson Mandela, Nikola Tesla, Frida Kahlo, Helen Keller, George Orwell</source>
        <translation>Nelson Mandela, Nikola Tesla, Frida Kahlo, Helen Keller, George Orwell</translation>
    </message>
    <message>
        <source>Pearl</source>
        <translation>Pérola</translation>
    </message>
    <message>
        <source>You are leaders and have a magnetic personality. Ruled by the Sun, you shine wherever you go, and people are drawn to your warmth, confidence and sense of fun. You are generous to a fault and love to give gifts, share your success and make others feel special. You have a flair for drama and a great creative gift, whether on the stage, in the arts or in the way you run a business. You are proud, dignified and honorable, and you hold yourself to high standards. Your courage is real; you face every difficulty head-on and shield the weak. You are loyal and big-hearted in love and friendship, and you expect the same loyalty in return. Your optimism and enthusiasm lift the spirits of everyone around you, and you have a rare ability to organize people and inspire them to do their best. You enjoy life to the fullest, love luxury and celebration, and know how to make any occasion memorable. When you believe in someone, you give them your full support and help them to believe in themselves too.</source>
        <translation>Você nasceu para liderar e tem uma personalidade magnética. Regido pelo Sol, você brilha aonde quer que vá, e as pessoas se sentem atraídas pelo seu calor, pela sua confiança e pelo seu bom humor. Você é generoso até demais e adora dar presentes, dividir o seu sucesso e fazer os outros se sentirem especiais. Você tem talento para o drama e um grande dom criativo, seja no palco, nas artes ou na maneira de conduzir um negócio. Você é orgulhoso, digno e honrado, e exige muito de si mesmo. Sua coragem é verdadeira: você enfrenta cada dificuldade de frente e protege os mais fracos. No amor e na amizade, você é leal e tem um coração enorme, e espera a mesma lealdade em troca. Seu otimismo e seu entusiasmo levantam o ânimo de todos à sua volta, e você tem uma rara capacidade de organizar as pessoas e inspirá-las a dar o melhor de si. Você aproveita a vida ao máximo, adora luxo e festa e sabe tornar qualquer ocasião inesquecível. Quando acredita em alguém, você dá todo o seu apoio e ajuda essa pessoa a acreditar em si mesma também.</translation>
    </message>
    <message>
        <source>You have a violent temper. When your pride is hurt or your authority questioned, you can roar like the lion that stands for your sign. You love praise and attention, and without them you may sulk or feel unappreciated. You can be vain and boastful, and your need to be at the center of things may leave too little room for others. You are sometimes bossy and overbearing and find it hard to admit you are wrong. Your love of luxury can lead you to spend far more than you earn, and your taste for show can make you pompous or snobbish. Flattery works far too well on you, and you may trust people who praise you over those who tell you the truth.</source>
        <translation>Você tem um gênio explosivo. Quando seu orgulho é ferido ou sua autoridade é questionada, você pode rugir como o leão que simboliza o seu signo. Você adora elogios e atenção e, sem eles, pode ficar emburrado ou se sentir desvalorizado. Você pode ser vaidoso e fanfarrão, e sua necessidade de estar no centro das atenções pode deixar pouco espaço para os outros. Às vezes você é mandão e autoritário, e tem dificuldade em admitir que está errado. Seu amor pelo luxo pode levá-lo a gastar muito mais do que ganha, e seu gosto pela ostentação pode torná-lo pomposo ou esnobe. A bajulação funciona bem demais com você, e você pode confiar mais em quem o elogia do que em quem lhe diz a verdade.</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Dourado</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Domingo</translation>
    </message>
    <message>
        <source>Aries &amp;&amp; Sagittarius</source>
        <translation>Áries e Sagitário</translation>
    </message>
    <message>
        <source>Napoleon Bonaparte, Barack Obama, Neil Armstrong, Coco Chanel, Carl Jung, Roger Federer</source>
        <translation>Napoleão Bonaparte, Barack Obama, Neil Armstrong, Coco Chanel, Carl Jung, Roger Federer</translation>
    </message>
    <message>
        <source>Ruby</source>
        <translation>Rubi</translation>
    </message>
    <message>
        <source>You are very modest by nature. You do not seek the limelight, yet your careful, steady work earns you quiet respect. Ruled by Mercury, you have a sharp, analytical mind and a keen eye for detail, and little escapes your notice. You are practical, hardworking and reliable, and you take pride in doing each job properly. You love to be useful and are happiest when helping others, often behind the scenes. You are tidy, well-organized and health-conscious, and your honest advice is always sensible and well-meant.</source>
        <translation>Você é muito modesto por natureza. Não busca os holofotes, mas seu trabalho cuidadoso e constante lhe rende um respeito silencioso. Regido por Mercúrio, você tem uma mente afiada e analítica e um olhar atento aos detalhes, e pouca coisa escapa à sua observação. Você é prático, trabalhador e confiável, e se orgulha de fazer cada trabalho direito. Você adora ser útil e fica mais feliz quando ajuda os outros, muitas vezes nos bastidores. Você gosta de tudo arrumado e bem organizado, cuida da saúde, e seus conselhos sinceros são sempre sensatos e bem-intencionados.</translation>
    </message>
    <message>
        <source>Your need for neatness and order can turn into fussiness, and you may be hard to live or work with. You are highly critical, of others and above all of yourself, and you spot flaws in anything. You worry a good deal, especially about your health, and you may struggle to relax. Your perfectionism can make you slow to finish tasks.</source>
        <translation>Sua necessidade de capricho e ordem pode virar mania, e talvez seja difícil morar ou trabalhar com você. Você é extremamente crítico, com os outros e sobretudo consigo mesmo, e encontra defeitos em tudo. Você se preocupa bastante, principalmente com a saúde, e pode ter dificuldade em relaxar. Seu perfeccionismo pode fazer você demorar a terminar as tarefas.</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Capricorn &amp;&amp; Taurus</source>
        <translation>Capricórnio e Touro</translation>
    </message>
    <message>
        <source>Mother Teresa, Michael Jackson, Agatha Christie, Ingrid Bergman, Leo Tolstoy</source>
        <translation>Madre Teresa, Michael Jackson, Agatha Christie, Ingrid Bergman, Liev Tolstói</translation>
    </message>
    <message>
        <source>Sapphire</source>
        <translation>Safira</translation>
    </message>
    <message>
        <source>You are highly diplomatic individuals. You have a gift for seeing every side of an argument, and you can calm a quarrel with a few well-chosen words. Ruled by Venus, you love harmony, beauty and elegance, and you have highly refined taste in art, music and dress. You are charming, gracious and easy to get along with, and you make friends wherever you go. A strong sense of justice guides you, and you cannot bear to see anyone treated unfairly. You are at your best in partnership, and you give much thought and care to your relationships. You are romantic and affectionate, and you know how to make the people you love feel cherished. Your sociable nature and good manners make you a welcome guest and a fine host.</source>
        <translation>Você tem um talento especial para a diplomacia. Tem o dom de enxergar todos os lados de uma discussão e consegue acalmar uma briga com poucas palavras bem escolhidas. Regido por Vênus, você ama a harmonia, a beleza e a elegância, e tem um gosto muito refinado para arte, música e roupas. Você é encantador, gentil e de fácil convivência, e faz amigos aonde quer que vá. Um forte senso de justiça guia você, e você não suporta ver alguém ser tratado injustamente. Você dá o melhor de si nas parcerias e dedica muita atenção e cuidado aos seus relacionamentos. Você é romântico e afetuoso, e sabe fazer as pessoas que ama se sentirem queridas. Sua natureza sociável e suas boas maneiras fazem de você um convidado bem-vindo e um ótimo anfitrião.</translation>
    </message>
    <message>
        <source>You cannot take make decisions easily, because you weigh every option so carefully that the moment to act may pass you by. You dislike conflict so much that you may agree to things you do not really want, just to keep the peace. You can be easily swayed by others and may depend far too much on their approval. At times you can be vain, lazy or too fond of pleasure.</source>
        <translation>Você tem dificuldade para tomar decisões, porque pesa cada opção com tanto cuidado que o momento de agir pode passar. Você detesta tanto os conflitos que pode concordar com coisas que na verdade não quer, só para manter a paz. Os outros podem influenciá-lo com facilidade, e você pode depender demais da aprovação deles. Às vezes você pode ser vaidoso, preguiçoso ou apegado demais aos prazeres.</translation>
    </message>
    <message>
        <source>Aquarius and Gemini</source>
        <translation>Aquário e Gêmeos</translation>
    </message>
    <message>
        <source>Mahatma Gandhi, Oscar Wilde, John Lennon, Eleanor Roosevelt, Serena Williams</source>
        <translation>Mahatma Gandhi, Oscar Wilde, John Lennon, Eleanor Roosevelt, Serena Williams</translation>
    </message>
    <message>
        <source>Opal</source>
        <translation>Opala</translation>
    </message>
    <message>
        <source>You are intense and strong willed people who do nothing by halves. Once you commit to a goal, a person or a cause, you pursue it with remarkable determination and staying power. You have a penetrating mind and a sharp intuition, and you can see through pretense and uncover hidden truths. You are resourceful and brave, and you have a rare capacity to rebuild your life after a loss. You are deeply loyal, and those you love can count on your fierce protection. Your emotions run deep, and your passion brings depth to your friendships and your romance. You keep secrets well and make a trusted confidant. Your magnetic presence and quiet power draw people to you, and you are at your best in a crisis.</source>
        <translation>Você é uma pessoa intensa e de vontade forte, que não faz nada pela metade. Depois de se comprometer com uma meta, uma pessoa ou uma causa, você vai até o fim com uma determinação e um fôlego notáveis. Você tem uma mente penetrante e uma intuição aguçada, e consegue enxergar por trás das aparências e revelar verdades escondidas. Você é cheio de recursos e de coragem, e tem uma rara capacidade de reconstruir a vida depois de uma perda. Você é profundamente leal, e quem você ama pode contar com a sua proteção feroz. Suas emoções são profundas, e sua paixão dá força às suas amizades e aos seus amores. Você guarda segredos muito bem e é um confidente digno de confiança. Sua presença magnética e seu poder silencioso atraem as pessoas, e você dá o melhor de si nas crises.</translation>
    </message>
    <message>
        <source>Your bluntness may hurt a lot of people. You say exactly what you think, and you can be cutting when annoyed. You are secretive and find it hard to trust, so you may keep even close friends at arm&apos;s length. Jealousy and possessiveness can creep into your relationships, and you may demand a loyalty you do not always show. When wronged, you find it very hard to forgive, and you may brood over a hurt or seek revenge. Your need for control can make you manipulative, and your moods can be dark and intense.</source>
        <translation>Sua franqueza pode magoar muita gente. Você diz exatamente o que pensa e pode ser cortante quando está irritado. Você é fechado e tem dificuldade em confiar, por isso pode manter até os amigos próximos a certa distância. Ciúme e possessividade podem se infiltrar nos seus relacionamentos, e você pode exigir uma lealdade que nem sempre demonstra. Quando é injustiçado, você tem muita dificuldade em perdoar e pode ficar remoendo uma mágoa ou buscar vingança. Sua necessidade de controle pode torná-lo manipulador, e seus humores podem ser sombrios e intensos.</translation>
    </message>
    <message>
        <source>Burgundy and Black</source>
        <translation>Bordô e preto</translation>
    </message>
    <message>
        <source>Cancer &amp;&amp; Pisces</source>
        <translation>Câncer e Peixes</translation>
    </message>
    <message>
        <source>Marie Curie, Pablo Picasso, Bill Gates, Claude Monet, Robert Louis Stevenson</source>
        <translation>Marie Curie, Pablo Picasso, Bill Gates, Claude Monet, Robert Louis Stevenson</translation>
    </message>
    <message>
        <source>Topaz</source>
        <translation>Topázio</translation>
    </message>
    <message>
        <source>You are a happy go lucky lot, cheerful and optimistic, and you seem to find good fortune wherever you go. Ruled by generous Jupiter, you have a big heart and a giving spirit. You love freedom, travel and adventure, and you are always eager to see new places, meet new people and try new things. Your mind is broad and curious, and you are drawn to philosophy, religion, higher learning and the big questions of life. You are honest and straightforward, and you value truth above comfort. Your sense of humor is lively, and your enthusiasm is catching, so you are good company at any gathering. You are open-minded and tolerant of other cultures and beliefs. You are a natural teacher, and you enjoy passing on what you have picked up on your travels. Even when things go wrong, your faith that tomorrow will be better helps you to bounce back quickly and go on with a smile.</source>
        <translation>Você é do tipo despreocupado, alegre e otimista, e parece encontrar sorte aonde quer que vá. Regido pelo generoso Júpiter, você tem um coração grande e gosta de dar. Você ama a liberdade, as viagens e a aventura, e está sempre ansioso para conhecer novos lugares e novas pessoas e experimentar coisas novas. Sua mente é ampla e curiosa, e você se interessa por filosofia, religião, estudos superiores e pelas grandes questões da vida. Você é honesto e direto, e valoriza a verdade acima do conforto. Seu senso de humor é vivo e seu entusiasmo é contagiante, por isso você é uma ótima companhia em qualquer encontro. Você tem a mente aberta e é tolerante com outras culturas e crenças. Você é um professor nato e gosta de passar adiante o que aprendeu nas suas viagens. Mesmo quando as coisas dão errado, sua fé de que amanhã será melhor ajuda você a se recuperar depressa e a seguir em frente com um sorriso.</translation>
    </message>
    <message>
        <source>You may be too outspoken, saying exactly what you think without pausing to consider how your words might land. Your restlessness makes it hard for you to settle down or to commit, and you may dislike routine and responsibility. You can be careless with money and details, and you too often promise more than you can deliver. At times you may seem preachy, tactless or impatient.</source>
        <translation>Você pode ser franco demais e dizer exatamente o que pensa sem parar para considerar como suas palavras serão recebidas. Sua inquietação torna difícil sossegar ou assumir compromissos, e você pode detestar rotina e responsabilidades. Você pode ser descuidado com dinheiro e com detalhes, e muitas vezes promete mais do que pode cumprir. Às vezes você pode parecer dono da verdade, sem tato ou impaciente.</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Roxo</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Quinta-feira</translation>
    </message>
    <message>
        <source>Aries &amp;&amp; Leo</source>
        <translation>Áries e Leão</translation>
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
        <translation>Você tem uma mentalidade tradicional. Respeita a experiência, a ordem e as lições do passado, e constrói sua vida sobre bases sólidas. Regido por Saturno, você é sério, disciplinado e ambicioso, e avança rumo às suas metas um passo paciente de cada vez. Você é prático e responsável, e muitas vezes é quem assume o comando quando os outros perdem a cabeça. Você tem grande resistência e autocontrole, e o trabalho duro não o assusta. Você é cuidadoso com dinheiro e planeja com sabedoria os anos que estão por vir. Seu humor seco e discreto surpreende quem o acha sisudo. Você é leal, confiável e fiel à sua palavra, e tudo o que constrói, no trabalho ou em casa, é feito para durar muitas gerações.</translation>
    </message>
    <message>
        <source>You are very rigid in nature and slow to accept new ideas or methods that have not been tested. You can be pessimistic, expecting the worst and finding it hard to enjoy success once it arrives. Your ambition may become so strong that work crowds out friendship, love and rest. You can be cold, reserved and hard to get close to, and you may hide your feelings behind a stern face. At times you are too concerned with status and appearances, and you may judge others by their position rather than their nature. You can also be stingy and unforgiving.</source>
        <translation>Você é muito rígido por natureza e demora a aceitar ideias ou métodos novos que ainda não foram testados. Pode ser pessimista, esperar o pior e ter dificuldade em aproveitar o sucesso quando ele chega. Sua ambição pode ficar tão forte que o trabalho toma o lugar da amizade, do amor e do descanso. Você pode ser frio, reservado e difícil de conhecer de perto, e pode esconder seus sentimentos atrás de uma expressão severa. Às vezes você se preocupa demais com status e aparências e pode julgar os outros pela posição que ocupam, e não pelo que são. Você também pode ser sovina e rancoroso.</translation>
    </message>
    <message>
        <source>Brown</source>
        <translation>Marrom</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Sábado</translation>
    </message>
    <message>
        <source>Taurus &amp;&amp; Virgo</source>
        <translation>Touro e Virgem</translation>
    </message>
    <message>
        <source>Isaac Newton, Martin Luther King Jr., Elvis Presley, Muhammad Ali, Louis Pasteur, Stephen Hawking, David Bowie</source>
        <translation>Isaac Newton, Martin Luther King Jr., Elvis Presley, Muhammad Ali, Louis Pasteur, Stephen Hawking, David Bowie</translation>
    </message>
    <message>
        <source>Garnet</source>
        <translation>Granada</translation>
    </message>
    <message>
        <source>You are magnetic in nature, and your originality and warmth attract people from every walk of life. You are independent and inventive, and you think for yourself instead of following the crowd. Ruled by Saturn, you combine bold, forward-looking ideas with the patience to work them out. You are humanitarian at heart and care deeply about fairness, freedom and the good of society. You are friendly, open-minded and tolerant, and you accept people exactly as they are. Your mind is logical and progressive, and you are often ahead of your time in science, technology, the arts or social causes. You are loyal to your ideals and to your friends, and you value honesty. Your unusual point of view helps others to see old problems in a completely new light.</source>
        <translation>Você tem uma natureza magnética, e sua originalidade e seu calor humano atraem pessoas de todos os meios. Você é independente e inventivo, e pensa com a própria cabeça em vez de seguir a multidão. Regido por Saturno, você une ideias ousadas e voltadas para o futuro à paciência de colocá-las em prática. Você tem alma humanitária e se importa profundamente com a justiça, a liberdade e o bem da sociedade. Você é amigável, aberto e tolerante, e aceita as pessoas exatamente como elas são. Sua mente é lógica e progressista, e muitas vezes você está à frente do seu tempo na ciência, na tecnologia, nas artes ou nas causas sociais. Você é fiel aos seus ideais e aos seus amigos, e valoriza a honestidade. Seu ponto de vista incomum ajuda os outros a enxergar velhos problemas sob uma luz completamente nova.</translation>
    </message>
    <message>
        <source>You do not make friends very easily, at least not truly close ones. Though you get along well with many people, you keep most of them at a polite distance and rarely let anyone see your deepest feelings. You can seem cool, detached and aloof, more interested in humanity as a whole than in the person in front of you. You are fiercely independent and may resist advice, rules and authority simply on principle. Your opinions can become fixed, and you may be stubborn and contrary when challenged. At times you are unpredictable and eccentric to the point of being hard to follow. You may also love an idea more than the practical work of making it happen.</source>
        <translation>Você não faz amigos com muita facilidade, pelo menos não amigos realmente próximos. Embora se dê bem com muita gente, você mantém a maioria a uma distância educada e raramente deixa alguém ver seus sentimentos mais profundos. Você pode parecer frio, distante e indiferente, mais interessado na humanidade como um todo do que na pessoa à sua frente. Você é ferozmente independente e pode resistir a conselhos, regras e autoridades só por princípio. Suas opiniões podem se cristalizar, e você pode ser teimoso e do contra quando é contestado. Às vezes você é imprevisível e excêntrico a ponto de ser difícil acompanhá-lo. Você também pode amar mais uma ideia do que o trabalho prático de torná-la realidade.</translation>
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
        <translation>Ametista</translation>
    </message>
    <message>
        <source>You are very adjusting, friendly and good- natured people. You flow easily around obstacles, like the water that is your element, and you fit in with any group. You are deeply compassionate and feel the pain of others as if it were your own, so you are always ready to help anyone in need. Ruled by Jupiter, you are generous and kind, giving without expecting anything in return. You have a rich imagination and a strong artistic gift, and music, poetry and dance come naturally to you. You are quick to forgive, and you can see the good in those others have given up on. You are gentle, romantic and selfless in love, and your spiritual outlook brings comfort to those around you.</source>
        <translation>Você é uma pessoa muito adaptável, simpática e de bom coração. Você contorna os obstáculos com facilidade, como a água que é o seu elemento, e se encaixa em qualquer grupo. Você tem uma compaixão profunda e sente a dor dos outros como se fosse sua, por isso está sempre pronto para ajudar quem precisa. Regido por Júpiter, você é generoso e bondoso, e dá sem esperar nada em troca. Você tem uma imaginação rica e um forte dom artístico, e a música, a poesia e a dança são naturais para você. Você perdoa depressa e consegue ver o lado bom das pessoas de quem os outros já desistiram. No amor, você é gentil, romântico e altruísta, e sua visão espiritual traz conforto a quem está à sua volta.</translation>
    </message>
    <message>
        <source>You want people to sympathize with your troubles, and you may slip into the role of the victim whenever life gets hard. You are easily hurt and easily led, and your trusting nature can be used by others. You tend to escape from harsh reality into daydreams, and you may put off difficult decisions. You can be vague, disorganized and impractical, and your moods may swing between hope and gloom without any warning.</source>
        <translation>Você quer que as pessoas se compadeçam dos seus problemas e pode cair no papel de vítima sempre que a vida fica difícil. Você se magoa à toa e se deixa levar pelos outros, e há quem se aproveite da sua natureza confiante. Você tende a fugir da dura realidade para os devaneios e pode adiar decisões difíceis. Você pode ser vago, desorganizado e pouco prático, e seu humor pode oscilar entre a esperança e o desânimo sem nenhum aviso.</translation>
    </message>
    <message>
        <source>Sea green</source>
        <translation>Verde-mar</translation>
    </message>
    <message>
        <source>Albert Einstein, Michelangelo, Alexander Graham Bell, Ruth Bader Ginsburg, Elizabeth Taylor</source>
        <translation>Albert Einstein, Michelangelo, Alexander Graham Bell, Ruth Bader Ginsburg, Elizabeth Taylor</translation>
    </message>
    <message>
        <source>Aquamarine</source>
        <translation>Água-marinha</translation>
    </message>
    <message>
        <source>Justice upright is tied to the Hebrew letter Lamed (Ox Goad), the staff that keeps the ox on its straight furrow, and it holds up the scales of balance in your life. Like the figure on the card, with scales in one hand and a sword in the other, you join clear judgment to a resolute will. You weigh every decision with care, looking at the facts before you act. This card reminds you that cause and effect rule all things, and that what you give out will sooner or later return to you. Your aspirations are best reached through honesty and integrity. You value truth and the law, and you expect others to keep their word as you keep yours. Contracts, lawsuits and fair settlements are favored under this card.</source>
        <translation>A Justiça na posição normal está ligada à letra hebraica Lamed (Aguilhada), a vara que mantém o boi no sulco reto, e ergue a balança do equilíbrio na sua vida. Como a figura da carta, com a balança numa das mãos e a espada na outra, você une o julgamento claro a uma vontade decidida. Você pesa cada decisão com cuidado e examina os fatos antes de agir. Esta carta lembra que a lei de causa e efeito rege todas as coisas e que aquilo que você oferece ao mundo, cedo ou tarde, volta para você. Suas aspirações se realizam melhor com honestidade e integridade. Você valoriza a verdade e a lei, e espera que os outros cumpram a palavra como você cumpre a sua. Contratos, processos judiciais e acordos justos são favorecidos por esta carta.</translation>
    </message>
    <message>
        <source>Temperance upright rests on the Hebrew letter Samekh (Prop hand), the support that holds things steady, and it shows an angel pouring water between two cups. You seek balance in all things and know how to blend opposing forces into something whole. Flexibility and patience are your strengths, and you rarely swing to extremes. This card warns you to guard against addiction and excess, for moderation is the key to your well-being. You value equality and fairness in your dealings with others. Conservation of your energy and resources helps you thrive in the long run. The path winds from the pool toward a crown of light, and so the middle way leads somewhere worth reaching.</source>
        <translation>A Temperança na posição normal repousa sobre a letra hebraica Samekh (Esteio), o apoio que mantém as coisas firmes, e mostra um anjo vertendo água de uma taça para outra. Você busca o equilíbrio em tudo e sabe combinar forças opostas num todo harmonioso. Flexibilidade e paciência são os seus pontos fortes, e raramente você passa de um extremo ao outro. Esta carta alerta você para se proteger do vício e do excesso, pois a moderação é a chave do seu bem-estar. Você valoriza a igualdade e a justiça no trato com os outros. Poupar sua energia e seus recursos ajuda você a prosperar a longo prazo. A trilha serpenteia do lago até uma coroa de luz: assim também o caminho do meio leva a um lugar que vale a pena alcançar.</translation>
    </message>
    <message>
        <source>The Queen of Swords upright sits high among the clouds with her sword held straight, and she reflects a mature and experienced person with a sharp and perceptive mind. You are bold and witty, and you see through pretense easily. Your intellect is your greatest strength, and you use it to cut through confusion and find the truth. You have known sorrow, and it has made you wise, not bitter. Yet you must beware of intellectual manipulations, both your own and those of others, and of the mental chaos that comes from thinking too much. Her raised hand welcomes everyone who speaks plainly to her.</source>
        <translation>A Rainha de Espadas na posição normal está sentada no alto, entre as nuvens, com a espada erguida bem reta, e reflete uma pessoa madura e experiente, de mente afiada e perspicaz. Você tem ousadia e senso de humor, e enxerga com facilidade por trás das aparências. Seu intelecto é a sua maior força, e você o usa para cortar a confusão e encontrar a verdade. Você já conheceu a tristeza, e ela lhe trouxe sabedoria, não amargura. Mas você precisa tomar cuidado com as manipulações intelectuais, suas e dos outros, e com o caos mental que vem de pensar demais. A mão erguida dela acolhe todos os que lhe falam com franqueza.</translation>
    </message>
    <message>
        <source>The Knight of Wands upright sits boldly on a rearing horse, and he stands for the passionate and adventurous spirit in you, always eager for the next challenge. Your energy seems endless, and you rush toward new horizons with great enthusiasm. You may be impulsive, restless or hot-tempered, and you find it hard to wait. Yet your flexible intuition helps you adapt quickly when plans change. You inspire others with your courage and your love of action. When you learn to channel your fire wisely, you can achieve remarkable things in a short time.</source>
        <translation>O Cavaleiro de Paus na posição normal está sentado, ousado, no lombo de um cavalo empinado e representa o espírito apaixonado e aventureiro que existe em você, sempre ansioso pelo próximo desafio. Sua energia parece não ter fim, e você se lança rumo a novos horizontes com grande entusiasmo. Impulsividade, inquietação e pavio curto podem aparecer, e esperar não é o seu forte. Mas sua intuição flexível ajuda você a se adaptar depressa quando os planos mudam. Você inspira os outros com sua coragem e seu amor pela ação. Quando aprender a canalizar o seu fogo com sabedoria, você poderá realizar coisas notáveis em pouco tempo.</translation>
    </message>
    <message>
        <source>The Queen of Pentacles upright sits in a flowering garden with a gold coin in her lap, and she speaks of a mature, practical and good-hearted nature like yours. You value material security, and you work hard to build a safe and welcoming home. You are resourceful and can make much from little. Others see you as reliable and trustworthy, someone to count on in times of need. You balance work and family with grace, and you enjoy the simple pleasures of nature and good food shared with friends. Your care is practical, seldom sentimental. Nurture yourself as well as others, and your life becomes abundant.</source>
        <translation>A Rainha de Ouros na posição normal está sentada num jardim florido, com uma moeda de ouro no colo, e fala de uma natureza madura, prática e de bom coração como a sua. Você valoriza a segurança material e trabalha duro para construir um lar seguro e acolhedor. Você tem jogo de cintura e consegue fazer muito com pouco. Os outros veem em você alguém confiável, com quem se pode contar nos momentos de necessidade. Você equilibra trabalho e família com elegância e aprecia os prazeres simples da natureza e de uma boa comida compartilhada com os amigos. Seu cuidado é prático, raramente sentimental. Cuide de si tanto quanto dos outros, e sua vida se tornará abundante.</translation>
    </message>
    <message>
        <source>Saturn is the sixth planet from the Sun and the most distant of the classical planets that the ancients knew of, and so in traditional astrology it marks the outer boundary of the known world. It takes about twenty-nine and a half years to travel once through the zodiac, and its slow, steady course has made it the planet of time, duty, discipline and limits. Saturn rules Capricorn and, in traditional astrology, Aquarius as well. People ruled by Saturn take the long view: they accept that good things take time, and they do not expect anything to be given to them for free. They often mature early and grow more relaxed with age, and the success they reach late in life is solid and lasting. When Saturn returns to the place it held at birth, around the ages of twenty-nine and fifty-eight, life often calls for a reckoning and a new level of maturity. Saturn teaches through hardship and delay, but it rewards those who persevere.</source>
        <translation>Saturno é o sexto planeta a partir do Sol e o mais distante dos planetas clássicos que os antigos conheciam; por isso, na astrologia tradicional, ele marca a fronteira do mundo conhecido. Ele leva cerca de vinte e nove anos e meio para percorrer o zodíaco inteiro, e seu curso lento e constante fez dele o planeta do tempo, do dever, da disciplina e dos limites. Saturno rege Capricórnio e, na astrologia tradicional, também Aquário. Quem é regido por Saturno enxerga longe: aceita que as coisas boas levam tempo e não espera receber nada de graça. Essas pessoas muitas vezes amadurecem cedo e ficam mais leves com a idade, e o sucesso que alcançam mais tarde na vida é sólido e duradouro. Quando Saturno volta ao ponto que ocupava no nascimento, no famoso retorno de Saturno, por volta dos vinte e nove e dos cinquenta e oito anos, a vida costuma pedir um acerto de contas e um novo grau de maturidade. Saturno ensina pelas dificuldades e pelos atrasos, mas recompensa quem persevera.</translation>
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
        <translation>1º de %1 de %3</translation>
    </message>
    <message>
        <source>January</source>
        <extracomment>A month&apos;s name as it stands in a date of birth, after the day (in the genitive where your language declines it there).</extracomment>
        <translation>janeiro</translation>
    </message>
    <message>
        <source>February</source>
        <translation>fevereiro</translation>
    </message>
    <message>
        <source>March</source>
        <translation>março</translation>
    </message>
    <message>
        <source>April</source>
        <translation>abril</translation>
    </message>
    <message>
        <source>May</source>
        <translation>maio</translation>
    </message>
    <message>
        <source>June</source>
        <translation>junho</translation>
    </message>
    <message>
        <source>July</source>
        <translation>julho</translation>
    </message>
    <message>
        <source>August</source>
        <translation>agosto</translation>
    </message>
    <message>
        <source>September</source>
        <translation>setembro</translation>
    </message>
    <message>
        <source>October</source>
        <translation>outubro</translation>
    </message>
    <message>
        <source>November</source>
        <translation>novembro</translation>
    </message>
    <message>
        <source>December</source>
        <translation>dezembro</translation>
    </message>
</context>
</TS>
