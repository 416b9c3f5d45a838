<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>BrowseForFile</name>
    <message>
        <source>ogg sound files</source>
        <translation>Ogg-geluidsbestanden</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Alle bestanden</translation>
    </message>
    <message>
        <source>Sound files (Ogg, WAV, MP3, FLAC, Opus, AIFF, AU, CAF, Wave64, RF64)</source>
        <extracomment>The formats are named as they are known; the patterns follow</extracomment>
        <translation>Geluidsbestanden (Ogg, WAV, MP3, FLAC, Opus, AIFF, AU, CAF, Wave64, RF64)</translation>
    </message>
</context>
<context>
    <name>Cli</name>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>onbekende optie &apos;%1&apos;</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>optie &apos;%1&apos; heeft een waarde nodig</translation>
    </message>
    <message>
        <source>%1 takes %2, not &apos;%3&apos;</source>
        <translation>%1 verwacht %2, niet &apos;%3&apos;</translation>
    </message>
    <message>
        <source>%1 %2= names no file</source>
        <translation>%1 %2= noemt geen bestand</translation>
    </message>
    <message>
        <source>no sound slot &apos;%1&apos;: give 0 to 14 or a name from &quot;%2&quot; to &quot;%3&quot;</source>
        <translation>geen geluidsplaats &apos;%1&apos;: geef 0 tot en met 14 of een naam van &quot;%2&quot; tot &quot;%3&quot;</translation>
    </message>
    <message>
        <source>sound slot %1 (%2) is given twice</source>
        <translation>geluidsplaats %1 (%2) is twee keer opgegeven</translation>
    </message>
    <message>
        <source>--device is given %1 times; give it once</source>
        <translation>--device is %1 keer opgegeven; geef het één keer</translation>
    </message>
    <message>
        <source>--device takes go or mobile, not &apos;%1&apos;</source>
        <translation>--device verwacht go of mobile, niet &apos;%1&apos;</translation>
    </message>
    <message>
        <source>%1 needs a %2 and a %3</source>
        <extracomment>%1 is a command, %2 (and %3) what it works on: FILE, FOLDER; those stay as they are.</extracomment>
        <translation>%1 heeft een %2 en een %3 nodig</translation>
    </message>
    <message>
        <source>%1 needs a %2</source>
        <translation>%1 heeft een %2 nodig</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not the name of a voice sample</source>
        <translation>&apos;%1&apos; is niet de naam van een stemfragment</translation>
    </message>
    <message>
        <source>%1 takes a %2 and a %3; &apos;%4&apos; is one too many</source>
        <extracomment>%1 is a command, %2 (and %3) what it works on: FILE, FOLDER; those stay as they are.</extracomment>
        <translation>%1 verwacht een %2 en een %3; &apos;%4&apos; is er een te veel</translation>
    </message>
    <message>
        <source>%1 takes one %2; &apos;%3&apos; is one too many</source>
        <translation>%1 verwacht één %2; &apos;%3&apos; is er een te veel</translation>
    </message>
    <message>
        <source>no voice sample &apos;%1&apos;; the samples are: %2</source>
        <translation>geen stemfragment &apos;%1&apos;; de fragmenten zijn: %2</translation>
    </message>
    <message>
        <source>voice sample %1 is given twice</source>
        <translation>stemfragment %1 is twee keer opgegeven</translation>
    </message>
    <message>
        <source>--%1 is given %2 times; give it once</source>
        <translation>--%1 is %2 keer opgegeven; geef het één keer</translation>
    </message>
    <message>
        <source>--%1 takes a number from %2 to %3, not &apos;%4&apos;</source>
        <translation>--%1 verwacht een getal van %2 tot en met %3, niet &apos;%4&apos;</translation>
    </message>
    <message>
        <source>%1 needs --device go or --device mobile</source>
        <translation>%1 heeft --device go of --device mobile nodig</translation>
    </message>
    <message>
        <source>play --sentences plays a voice, not a slot&apos;s sound; give one of them</source>
        <translation>play --sentences speelt een stem af, niet het geluid van een plaats; geef een van beide</translation>
    </message>
    <message>
        <source>play --device needs --slot SLOT: the sound of which slot?</source>
        <translation>play --device heeft --slot SLOT nodig: het geluid van welke plaats?</translation>
    </message>
    <message>
        <source>voice needs at least one --replace NAME=PATH</source>
        <translation>voice heeft minstens één --replace NAME=PATH nodig</translation>
    </message>
    <message>
        <source>patch needs at least one --sound SLOT=PATH: no sound was given</source>
        <translation>patch heeft minstens één --sound SLOT=PATH nodig: er is geen geluid opgegeven</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; belongs to the %2 command</source>
        <extracomment>%1 is an option, %2 the name of a command.</extracomment>
        <translation>optie &apos;%1&apos; hoort bij de opdracht %2</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; belongs to the %2 commands</source>
        <extracomment>%1 is an option, %2 a list of commands: &quot;patch, build and voice&quot;.</extracomment>
        <translation>optie &apos;%1&apos; hoort bij de opdrachten %2</translation>
    </message>
    <message>
        <source>--output names no file</source>
        <translation>--output noemt geen bestand</translation>
    </message>
    <message>
        <source>--into names no folder</source>
        <translation>--into noemt geen map</translation>
    </message>
    <message>
        <source>--input names no input</source>
        <translation>--input noemt geen invoer</translation>
    </message>
    <message>
        <source>--input and --from cannot be given together: the take is recorded or made from a file</source>
        <translation>--input en --from kunnen niet samen worden opgegeven: de opname wordt opgenomen of uit een bestand gemaakt</translation>
    </message>
    <message>
        <source>--from names no file</source>
        <translation>--from noemt geen bestand</translation>
    </message>
    <message>
        <source>give the samples&apos; NAMEs or --changed, not both</source>
        <translation>geef de NAMEs van de fragmenten of --changed, niet allebei</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation>onbekende opdracht &apos;%1&apos;</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>geen opdracht opgegeven</translation>
    </message>
    <message>
        <source>record --list-inputs takes no FOLDER or NAME; &apos;%1&apos; is one too many</source>
        <translation>record --list-inputs verwacht geen FOLDER of NAME; &apos;%1&apos; is er een te veel</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>The last two of a list of command names: &quot;patch, build and voice&quot;.</extracomment>
        <translation>%1 en %2</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between command names</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>warning: %1</source>
        <translation>waarschuwing: %1</translation>
    </message>
    <message>
        <source>Aborted!</source>
        <translation>Afgebroken!</translation>
    </message>
    <message>
        <source>interrupted; no file was left half-written</source>
        <translation>onderbroken; er is geen half geschreven bestand achtergebleven</translation>
    </message>
    <message>
        <source>the sound devices cannot be used: %1</source>
        <translation>de geluidsapparaten kunnen niet worden gebruikt: %1</translation>
    </message>
    <message>
        <source>speech synthesis cannot be used: %1</source>
        <translation>spraaksynthese kan niet worden gebruikt: %1</translation>
    </message>
    <message>
        <source>the argument &apos;%1&apos; holds bytes that are not text in this locale, and a file of that name cannot be handled; rename it</source>
        <translation>het argument &apos;%1&apos; bevat bytes die in deze taalinstelling geen tekst zijn, en een bestand met die naam kan niet worden verwerkt; geef het een andere naam</translation>
    </message>
    <message>
        <source>Try &apos;tollmere-cli --help&apos; for more information.</source>
        <translation>Probeer &apos;tollmere-cli --help&apos; voor meer informatie.</translation>
    </message>
    <message>
        <source>the program&apos;s own folder is not known</source>
        <translation>de eigen map van het programma is niet bekend</translation>
    </message>
    <message>
        <source>the sound module %1 is not installed</source>
        <translation>de geluidsmodule %1 is niet geïnstalleerd</translation>
    </message>
    <message>
        <source>install needs --to DEVICE_FILE: the device&apos;s file that FILE replaces</source>
        <translation>install verwacht --to DEVICE_FILE: het bestand op het apparaat dat FILE vervangt</translation>
    </message>
    <message>
        <source>--to names no file</source>
        <translation>--to noemt geen bestand</translation>
    </message>
</context>
<context>
    <name>CliAsk</name>
    <message>
        <source>y</source>
        <extracomment>The short answer &quot;yes&quot; to a question on the terminal, as in &quot;[y/N]&quot;.</extracomment>
        <translation>j</translation>
    </message>
    <message>
        <source>yes</source>
        <extracomment>The answer &quot;yes&quot; to a question on the terminal, written out.</extracomment>
        <translation>ja</translation>
    </message>
    <message>
        <source>not going on without them</source>
        <translation>zonder deze wordt niet doorgegaan</translation>
    </message>
    <message>
        <source>Convert them? [y/N] </source>
        <extracomment>The question; y and N are the answer words.</extracomment>
        <translation>Converteren? [j/N] </translation>
    </message>
    <message>
        <source>nothing was written; give --convert to convert them</source>
        <translation>er is niets geschreven; geef --convert om ze te converteren</translation>
    </message>
    <message>
        <source>nothing was written; give --as-is to include them as they are</source>
        <translation>er is niets geschreven; geef --as-is om ze ongewijzigd in te voegen</translation>
    </message>
    <message>
        <source>nothing was written; give --as-is to extract them all the same</source>
        <translation>er is niets geschreven; geef --as-is om ze toch uit te pakken</translation>
    </message>
    <message>
        <source>nothing was written; give --overwrite to replace them</source>
        <translation>er is niets geschreven; geef --overwrite om ze te vervangen</translation>
    </message>
    <message>
        <source>Put them in? [y/N] </source>
        <extracomment>The question; y and N are the answer words.</extracomment>
        <translation>Invoegen? [j/N] </translation>
    </message>
    <message>
        <source>nothing was written; give --as-is to put them in as they are</source>
        <translation>er is niets geschreven; geef --as-is om ze ongewijzigd in te voegen</translation>
    </message>
    <message>
        <source>going on, as %1 asks</source>
        <translation>doorgaan, zoals %1 vraagt</translation>
    </message>
    <message>
        <source>not going on without them; give --yes to leave them out</source>
        <translation>zonder deze wordt niet doorgegaan; geef --yes om ze weg te laten</translation>
    </message>
    <message>
        <source>Go on? [y/N] </source>
        <extracomment>The question; y and N are the answer words.</extracomment>
        <translation>Doorgaan? [j/N] </translation>
    </message>
    <message>
        <source>not going on without an answer, and standard input is no terminal to ask on; give --yes to go on</source>
        <translation>zonder antwoord wordt niet doorgegaan, en de standaardinvoer is geen terminal om de vraag op te stellen; geef --yes om door te gaan</translation>
    </message>
    <message>
        <source>cancelled; nothing was written</source>
        <translation>geannuleerd; er is niets geschreven</translation>
    </message>
    <message>
        <source>nothing on the device was changed; give --in-place to remove the old file first</source>
        <translation>er is niets op het apparaat gewijzigd; geef --in-place op om eerst het oude bestand te verwijderen</translation>
    </message>
</context>
<context>
    <name>CliDevice</name>
    <message>
        <source>label %1</source>
        <translation>label %1</translation>
    </message>
    <message>
        <source>serial %1</source>
        <translation>serienummer %1</translation>
    </message>
    <message>
        <source>%1 free</source>
        <translation>%1 vrij</translation>
    </message>
    <message>
        <source>free space unknown</source>
        <translation>vrije ruimte onbekend</translation>
    </message>
    <message>
        <source>read-only</source>
        <translation>alleen-lezen</translation>
    </message>
    <message>
        <source>  %1: %2, %3 modules, %4</source>
        <translation>  %1: %2, %3 modules, %4</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 is geen map</translation>
    </message>
    <message>
        <source>%1 holds no data file or voice</source>
        <translation>%1 bevat geen gegevensbestand en geen stem</translation>
    </message>
    <message>
        <source>no device found: no mounted FAT volume holds a data file or a voice</source>
        <translation>geen apparaat gevonden: geen aangekoppeld FAT-volume bevat een gegevensbestand of een stem</translation>
    </message>
    <message>
        <source>No backups are kept in %1.</source>
        <translation>Er worden geen reservekopieën bewaard in %1.</translation>
    </message>
    <message>
        <source>No backups of %1 are kept in %2.</source>
        <translation>Er worden geen reservekopieën van %1 bewaard in %2.</translation>
    </message>
    <message>
        <source>Backups in %1:</source>
        <translation>Reservekopieën in %1:</translation>
    </message>
</context>
<context>
    <name>CliHelp</name>
    <message>
        <source>Usage:</source>
        <extracomment>Before the first of the lines that show how the program is called.</extracomment>
        <translation>Gebruik:</translation>
    </message>
    <message>
        <source>Works on the .chk container files of TomTom GO and TomTom Mobile devices.</source>
        <translation>Werkt met de .chk-containerbestanden van TomTom GO- en TomTom Mobile-apparaten.</translation>
    </message>
    <message>
        <source>Progress goes to standard error, the result to standard output, followed by the path of every file written, one a line (--quiet keeps them). An earlier output file of the same name is replaced only once the new one is complete.</source>
        <translation>De voortgang gaat naar standaardfout, het resultaat naar standaarduitvoer, gevolgd door het pad van elk geschreven bestand, één per regel (ook met --quiet). Een eerder uitvoerbestand met dezelfde naam wordt pas vervangen als het nieuwe compleet is.</translation>
    </message>
    <message>
        <source>Exit status: 0 when the job is done, 1 when it is refused or fails, 2 when the command line is wrong.</source>
        <translation>Afsluitstatus: 0 als de taak klaar is, 1 als die is geweigerd of mislukt, 2 als de opdrachtregel onjuist is.</translation>
    </message>
    <message>
        <source>show this help and exit</source>
        <translation>deze hulp tonen en afsluiten</translation>
    </message>
    <message>
        <source>show the version and exit</source>
        <translation>de versie tonen en afsluiten</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>Opdrachten:</translation>
    </message>
    <message>
        <source>Options of %1:</source>
        <extracomment>Over the options that the commands %1 take: &quot;patch, build and voice&quot;.</extracomment>
        <translation>Opties van %1:</translation>
    </message>
    <message>
        <source>Other options:</source>
        <translation>Andere opties:</translation>
    </message>
    <message>
        <source>Sound slots:%1</source>
        <extracomment>Over the list of the sound slots&apos; numbers and names.</extracomment>
        <translation>Geluidsplaatsen:%1</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opties:</translation>
    </message>
    <message>
        <source>POI warning sounds and voices for TomTom navigation devices, from a terminal</source>
        <translation>Waarschuwingsgeluiden voor nuttige plaatsen en stemmen voor TomTom-navigatieapparaten, vanuit een terminal</translation>
    </message>
    <message>
        <source>Options of %1</source>
        <extracomment>A heading of the manual page over the options that the commands %1 take.</extracomment>
        <translation>Opties van %1</translation>
    </message>
    <message>
        <source>Other options</source>
        <translation>Andere opties</translation>
    </message>
    <message>
        <source>Interrupted by SIGINT or SIGTERM, the program leaves no half-written file and ends by that signal.</source>
        <translation>Bij een onderbreking door SIGINT of SIGTERM laat het programma geen half geschreven bestand achter en eindigt het met dat signaal.</translation>
    </message>
    <message>
        <source>show the header of the container FILE and what each of its modules holds (in a voice, which sample); for a sound file, what sound it is and whether it is ready for a slot, needs conversion or is not a sound</source>
        <translation>de header van de container FILE tonen en wat elk van de modules bevat (in een stem: welk fragment); voor een geluidsbestand: wat voor geluid het is en of het gereed is voor een plaats, conversie nodig heeft of geen geluid is</translation>
    </message>
    <message>
        <source>show the language of the voice folder FOLDER and each sample: its length and loudness, missing, not a sound, or phrase changed since it was made; then the samples still to make</source>
        <translation>de taal van de stemmap FOLDER tonen en elk fragment: de lengte en luidheid, ontbrekend, geen geluid, of tekst gewijzigd sinds het maken; daarna de fragmenten die nog gemaakt moeten worden</translation>
    </message>
    <message>
        <source>write a copy of the data file FILE, named &quot;new_&quot; followed by its name, in its folder, with the chosen POI warning sounds in place of the device&apos;s own; FILE itself is not changed</source>
        <translation>een kopie van het gegevensbestand FILE schrijven, met de naam &quot;new_&quot; gevolgd door de eigen naam, in dezelfde map, met de gekozen waarschuwingsgeluiden in plaats van die van het apparaat; FILE zelf wordt niet gewijzigd</translation>
    </message>
    <message>
        <source>write the last 59 modules of the voice FILE as OGG files, named after what they say, in the folder of FILE (or in the folder given by --into)</source>
        <translation>de laatste 59 modules van de stem FILE als OGG-bestanden schrijven, genoemd naar wat ze zeggen, in de map van FILE (of in de map die --into opgeeft)</translation>
    </message>
    <message>
        <source>join the 59 OGG files of a voice in FOLDER into the voice myvoice.chk in FOLDER; a build refused for missing samples names every one of them</source>
        <translation>de 59 OGG-bestanden van een stem in FOLDER samenvoegen tot de stem myvoice.chk in FOLDER; als dat wordt geweigerd omdat er fragmenten ontbreken, worden ze allemaal genoemd</translation>
    </message>
    <message>
        <source>write the device&apos;s 15 POI sounds of the data file FILE into FOLDER (made if missing) as &quot;Beep 1.ogg&quot; ... &quot;Polite 3.ogg&quot;; a slot the file has no module for is skipped with a note</source>
        <translation>de 15 NP-geluiden van het apparaat uit het gegevensbestand FILE naar FOLDER schrijven (wordt zo nodig aangemaakt) als &quot;Beep 1.ogg&quot; ... &quot;Polite 3.ogg&quot;; een plaats waarvoor het bestand geen module heeft, wordt met een melding overgeslagen</translation>
    </message>
    <message>
        <source>write a new voice from the voice FILE with the samples given by --replace replaced, as myvoice.chk in its folder</source>
        <translation>een nieuwe stem schrijven uit de stem FILE, met de fragmenten van --replace vervangen, als myvoice.chk in dezelfde map</translation>
    </message>
    <message>
        <source>play the sound file FILE; with --slot and --device, the sound that slot holds in the data file FILE; returns once the whole sound has been heard (or on Ctrl+C)</source>
        <translation>het geluidsbestand FILE afspelen; met --slot en --device het geluid dat die plaats in het gegevensbestand FILE bevat; keert terug als het hele geluid is afgespeeld (of bij Ctrl+C)</translation>
    </message>
    <message>
        <source>play the voice folder FOLDER, or the voice file VOICE, as the studio&apos;s Play voice does: a short route, sentence by sentence, from the samples there are</source>
        <translation>de stemmap FOLDER of het stembestand VOICE afspelen zoals Stem afspelen in de stemstudio: een korte route, zin voor zin, uit de fragmenten die er zijn</translation>
    </message>
    <message>
        <source>make the missing samples of a voice in FOLDER (made if missing) by speech synthesis, saying the words of FOLDER/phrases.tsv, which is written with the language&apos;s words when missing; the file keeps the language, which later runs speak in; with NAMEs, only those samples (&quot;TurnLeft&quot;); with --changed, only the samples whose phrase has been edited since they were made</source>
        <translation>de ontbrekende fragmenten van een stem in FOLDER (wordt zo nodig aangemaakt) maken met spraaksynthese, met de woorden uit FOLDER/phrases.tsv, dat met de woorden van de taal wordt geschreven als het ontbreekt; het bestand legt de taal vast, waarin latere aanroepen spreken; met NAMEs alleen die fragmenten (&quot;TurnLeft&quot;); met --changed alleen de fragmenten waarvan de tekst na het maken is gewijzigd</translation>
    </message>
    <message>
        <source>record the sample NAME (&quot;TurnLeft&quot;) from the sound server&apos;s default input into FOLDER/NAME.ogg, trimmed and levelled to match the other samples; it shows the words to say first, and keeps the take after --seconds, after a second of silence that follows speech, or on Enter; Ctrl+C cancels it and keeps the earlier sample; rumble and hum are filtered out and steady noise (a fan) is reduced</source>
        <translation>het fragment NAME (&quot;TurnLeft&quot;) opnemen van de standaardinvoer van de geluidsserver naar FOLDER/NAME.ogg, bijgesneden en even luid gemaakt als de andere fragmenten; eerst worden de te zeggen woorden getoond, en de opname wordt bewaard na --seconds, na een seconde stilte na het spreken, of bij Enter; Ctrl+C annuleert en bewaart het eerdere fragment; gerommel en brom worden weggefilterd en constante ruis (een ventilator) wordt verminderd</translation>
    </message>
    <message>
        <source>list the sound inputs, the default marked</source>
        <translation>de geluidsinvoer opsommen, met de standaard gemarkeerd</translation>
    </message>
    <message>
        <source>the device the file is for: TomTom GO or TomTom Mobile</source>
        <translation>het apparaat waarvoor het bestand is: TomTom GO of TomTom Mobile</translation>
    </message>
    <message>
        <source>go or mobile</source>
        <translation>go of mobile</translation>
    </message>
    <message>
        <source>put the sound file PATH in place of the POI sound SLOT, given by number or by name; repeat for more slots</source>
        <translation>het geluidsbestand PATH in de plaats van het NP-geluid SLOT zetten, opgegeven met nummer of naam; herhaal voor meer plaatsen</translation>
    </message>
    <message>
        <source>SLOT 0 to 14, or a name of the sound slots</source>
        <translation>SLOT 0 tot en met 14, of een naam van de geluidsplaatsen</translation>
    </message>
    <message>
        <source>go on with a module count that the program does not know, and leave out chosen sounds that the file has no place for, without asking</source>
        <translation>zonder te vragen doorgaan met een aantal modules dat het programma niet kent, en gekozen geluiden waarvoor het bestand geen plaats heeft weglaten</translation>
    </message>
    <message>
        <source>convert the chosen sounds that are ready as well, to level them like the device&apos;s own sounds</source>
        <translation>ook de gekozen geluiden die gereed zijn converteren, om ze even luid te maken als de eigen geluiden van het apparaat</translation>
    </message>
    <message>
        <source>cut a sound that fits a slot at no setting to the longest part that fits, with a short fade-out; without it such a sound is refused</source>
        <translation>een geluid dat bij geen enkele instelling in een plaats past inkorten tot het langste deel dat past, met een korte uitfade; zonder deze optie wordt zo&apos;n geluid geweigerd</translation>
    </message>
    <message>
        <source>convert sounds that the device cannot play as they are (other formats, Ogg Vorbis too big for a slot) to Ogg Vorbis; without it they are refused</source>
        <translation>geluiden die het apparaat niet ongewijzigd kan afspelen (andere indelingen, Ogg Vorbis te groot voor een plaats) naar Ogg Vorbis converteren; zonder deze optie worden ze geweigerd</translation>
    </message>
    <message>
        <source>include files that are not sounds as they are, and empty files, which silence their slots&apos; warnings; without it they are refused (on a terminal, patch asks about empty files)</source>
        <translation>bestanden die geen geluid zijn ongewijzigd invoegen, en lege bestanden, die de waarschuwing van hun plaats stil maken; zonder deze optie worden ze geweigerd (op een terminal vraagt patch naar lege bestanden)</translation>
    </message>
    <message>
        <source>convert without levelling; otherwise converted sounds are set to the median loudness of the device&apos;s own sounds (build: -16 LUFS; voice: the median of the voice&apos;s own samples)</source>
        <translation>converteren zonder het volume aan te passen; anders krijgen geconverteerde geluiden de mediane luidheid van de eigen geluiden van het apparaat (build: -16 LUFS; voice: de mediaan van de eigen fragmenten van de stem)</translation>
    </message>
    <message>
        <source>leave out the progress lines</source>
        <translation>de voortgangsregels weglaten</translation>
    </message>
    <message>
        <source>write the samples into FOLDER (made if missing) instead of the folder of FILE</source>
        <translation>de fragmenten naar FOLDER schrijven (wordt zo nodig aangemaakt) in plaats van naar de map van FILE</translation>
    </message>
    <message>
        <source>extract a file whose modules are not Ogg sounds</source>
        <translation>een bestand uitpakken waarvan de modules geen Ogg-geluiden zijn</translation>
    </message>
    <message>
        <source>replace files of the names written that hold something else; without it they are refused</source>
        <translation>bestanden met de te schrijven namen die iets anders bevatten vervangen; zonder deze optie wordt dat geweigerd</translation>
    </message>
    <message>
        <source>put the sound file PATH in place of the sample NAME (&quot;TurnLeft&quot;, &quot;turnleft.ogg&quot;); repeat for more</source>
        <translation>het geluidsbestand PATH in de plaats van het fragment NAME zetten (&quot;TurnLeft&quot;, &quot;turnleft.ogg&quot;); herhaal voor meer</translation>
    </message>
    <message>
        <source>write the new voice to PATH</source>
        <translation>de nieuwe stem naar PATH schrijven</translation>
    </message>
    <message>
        <source>myvoice.chk in the folder of FILE</source>
        <translation>myvoice.chk in de map van FILE</translation>
    </message>
    <message>
        <source>play the sound that the slot SLOT holds in the data file FILE, given by number or by name; needs --device</source>
        <translation>het geluid afspelen dat de plaats SLOT in het gegevensbestand FILE bevat, opgegeven met nummer of naam; vereist --device</translation>
    </message>
    <message>
        <source>0 to 14, or a name of the sound slots</source>
        <translation>0 tot en met 14, of een naam van de geluidsplaatsen</translation>
    </message>
    <message>
        <source>play a voice or voice folder as a short route</source>
        <translation>een stem of stemmap afspelen als een korte route</translation>
    </message>
    <message>
        <source>the language of the words and the voice; a regional one (de-AT) takes its language&apos;s words</source>
        <translation>de taal van de woorden en de stem; een regionale taal (de-AT) neemt de woorden van de hoofdtaal</translation>
    </message>
    <message>
        <source>en, de, fr, nl, or another of espeak-ng&apos;s voices, with English words</source>
        <translation>en, de, fr, nl, of een andere stem van espeak-ng, met Engelse woorden</translation>
    </message>
    <message>
        <source>the folder&apos;s language, else en</source>
        <translation>de taal van de map, anders en</translation>
    </message>
    <message>
        <source>words a minute</source>
        <translation>woorden per minuut</translation>
    </message>
    <message>
        <source>the voice&apos;s pitch</source>
        <translation>de toonhoogte van de stem</translation>
    </message>
    <message>
        <source>then join the samples into FOLDER/myvoice.chk</source>
        <translation>daarna de fragmenten samenvoegen tot FOLDER/myvoice.chk</translation>
    </message>
    <message>
        <source>speak every sample (or every one named), replacing those that exist</source>
        <translation>elk fragment (of elk genoemd fragment) uitspreken, en bestaande vervangen</translation>
    </message>
    <message>
        <source>speak again the samples whose phrase has changed since they were made, replacing them</source>
        <translation>de fragmenten waarvan de tekst na het maken is gewijzigd opnieuw uitspreken, en ze vervangen</translation>
    </message>
    <message>
        <source>the loudness of the new samples</source>
        <translation>de luidheid van de nieuwe fragmenten</translation>
    </message>
    <message>
        <source>the longest the recording may last, in seconds</source>
        <translation>hoe lang de opname hoogstens mag duren, in seconden</translation>
    </message>
    <message>
        <source>record from the sound input NAME, as --list-inputs shows it</source>
        <translation>opnemen van de geluidsinvoer NAME, zoals --list-inputs die toont</translation>
    </message>
    <message>
        <source>the sound server&apos;s default input</source>
        <translation>de standaardinvoer van de geluidsserver</translation>
    </message>
    <message>
        <source>make the take from the sound file FILE instead of recording it</source>
        <translation>de opname maken uit het geluidsbestand FILE in plaats van op te nemen</translation>
    </message>
    <message>
        <source>keep the steady noise under the take (a fan, a hiss) as it is; rumble and hum are still filtered</source>
        <translation>de constante ruis onder de opname (een ventilator, geruis) laten zoals die is; gerommel en brom worden nog steeds gefilterd</translation>
    </message>
    <message>
        <source>replace the sample if it exists</source>
        <translation>het fragment vervangen als het bestaat</translation>
    </message>
    <message>
        <source>%1 (%2; default: %3)</source>
        <extracomment>An option&apos;s text, the values it takes and what holds without it: &quot;words a minute (80 to 450; default: 175)&quot;.</extracomment>
        <translation>%1 (%2; standaard: %3)</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>An option&apos;s text and the values it takes.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 (default: %2)</source>
        <extracomment>An option&apos;s text and what holds without it.</extracomment>
        <translation>%1 (standaard: %2)</translation>
    </message>
    <message>
        <source>list the devices: each mounted FAT volume (or each folder MOUNT) that holds a data file or a voice, with its file system, label and free space, and each data file and voice on it, found by what it holds, not by its name</source>
        <translation>de apparaten tonen: elk aangekoppeld FAT-volume (of elke map MOUNT) met een gegevensbestand of een stem, met bestandssysteem, label en vrije ruimte, en elk gegevensbestand en elke stem erop, herkend aan de inhoud, niet aan de naam</translation>
    </message>
    <message>
        <source>put the data file or voice FILE on the device in place of DEVICE_FILE, a file of the same kind: DEVICE_FILE is first kept as a backup on the computer and checked, the new file is written beside it, synced, renamed over it and read back from the device to check it</source>
        <translation>het gegevensbestand of de stem FILE op het apparaat zetten in plaats van DEVICE_FILE, een bestand van dezelfde soort: van DEVICE_FILE wordt eerst een gecontroleerde reservekopie op de computer bewaard, het nieuwe bestand wordt ernaast geschreven, naar het apparaat weggeschreven, eroverheen hernoemd en ter controle van het apparaat teruggelezen</translation>
    </message>
    <message>
        <source>list the backups of device files kept on the computer (of the device at MOUNT only): id, date, device, file and size</source>
        <translation>de reservekopieën van apparaatbestanden op de computer tonen (alleen die van het apparaat op MOUNT): id, datum, apparaat, bestand en grootte</translation>
    </message>
    <message>
        <source>write the backup BACKUP (its id, as backups lists it, or the path of its copy) back where it came from on its device, the same safe way as install, after keeping a backup of what is there now</source>
        <translation>de reservekopie BACKUP (haar id, zoals backups die toont, of het pad van de kopie) terugzetten waar ze vandaan kwam op haar apparaat, op dezelfde veilige manier als install, nadat van wat er nu staat een reservekopie is gemaakt</translation>
    </message>
    <message>
        <source>the device&apos;s data file or voice that FILE replaces</source>
        <translation>het gegevensbestand of de stem op het apparaat die FILE vervangt</translation>
    </message>
    <message>
        <source>when the device has no room for the new file beside the old one, remove the old one first, once its backup is checked; without it such a device is refused</source>
        <translation>als het apparaat naast het oude bestand geen ruimte heeft voor het nieuwe, eerst het oude verwijderen, zodra de reservekopie ervan is gecontroleerd; zonder deze optie wordt zo&apos;n apparaat geweigerd</translation>
    </message>
    <message>
        <source>the median of the folder&apos;s samples, %1 without any</source>
        <extracomment>%1 is the level of a voice without samples, &quot;-16&quot;</extracomment>
        <translation>de mediaan van de fragmenten in de map, %1 als er geen zijn</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <extracomment>The numbers an option takes: &quot;80 to 450&quot;, &quot;0,5 to 600&quot;.</extracomment>
        <translation>%1 tot %2</translation>
    </message>
    <message>
        <source>write what info shows as one JSON object, with English keys and numbers as numbers whatever the language</source>
        <translation>wat info toont als één JSON-object schrijven, met Engelse sleutels en getallen als getallen, in elke taal hetzelfde</translation>
    </message>
</context>
<context>
    <name>CliInfo</name>
    <message>
        <source>Module</source>
        <translation>Module</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Offset</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Lengte</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>Inhoud</translation>
    </message>
    <message>
        <source>, sample %1</source>
        <translation>, fragment %1</translation>
    </message>
    <message>
        <source>Voice folder %1</source>
        <translation>Stemmap %1</translation>
    </message>
    <message>
        <source>Language: none kept (speak takes en)</source>
        <translation>Taal: geen vastgelegd (speak gebruikt en)</translation>
    </message>
    <message>
        <source>Language: %1</source>
        <translation>Taal: %1</translation>
    </message>
    <message>
        <source>%1 s, %2</source>
        <translation>%1 s, %2</translation>
    </message>
    <message>
        <source>%1 LUFS</source>
        <translation>%1 LUFS</translation>
    </message>
    <message>
        <source>missing</source>
        <extracomment>A voice sample&apos;s state: there is no file for it</extracomment>
        <translation>ontbreekt</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>A voice sample&apos;s state: its file is empty</extracomment>
        <translation>leeg</translation>
    </message>
    <message>
        <source>too short to measure its loudness</source>
        <translation>te kort om de luidheid te meten</translation>
    </message>
    <message>
        <source>; needs conversion: %1</source>
        <translation>; conversie nodig: %1</translation>
    </message>
    <message>
        <source>; phrase changed</source>
        <translation>; tekst gewijzigd</translation>
    </message>
    <message>
        <source>Phrase changed since made: %1 (speak --changed makes them again): %2</source>
        <translation>Tekst gewijzigd sinds het maken: %1 (speak --changed maakt ze opnieuw): %2</translation>
    </message>
    <message>
        <source>Still to make: none; every sample is there.</source>
        <translation>Nog te maken: geen; alle fragmenten zijn er.</translation>
    </message>
    <message>
        <source>Still to make: %1 of %2: %3</source>
        <translation>Nog te maken: %1 van %2: %3</translation>
    </message>
    <message>
        <source>Loudness: %1</source>
        <translation>Luidheid: %1</translation>
    </message>
    <message>
        <source>Language: not known; %1 cannot be used</source>
        <translation>Taal: onbekend; %1 kan niet worden gebruikt</translation>
    </message>
</context>
<context>
    <name>CliManual</name>
    <message>
        <source>User Commands</source>
        <translation>Gebruikersopdrachten</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>NAAM</translation>
    </message>
    <message>
        <source>SYNOPSIS</source>
        <translation>OVERZICHT</translation>
    </message>
    <message>
        <source>DESCRIPTION</source>
        <translation>BESCHRIJVING</translation>
    </message>
    <message>
        <source>COMMANDS</source>
        <translation>OPDRACHTEN</translation>
    </message>
    <message>
        <source>OPTIONS</source>
        <translation>OPTIES</translation>
    </message>
    <message>
        <source>SOUND SLOTS</source>
        <translation>GELUIDSPLAATSEN</translation>
    </message>
    <message>
        <source>OUTPUT</source>
        <translation>UITVOER</translation>
    </message>
    <message>
        <source>EXIT STATUS</source>
        <translation>AFSLUITSTATUS</translation>
    </message>
    <message>
        <source>EXAMPLES</source>
        <translation>VOORBEELDEN</translation>
    </message>
</context>
<context>
    <name>CliPlay</name>
    <message>
        <source>%1 has none of the samples the sentences are made of</source>
        <translation>%1 heeft geen van de fragmenten waaruit de zinnen bestaan</translation>
    </message>
    <message>
        <source>%1 cannot be played: %2</source>
        <translation>%1 kan niet worden afgespeeld: %2</translation>
    </message>
</context>
<context>
    <name>CliRecord</name>
    <message>
        <source>No sound input is available.</source>
        <translation>Er is geen geluidsinvoer beschikbaar.</translation>
    </message>
    <message>
        <source>Sound inputs (--input takes the name; * is the default):</source>
        <translation>Geluidsinvoer (--input verwacht de naam; * is de standaard):</translation>
    </message>
    <message>
        <source>%1 exists already; nothing was recorded; give --overwrite to replace it</source>
        <translation>%1 bestaat al; er is niets opgenomen; geef --overwrite om het te vervangen</translation>
    </message>
    <message>
        <source>%1 cannot be used: it lasts %2 s, longer than the %3 s a take may last</source>
        <translation>%1 kan niet worden gebruikt: het duurt %2 s, langer dan de %3 s die een opname mag duren</translation>
    </message>
    <message>
        <source>%1 cannot be used: %2</source>
        <translation>%1 kan niet worden gebruikt: %2</translation>
    </message>
    <message>
        <source>there is no sound input named &apos;%1&apos;; there is no sound input at all; nothing was recorded</source>
        <translation>er is geen geluidsinvoer met de naam &apos;%1&apos;; er is helemaal geen geluidsinvoer; er is niets opgenomen</translation>
    </message>
    <message>
        <source>there is no sound input named &apos;%1&apos;; nothing was recorded. The inputs (* is the default):
%2</source>
        <translation>er is geen geluidsinvoer met de naam &apos;%1&apos;; er is niets opgenomen. De invoerapparaten (* is de standaard):
%2</translation>
    </message>
    <message>
        <source>Say: %1</source>
        <translation>Zeg: %1</translation>
    </message>
    <message>
        <source>Recording %1 for up to %2 s: speak now; Enter keeps the take, Ctrl+C cancels it</source>
        <translation>Opname van %1, hoogstens %2 s: spreek nu; Enter bewaart de opname, Ctrl+C annuleert</translation>
    </message>
    <message>
        <source>recording cancelled; the earlier %1 is kept</source>
        <translation>opname geannuleerd; de eerdere %1 blijft bewaard</translation>
    </message>
    <message>
        <source>recording cancelled; %1 was not written</source>
        <translation>opname geannuleerd; %1 is niet geschreven</translation>
    </message>
    <message>
        <source>the sound input went away while it recorded</source>
        <translation>de geluidsinvoer is tijdens de opname weggevallen</translation>
    </message>
    <message>
        <source>nothing was recorded; %1 was not written</source>
        <translation>er is niets opgenomen; %1 is niet geschreven</translation>
    </message>
    <message>
        <source>the sound input went away while it recorded; %1 keeps the %2 s that came before</source>
        <translation>de geluidsinvoer is tijdens de opname weggevallen; %1 bewaart de %2 s van daarvoor</translation>
    </message>
    <message>
        <source>Done - %1 recorded: %2 s, %3 LUFS.</source>
        <translation>Klaar - %1 opgenomen: %2 s, %3 LUFS.</translation>
    </message>
    <message>
        <source>nothing was heard in 3 s; nothing was recorded. Is the input muted or turned down?</source>
        <translation>in 3 s was niets te horen; er is niets opgenomen. Staat de invoer gedempt of te zacht?</translation>
    </message>
    <message>
        <source>Done - %1 recorded: %2 s, too short to measure its loudness.</source>
        <translation>Klaar - %1 opgenomen: %2 s, te kort om de luidheid te meten.</translation>
    </message>
</context>
<context>
    <name>Container</name>
    <message>
        <source>its table of %1 modules is too large to be read.</source>
        <translation>de tabel van %1 modules is te groot om te lezen.</translation>
    </message>
    <message>
        <source>the offset of module %1</source>
        <translation>de offset van module %1</translation>
    </message>
    <message>
        <source>the end offset</source>
        <translation>de eindoffset</translation>
    </message>
    <message>
        <source>%1 (%2) is out of range.</source>
        <translation>%1 (%2) valt buiten het bereik.</translation>
    </message>
    <message>
        <source>the first module starts inside the header.</source>
        <translation>de eerste module begint binnen de header.</translation>
    </message>
    <message>
        <source>%1 is smaller than the one before it.</source>
        <translation>%1 is kleiner dan de vorige.</translation>
    </message>
    <message>
        <source>module %1 reaches past the end of the file.</source>
        <translation>module %1 loopt door tot voorbij het einde van het bestand.</translation>
    </message>
    <message>
        <source>File size confirmed</source>
        <translation>Bestandsgrootte klopt</translation>
    </message>
    <message>
        <source>File size mismatch!  Reported:%1 Actual:%2</source>
        <translation>Bestandsgrootte klopt niet!  Opgegeven:%1 Werkelijk:%2</translation>
    </message>
    <message>
        <source>it is %1 bytes long, too short to hold a module count.</source>
        <translation>het is %1 bytes lang, te kort voor een aantal modules.</translation>
    </message>
    <message>
        <source>its module count %1 is out of range.</source>
        <translation>het aantal modules, %1, valt buiten het bereik.</translation>
    </message>
    <message>
        <source>%1 Number of modules: %2 File size: %3</source>
        <translation>%1 Aantal modules: %2 Bestandsgrootte: %3</translation>
    </message>
    <message>
        <source>its sound&apos;s header does not agree with its length of %1 bytes</source>
        <translation>de header van het geluid klopt niet met de lengte van %1 bytes</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>leeg</translation>
    </message>
    <message>
        <source>wrapped sound of %1 bytes</source>
        <translation>ingepakt geluid van %1 bytes</translation>
    </message>
    <message>
        <source>Ogg sound</source>
        <translation>Ogg-geluid</translation>
    </message>
    <message>
        <source>other data</source>
        <translation>andere gegevens</translation>
    </message>
    <message>
        <source>damaged: %1</source>
        <translation>beschadigd: %1</translation>
    </message>
    <message>
        <source>Module %1 of %2, where the device keeps %3, is not a wrapped sound (%4).</source>
        <translation>Module %1 van %2, waar het apparaat %3 bewaart, is geen ingepakt geluid (%4).</translation>
    </message>
    <message numerus="yes">
        <source>a header for %n modules does not fit in its %1 bytes.</source>
        <translation>
            <numerusform>een kop voor %n module past niet in de %1 bytes ervan.</numerusform>
            <numerusform>een kop voor %n modules past niet in de %1 bytes ervan.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 has %n modules: on a %2 it has no module for %3.</source>
        <translation>
            <numerusform>%1 heeft %n module: op een %2 heeft het geen module voor %3.</numerusform>
            <numerusform>%1 heeft %n modules: op een %2 heeft het geen module voor %3.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Device</name>
    <message>
        <source>data file</source>
        <translation>gegevensbestand</translation>
    </message>
    <message>
        <source>voice</source>
        <translation>stem</translation>
    </message>
    <message>
        <source>there is no backup %1 (tollmere-cli backups lists them)</source>
        <translation>er is geen reservekopie %1 (tollmere-cli backups toont ze)</translation>
    </message>
    <message>
        <source>%1 names %2 backups; give more of its digits, or the backup&apos;s path</source>
        <translation>%1 past bij %2 reservekopieën; geef meer cijfers op, of het pad van de reservekopie</translation>
    </message>
    <message>
        <source>it is not an ordinary file.</source>
        <translation>het is geen gewoon bestand.</translation>
    </message>
    <message>
        <source>Backing up %1 into %2</source>
        <translation>Reservekopie van %1 in %2</translation>
    </message>
    <message>
        <source>The backup %1 did not read back as it was written (%2). Nothing on the device was changed.</source>
        <translation>De reservekopie %1 werd niet teruggelezen zoals ze geschreven was (%2). Er is niets op het apparaat gewijzigd.</translation>
    </message>
    <message>
        <source>its bytes differ</source>
        <translation>de bytes verschillen</translation>
    </message>
    <message>
        <source>The backup of the earlier file is %1.</source>
        <translation>De reservekopie van het vorige bestand is %1.</translation>
    </message>
    <message>
        <source>The device %1 went away after the new file was put in place as %2, before it could be read back and checked.</source>
        <translation>Het apparaat %1 is weggevallen nadat het nieuwe bestand als %2 op zijn plaats stond, voordat het kon worden teruggelezen en gecontroleerd.</translation>
    </message>
    <message>
        <source>The device %1 went away while the new file was written. %2 on it was not changed: the new file never took its place.</source>
        <translation>Het apparaat %1 is weggevallen terwijl het nieuwe bestand werd geschreven. %2 erop is niet gewijzigd: het nieuwe bestand heeft nooit zijn plaats ingenomen.</translation>
    </message>
    <message>
        <source>%1 is %2 long; a FAT device holds files of at most 4 GB.</source>
        <translation>%1 is %2 groot; een FAT-apparaat bevat bestanden van hoogstens 4 GB.</translation>
    </message>
    <message>
        <source>The device %1 has no room for %2 (%3).</source>
        <translation>Het apparaat %1 heeft geen ruimte voor %2 (%3).</translation>
    </message>
    <message>
        <source>The device %1 has no room for the new file beside the old one.

The old file %2 can be removed first: its backup is kept, checked, at %3, and is put back should the new file fail.

Remove the old file first?</source>
        <translation>Het apparaat %1 heeft naast het oude bestand geen ruimte voor het nieuwe.

Het oude bestand %2 kan eerst worden verwijderd: de gecontroleerde reservekopie staat in %3 en wordt teruggezet als het nieuwe bestand mislukt.

Eerst het oude bestand verwijderen?</translation>
    </message>
    <message>
        <source>No room on the device</source>
        <translation>Geen ruimte op het apparaat</translation>
    </message>
    <message>
        <source>Removing the old %1 (its backup is %2)</source>
        <translation>Het oude %1 wordt verwijderd (de reservekopie is %2)</translation>
    </message>
    <message>
        <source>The old file was put back from its backup.</source>
        <translation>Het oude bestand is teruggezet uit de reservekopie.</translation>
    </message>
    <message>
        <source>The old file could not be put back (%1); its backup is %2.</source>
        <translation>Het oude bestand kon niet worden teruggezet (%1); de reservekopie is %2.</translation>
    </message>
    <message>
        <source>Writing %1 onto the device as %2</source>
        <translation>%1 wordt als %2 naar het apparaat geschreven</translation>
    </message>
    <message>
        <source>The device %1 has no room for %2 (%3), even without the old file.</source>
        <translation>Het apparaat %1 heeft zelfs zonder het oude bestand geen ruimte voor %2 (%3).</translation>
    </message>
    <message>
        <source>%1 is not what was kept: its digest differs from the one the backup&apos;s manifest lists. Nothing on the device was changed.</source>
        <translation>%1 is niet wat bewaard werd: de controlesom verschilt van die in het overzicht van de reservekopie. Er is niets op het apparaat gewijzigd.</translation>
    </message>
    <message>
        <source>Reading %1 back from the device</source>
        <translation>%1 wordt van het apparaat teruggelezen</translation>
    </message>
    <message>
        <source>its bytes differ from those written</source>
        <translation>de bytes verschillen van de geschreven bytes</translation>
    </message>
    <message>
        <source>The device did not keep what was written: %1 read back is not the file that was written (%2).</source>
        <translation>Het apparaat heeft niet bewaard wat er geschreven is: %1 is na teruglezen niet het bestand dat geschreven werd (%2).</translation>
    </message>
    <message>
        <source>The earlier file was put back from its backup %1; the device may be failing.</source>
        <translation>Het vorige bestand is teruggezet uit de reservekopie %1; het apparaat is misschien defect.</translation>
    </message>
    <message>
        <source>The earlier file could not be put back (%1); its backup is %2.</source>
        <translation>Het vorige bestand kon niet worden teruggezet (%1); de reservekopie is %2.</translation>
    </message>
    <message>
        <source>%1 is on a device that is read-only (a write-protected card, or mounted read-only). Nothing was changed.</source>
        <translation>%1 staat op een apparaat dat alleen-lezen is (een beveiligde kaart, of alleen-lezen aangekoppeld). Er is niets gewijzigd.</translation>
    </message>
    <message>
        <source>The device %1 went away while %2 was backed up. Nothing on it was changed.</source>
        <translation>Het apparaat %1 is weggevallen terwijl van %2 een reservekopie werd gemaakt. Er is niets op gewijzigd.</translation>
    </message>
    <message>
        <source>its backup was kept already: %1</source>
        <translation>de reservekopie was al bewaard: %1</translation>
    </message>
    <message>
        <source>its backup is %1</source>
        <translation>de reservekopie is %1</translation>
    </message>
    <message>
        <source>%1 is neither a data file nor a voice that a device takes; nothing was changed.</source>
        <translation>%1 is geen gegevensbestand en geen stem die een apparaat aanneemt; er is niets gewijzigd.</translation>
    </message>
    <message>
        <source>%1 is not whole: its header says %2 bytes and it holds %3; nothing was changed.</source>
        <translation>%1 is niet heel: de kop noemt %2 bytes en het bevat er %3; er is niets gewijzigd.</translation>
    </message>
    <message>
        <source>%1 is not a file on the device (a data file or a voice to replace); nothing was changed.</source>
        <translation>%1 is geen bestand op het apparaat (een te vervangen gegevensbestand of stem); er is niets gewijzigd.</translation>
    </message>
    <message>
        <source>%1 and %2 are the same file; nothing was changed.</source>
        <translation>%1 en %2 zijn hetzelfde bestand; er is niets gewijzigd.</translation>
    </message>
    <message>
        <source>%1 is neither a data file nor a voice; a file goes on the device only in place of one of its kind. Nothing was changed.</source>
        <translation>%1 is geen gegevensbestand en geen stem; een bestand komt alleen op het apparaat in plaats van een bestand van dezelfde soort. Er is niets gewijzigd.</translation>
    </message>
    <message>
        <source>%1 is a %2 and %3 is a %4; a file goes on the device only in place of one of its kind. Nothing was changed.</source>
        <translation>%1 is een %2 en %3 een %4; een bestand komt alleen op het apparaat in plaats van een bestand van dezelfde soort. Er is niets gewijzigd.</translation>
    </message>
    <message>
        <source>Done - %1 is on the device as %2, read back and checked; %3.</source>
        <translation>Klaar - %1 staat als %2 op het apparaat, teruggelezen en gecontroleerd; %3.</translation>
    </message>
    <message>
        <source>The device %1 that the backup %2 came from is not mounted; nothing was changed.</source>
        <translation>Het apparaat %1 waar de reservekopie %2 vandaan komt, is niet aangekoppeld; er is niets gewijzigd.</translation>
    </message>
    <message>
        <source>The backup %1 names no place on its device (%2); nothing was changed.</source>
        <translation>De reservekopie %1 noemt geen plek op haar apparaat (%2); er is niets gewijzigd.</translation>
    </message>
    <message>
        <source>The folder of %1 is not on the device any more; nothing was changed.</source>
        <translation>De map van %1 staat niet meer op het apparaat; er is niets gewijzigd.</translation>
    </message>
    <message>
        <source>%1 is not an ordinary file; nothing was changed.</source>
        <translation>%1 is geen gewoon bestand; er is niets gewijzigd.</translation>
    </message>
    <message>
        <source>Done - the backup %1 is on the device again as %2, read back and checked.</source>
        <translation>Klaar - de reservekopie %1 staat weer als %2 op het apparaat, teruggelezen en gecontroleerd.</translation>
    </message>
    <message>
        <source>What it replaced: %1.</source>
        <translation>Wat ze verving: %1.</translation>
    </message>
    <message>
        <source>kept already</source>
        <translation>al bewaard</translation>
    </message>
    <message>
        <source>%1 is not a file on the device; nothing was kept.</source>
        <translation>%1 is geen bestand op het apparaat; er is niets bewaard.</translation>
    </message>
    <message>
        <source>Done - %1 was kept already: %2</source>
        <translation>Klaar - %1 was al bewaard: %2</translation>
    </message>
    <message>
        <source>Done - %1 is kept at %2</source>
        <translation>Klaar - %1 is bewaard in %2</translation>
    </message>
    <message>
        <source>The device %1 went away while the new file was written, after the old %2 had been removed to make room: the device holds neither. tollmere-cli restore puts the old one back, or Restore in the Devices window.</source>
        <translation>Het apparaat %1 is weggevallen terwijl het nieuwe bestand werd geschreven, nadat het oude %2 was verwijderd om ruimte te maken: het apparaat bevat geen van beide. tollmere-cli restore zet het oude terug, of Terugzetten in het venster Apparaten.</translation>
    </message>
</context>
<context>
    <name>DeviceOffer</name>
    <message>
        <source>Put %1 on the device as %2?

The device&apos;s %2 is kept as a backup on this computer first, and the new file is read back from the device and checked.</source>
        <translation>%1 als %2 op het apparaat zetten?

Van %2 op het apparaat wordt eerst een reservekopie op deze computer gemaakt, en het nieuwe bestand wordt van het apparaat teruggelezen en gecontroleerd.</translation>
    </message>
    <message>
        <source>Put on the device</source>
        <translation>Op het apparaat zetten</translation>
    </message>
</context>
<context>
    <name>ExportSounds</name>
    <message>
        <source>%1 Skipped.</source>
        <extracomment>%1 says why a sound is not in the file</extracomment>
        <translation>%1 Overgeslagen.</translation>
    </message>
    <message>
        <source>The file %1
holds none of the 15 POI sounds of a %2: no module where a %2 keeps them holds a wrapped sound. Nothing was written.</source>
        <translation>Het bestand %1
bevat geen van de 15 NP-geluiden van een %2: geen enkele module waar een %2 ze bewaart, bevat een ingepakt geluid. Er is niets geschreven.</translation>
    </message>
    <message numerus="yes">
        <source>Done - %n sounds written.</source>
        <translation>
            <numerusform>Klaar - %n geluid geschreven.</numerusform>
            <numerusform>Klaar - %n geluiden geschreven.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FolderLock</name>
    <message>
        <source>another program</source>
        <translation>een ander programma</translation>
    </message>
    <message>
        <source>process %1</source>
        <translation>proces %1</translation>
    </message>
    <message>
        <source>%1, process %2</source>
        <translation>%1, proces %2</translation>
    </message>
    <message>
        <source>The voice folder %1 is in use by another job (%2); nothing was done. Try again once it has ended.</source>
        <translation>De stemmap %1 wordt door een andere taak gebruikt (%2); er is niets gedaan. Probeer het opnieuw zodra die klaar is.</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>chk files (*.chk)|*.chk|All files (*.*)|*.*</source>
        <translation>chk-bestanden (*.chk)|*.chk|Alle bestanden (*.*)|*.*</translation>
    </message>
    <message>
        <source>ogg sound files (*.ogg)|*.ogg|All files (*.*)|*.*</source>
        <translation>Ogg-geluidsbestanden (*.ogg)|*.ogg|Alle bestanden (*.*)|*.*</translation>
    </message>
    <message>
        <source>will be converted to Ogg Vorbis, mono</source>
        <translation>wordt naar Ogg Vorbis mono geconverteerd</translation>
    </message>
    <message>
        <source>will be levelled like the other sounds</source>
        <translation>wordt even luid gemaakt als de andere geluiden</translation>
    </message>
    <message>
        <source>the device&apos;s own sound will be levelled like the other sounds</source>
        <translation>het eigen geluid van het apparaat wordt even luid gemaakt als de andere geluiden</translation>
    </message>
    <message>
        <source>will be converted to Ogg Vorbis, mono, but cannot be: %1</source>
        <translation>wordt naar Ogg Vorbis mono geconverteerd, maar dat kan niet: %1</translation>
    </message>
    <message>
        <source>will be levelled like the other sounds, but cannot be: %1</source>
        <translation>wordt even luid gemaakt als de andere geluiden, maar dat kan niet: %1</translation>
    </message>
    <message>
        <source>the device&apos;s own sound will be levelled like the other sounds, but cannot be: %1</source>
        <translation>het eigen geluid van het apparaat wordt even luid gemaakt als de andere geluiden, maar dat kan niet: %1</translation>
    </message>
    <message>
        <source>will be converted to Ogg Vorbis, mono, and becomes %1</source>
        <extracomment>%1: what the sound becomes, e.g. &quot;60.0 s → 58.7 s, 16 kHz, quality −1, 118 KB&quot;</extracomment>
        <translation>wordt naar Ogg Vorbis mono geconverteerd, resultaat: %1</translation>
    </message>
    <message>
        <source>will be levelled like the other sounds, and becomes %1</source>
        <translation>wordt even luid gemaakt als de andere geluiden, resultaat: %1</translation>
    </message>
    <message>
        <source>the device&apos;s own sound will be levelled like the other sounds, and becomes %1</source>
        <translation>het eigen geluid van het apparaat wordt even luid gemaakt als de andere geluiden, resultaat: %1</translation>
    </message>
</context>
<context>
    <name>GenerateNewFile</name>
    <message>
        <source>This DATA.CHK file appears to have %1 modules.
Since I haven&apos;t seen this number before I can&apos;t be sure that
the resulting file will work.

You can continue or cancel, the choice is yours</source>
        <translation>Dit DATA.CHK-bestand lijkt %1 modules te hebben.
Dit aantal ken ik nog niet, dus ik weet niet zeker of
het nieuwe bestand zal werken.

U kunt doorgaan of annuleren, de keuze is aan u</translation>
    </message>
    <message>
        <source>Unknown file version</source>
        <translation>Onbekende bestandsversie</translation>
    </message>
    <message>
        <source>Sounds left out</source>
        <translation>Weggelaten geluiden</translation>
    </message>
    <message>
        <source>%1 (the device&apos;s own sound)</source>
        <translation>%1 (het eigen geluid van het apparaat)</translation>
    </message>
    <message>
        <source>silences this warning</source>
        <translation>maakt deze waarschuwing stil</translation>
    </message>
    <message>
        <source>Verifying %1</source>
        <translation>%1 controleren</translation>
    </message>
    <message>
        <source>The new file would be %1 bytes long, more than a container can hold (%2 bytes).</source>
        <translation>Het nieuwe bestand zou %1 bytes lang worden, meer dan een container kan bevatten (%2 bytes).</translation>
    </message>
    <message>
        <source>Including %1 for %2</source>
        <translation>%1 invoegen voor %2</translation>
    </message>
    <message>
        <source>Calculating new parameters</source>
        <translation>Nieuwe parameters berekenen</translation>
    </message>
    <message>
        <source>Recalculating header </source>
        <translation>Header herberekenen </translation>
    </message>
    <message>
        <source>New File Size is %1</source>
        <translation>Nieuwe bestandsgrootte is %1</translation>
    </message>
    <message>
        <source>Writing CHK file </source>
        <translation>CHK-bestand schrijven </translation>
    </message>
    <message>
        <source>Writing CHK file - Sounds</source>
        <translation>CHK-bestand schrijven - geluiden</translation>
    </message>
    <message>
        <source>Done - real new file size is %1</source>
        <translation>Klaar - werkelijke nieuwe bestandsgrootte is %1</translation>
    </message>
    <message numerus="yes">
        <source>it has %n modules; a data file has at least %1.</source>
        <translation>
            <numerusform>het heeft %n module; een gegevensbestand heeft er minstens %1.</numerusform>
            <numerusform>het heeft %n modules; een gegevensbestand heeft er minstens %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This file has %n modules; on a %1 it has no place for these sounds:

%2

Go on without them?</source>
        <translation>
            <numerusform>Dit bestand heeft %n module; op een %1 heeft het geen plaats voor deze geluiden:

%2

Zonder ze doorgaan?</numerusform>
            <numerusform>Dit bestand heeft %n modules; op een %1 heeft het geen plaats voor deze geluiden:

%2

Zonder ze doorgaan?</numerusform>
        </translation>
    </message>
    <message>
        <source>This file is a voice, not a data file: patching it would put POI warning sounds in place of its spoken words.</source>
        <translation>Dit bestand is een stem, geen gegevensbestand: het bewerken zou waarschuwingsgeluiden voor nuttige plaatsen in de plaats van de gesproken woorden zetten.</translation>
    </message>
</context>
<context>
    <name>JobIO</name>
    <message>
        <source>a folder of that name is in the way.</source>
        <translation>er staat een map met die naam in de weg.</translation>
    </message>
    <message>
        <source>it is not an ordinary file.</source>
        <translation>het is geen gewoon bestand.</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>en nog %1</translation>
    </message>
    <message>
        <source>The file to write already exists with other contents:

%1

Replace it?</source>
        <translation>Het te schrijven bestand bestaat al met een andere inhoud:

%1

Vervangen?</translation>
    </message>
    <message>
        <source>All %1 files to write already exist with other contents:

%2

Replace them?</source>
        <translation>Alle %1 te schrijven bestanden bestaan al met een andere inhoud:

%2

Vervangen?</translation>
    </message>
    <message>
        <source>%1 of the %2 files to write already exists with other contents:

%3

Replace it?</source>
        <translation>%1 van de %2 te schrijven bestanden bestaat al met een andere inhoud:

%3

Vervangen?</translation>
    </message>
    <message>
        <source>%1 of the %2 files to write already exist with other contents:

%3

Replace them?</source>
        <translation>%1 van de %2 te schrijven bestanden bestaan al met een andere inhoud:

%3

Vervangen?</translation>
    </message>
    <message>
        <source>Replace files</source>
        <translation>Bestanden vervangen</translation>
    </message>
    <message>
        <source>(memory)</source>
        <translation>(geheugen)</translation>
    </message>
    <message>
        <source>The file %1
cannot be opened: %2</source>
        <translation>Het bestand %1
kan niet worden geopend: %2</translation>
    </message>
    <message>
        <source>The file %1
cannot be read: %2</source>
        <translation>Het bestand %1
kan niet worden gelezen: %2</translation>
    </message>
    <message>
        <source>The file %1
cannot be written: %2</source>
        <translation>Het bestand %1
kan niet worden geschreven: %2</translation>
    </message>
    <message>
        <source>The file %1
is damaged or is not a container file:
%2</source>
        <translation>Het bestand %1
is beschadigd of is geen containerbestand:
%2</translation>
    </message>
    <message>
        <source>The file %1
is %2 bytes long, and a container can address at most 2 GiB (%3 bytes): it cannot be read as one.</source>
        <translation>Het bestand %1
is %2 bytes lang, en een container kan hoogstens 2 GiB (%3 bytes) adresseren: het kan niet als container worden gelezen.</translation>
    </message>
    <message>
        <source>The file %1
is the source file itself and cannot be replaced.</source>
        <translation>Het bestand %1
is het bronbestand zelf en kan niet worden vervangen.</translation>
    </message>
    <message>
        <source>the folder cannot be made: %1.</source>
        <translation>de map kan niet worden aangemaakt: %1.</translation>
    </message>
    <message>
        <source>The file %1
would replace %2, one of the files it is made from, and is not written.</source>
        <translation>Het bestand %1
zou %2 vervangen, een van de bestanden waaruit het wordt gemaakt, en wordt niet geschreven.</translation>
    </message>
    <message>
        <source>the file ended early; it was changed or damaged.</source>
        <translation>het bestand hield te vroeg op; het is gewijzigd of beschadigd.</translation>
    </message>
    <message>
        <source>

I have to abort</source>
        <translation>

Ik moet afbreken</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
</context>
<context>
    <name>Numbers</name>
    <message>
        <source>%1 bytes</source>
        <translation>%1 bytes</translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1 kB</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
</context>
<context>
    <name>Playback</name>
    <message>
        <source>No sound output is available.</source>
        <translation>Er is geen geluidsuitvoer beschikbaar.</translation>
    </message>
    <message>
        <source>The sound is empty.</source>
        <translation>Het geluid is leeg.</translation>
    </message>
    <message>
        <source>The sound output takes no format this sound can be played in.</source>
        <translation>De geluidsuitvoer ondersteunt geen indeling waarin dit geluid kan worden afgespeeld.</translation>
    </message>
</context>
<context>
    <name>Recording</name>
    <message>
        <source>No sound input is available.</source>
        <translation>Er is geen geluidsinvoer beschikbaar.</translation>
    </message>
    <message>
        <source>The sound input went away while it recorded.</source>
        <translation>De geluidsinvoer is tijdens de opname weggevallen.</translation>
    </message>
    <message>
        <source>There is no sound input named %1.</source>
        <translation>Er is geen geluidsinvoer met de naam %1.</translation>
    </message>
</context>
<context>
    <name>SampleState</name>
    <message>
        <source>not a sound: %1</source>
        <extracomment>A voice sample&apos;s state; %1 says why</extracomment>
        <translation>geen geluid: %1</translation>
    </message>
    <message>
        <source>not an ordinary file</source>
        <translation>geen gewoon bestand</translation>
    </message>
</context>
<context>
    <name>ShowOutcome</name>
    <message>
        <source>%1 (%2)</source>
        <extracomment>%1 is the job&apos;s result, %2 a warning it showed on its way; on the status line</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Aborted!</source>
        <translation>Afgebroken!</translation>
    </message>
</context>
<context>
    <name>SoundConversion</name>
    <message>
        <source>The sound lasts %1; at most %2 fits in a slot.</source>
        <translation>Het geluid duurt %1; er past hoogstens %2 in een plaats.</translation>
    </message>
    <message>
        <source>The sound lasts %1; at most %2 is converted.</source>
        <translation>Het geluid duurt %1; hoogstens %2 wordt geconverteerd.</translation>
    </message>
    <message>
        <source>the conversion was stopped</source>
        <translation>de conversie is gestopt</translation>
    </message>
    <message>
        <source>the Ogg Vorbis encoder gave %1 frames for %2</source>
        <translation>de Ogg Vorbis-encoder gaf %1 frames voor %2</translation>
    </message>
    <message>
        <source>it no longer fits at %1 Hz</source>
        <translation>het past niet meer bij %1 Hz</translation>
    </message>
    <message>
        <source>the Ogg Vorbis encoder keeps its peaks above %1 dBTP</source>
        <translation>de Ogg Vorbis-encoder houdt de pieken boven %1 dBTP</translation>
    </message>
    <message>
        <source>the take is silence: nothing was heard</source>
        <translation>de opname is stilte: er was niets te horen</translation>
    </message>
    <message>
        <source>more than %1</source>
        <translation>meer dan %1</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>leeg</translation>
    </message>
    <message>
        <source>%1 s %2 cut to %3 s with a fade-out, %4 kHz, quality %5, %6</source>
        <extracomment>seconds before, an arrow, seconds after, kHz, quality, size</extracomment>
        <translation>%1 s %2 ingekort tot %3 s met uitfaden, %4 kHz, kwaliteit %5, %6</translation>
    </message>
    <message>
        <source>%1 s %2 %3 s, %4 kHz, quality %5, %6</source>
        <translation>%1 s %2 %3 s, %4 kHz, kwaliteit %5, %6</translation>
    </message>
    <message>
        <source>the take is empty</source>
        <translation>de opname is leeg</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>gestopt</translation>
    </message>
    <message>
        <source>the sound is too long: it lasts more than %1</source>
        <translation>het geluid is te lang: het duurt meer dan %1</translation>
    </message>
    <message>
        <source>the sound cannot be resampled from %1 Hz</source>
        <translation>het geluid kan niet worden omgezet vanaf %1 Hz</translation>
    </message>
    <message>
        <source>the Ogg Vorbis encoder takes one channel, not %1</source>
        <translation>de Ogg Vorbis-encoder verwacht één kanaal, niet %1</translation>
    </message>
    <message>
        <source>the Ogg Vorbis encoder cannot start at %1 Hz, quality %2</source>
        <translation>de Ogg Vorbis-encoder kan niet starten bij %1 Hz, kwaliteit %2</translation>
    </message>
</context>
<context>
    <name>SoundIntake</name>
    <message>
        <source>File to large</source>
        <translation>Bestand te groot</translation>
    </message>
    <message>
        <source>The file %1
is too big to be included.</source>
        <translation>Het bestand %1
is te groot om in te voegen.</translation>
    </message>
    <message>
        <source>%1, %2, %3 %4, %5 Hz, %6 s, </source>
        <translation>%1, %2, %3 %4, %5 Hz, %6 s, </translation>
    </message>
    <message>
        <source>channel</source>
        <translation>kanaal</translation>
    </message>
    <message>
        <source>channels</source>
        <translation>kanalen</translation>
    </message>
    <message>
        <source>%1 bytes: %2</source>
        <translation>%1 bytes: %2</translation>
    </message>
    <message>
        <source>no loudness (silence, or no sound)</source>
        <translation>geen luidheid (stilte, of geen geluid)</translation>
    </message>
    <message>
        <source>true peak %1 dBTP</source>
        <translation>true peak %1 dBTP</translation>
    </message>
    <message>
        <source>too short to measure its loudness, %1</source>
        <translation>te kort om de luidheid te meten, %1</translation>
    </message>
    <message>
        <source>%1 LUFS, %2</source>
        <translation>%1 LUFS, %2</translation>
    </message>
    <message>
        <source>levelled like the other sounds</source>
        <translation>even luid gemaakt als de andere geluiden</translation>
    </message>
    <message>
        <source>empty: %1</source>
        <translation>leeg: %1</translation>
    </message>
    <message>
        <source>Converting %1 of %2 - %3%</source>
        <translation>%1 van %2 converteren - %3%</translation>
    </message>
    <message>
        <source>The sound %1
for %2 cannot be converted: %3</source>
        <translation>Het geluid %1
voor %2 kan niet worden geconverteerd: %3</translation>
    </message>
    <message>
        <source>Cut sounds</source>
        <translation>Geluiden inkorten</translation>
    </message>
    <message>
        <source>These sounds fit at no setting:

%1

OK keeps the part of each that fits, with a short fade-out; Cancel writes nothing.</source>
        <translation>Deze geluiden passen bij geen enkele instelling:

%1

OK bewaart van elk het deel dat past, met een korte uitfade; Annuleren schrijft niets.</translation>
    </message>
    <message>
        <source>%1: %2
    %3
    becomes %4</source>
        <translation>%1: %2
    %3
    wordt %4</translation>
    </message>
    <message>
        <source>Convert sounds</source>
        <translation>Geluiden converteren</translation>
    </message>
    <message>
        <source>These sounds must be converted to Ogg Vorbis for the device:

%1

OK converts them; Cancel writes nothing.</source>
        <translation>Deze geluiden moeten voor het apparaat naar Ogg Vorbis worden geconverteerd:

%1

OK converteert ze; Annuleren schrijft niets.</translation>
    </message>
    <message>
        <source>Not a sound</source>
        <translation>Geen geluid</translation>
    </message>
    <message>
        <source>These files are not sounds that the device can play:

%1

</source>
        <translation>Deze bestanden zijn geen geluiden die het apparaat kan afspelen:

%1

</translation>
    </message>
    <message>
        <source>Include them as they are? The device may not play them.</source>
        <translation>Ongewijzigd invoegen? Het apparaat speelt ze misschien niet af.</translation>
    </message>
    <message>
        <source>Empty sounds</source>
        <translation>Lege geluiden</translation>
    </message>
    <message>
        <source>These files are empty:

%1

</source>
        <translation>Deze bestanden zijn leeg:

%1

</translation>
    </message>
    <message>
        <source>OK puts them in as they are; Cancel writes nothing.</source>
        <translation>OK voegt ze ongewijzigd in; Annuleren schrijft niets.</translation>
    </message>
    <message>
        <source>The file %1
for %2 was changed after it was checked.</source>
        <translation>Het bestand %1
voor %2 is gewijzigd nadat het was gecontroleerd.</translation>
    </message>
    <message numerus="yes">
        <source>Converting %n sounds</source>
        <translation>
            <numerusform>%n geluid wordt omgezet</numerusform>
            <numerusform>%n geluiden worden omgezet</numerusform>
        </translation>
    </message>
    <message>
        <source>its header says %1 s, </source>
        <translation>volgens de header %1 s, </translation>
    </message>
</context>
<context>
    <name>SoundProbe</name>
    <message>
        <source>the sound is too long: it lasts more than %1</source>
        <translation>het geluid is te lang: het duurt meer dan %1</translation>
    </message>
    <message>
        <source>it holds %1 Ogg streams; the device plays a single Vorbis stream</source>
        <translation>het bevat %1 Ogg-streams; het apparaat speelt maar één Vorbis-stream af</translation>
    </message>
    <message>
        <source>its rate of %1 Hz is outside the %2 to %3 Hz the device plays</source>
        <translation>de samplefrequentie van %1 Hz ligt buiten de %2 tot %3 Hz die het apparaat afspeelt</translation>
    </message>
    <message>
        <source>it is %1 bytes, more than the %2 bytes a slot holds</source>
        <translation>het is %1 bytes, meer dan de %2 bytes die in een plaats passen</translation>
    </message>
    <message>
        <source>the check was stopped</source>
        <translation>de controle is gestopt</translation>
    </message>
    <message>
        <source>its first Ogg stream is not Vorbis; the device plays a single Vorbis stream</source>
        <translation>de eerste Ogg-stream is geen Vorbis; het apparaat speelt maar één Vorbis-stream af</translation>
    </message>
    <message>
        <source>it is %1; the device plays Ogg Vorbis only</source>
        <translation>het is %1; het apparaat speelt alleen Ogg Vorbis af</translation>
    </message>
    <message>
        <source>ready</source>
        <translation>gereed</translation>
    </message>
    <message>
        <source>needs conversion</source>
        <translation>conversie nodig</translation>
    </message>
    <message>
        <source>not a sound</source>
        <translation>geen geluid</translation>
    </message>
    <message>
        <source>it is not an ordinary file</source>
        <translation>het is geen gewoon bestand</translation>
    </message>
    <message>
        <source>it is larger than the %1 bytes such a file may hold</source>
        <translation>het is groter dan de %1 bytes die zo&apos;n bestand mag bevatten</translation>
    </message>
    <message>
        <source>it cannot be read: %1</source>
        <translation>het kan niet worden gelezen: %1</translation>
    </message>
    <message>
        <source>it cannot be opened: %1</source>
        <translation>het kan niet worden geopend: %1</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>onbekend</translation>
    </message>
    <message>
        <source>it holds more than its size says</source>
        <translation>het bevat meer dan de opgegeven grootte</translation>
    </message>
    <message>
        <source>it is not a sound file: %1</source>
        <translation>het is geen geluidsbestand: %1</translation>
    </message>
    <message>
        <source>it is not a sound file: it declares %1 channels at %2 Hz</source>
        <translation>het is geen geluidsbestand: het geeft %1 kanalen bij %2 Hz op</translation>
    </message>
    <message>
        <source>8-bit PCM</source>
        <translation>8-bits PCM</translation>
    </message>
    <message>
        <source>16-bit PCM</source>
        <translation>16-bits PCM</translation>
    </message>
    <message>
        <source>24-bit PCM</source>
        <translation>24-bits PCM</translation>
    </message>
    <message>
        <source>32-bit PCM</source>
        <translation>32-bits PCM</translation>
    </message>
    <message>
        <source>32-bit float</source>
        <translation>32-bits float</translation>
    </message>
    <message>
        <source>64-bit float</source>
        <translation>64-bits float</translation>
    </message>
    <message>
        <source>MPEG layer I</source>
        <translation>MPEG layer I</translation>
    </message>
    <message>
        <source>MPEG layer II</source>
        <translation>MPEG layer II</translation>
    </message>
    <message>
        <source>MPEG layer III</source>
        <translation>MPEG layer III</translation>
    </message>
    <message>
        <source>an %1 file</source>
        <extracomment>%1 is a kind of sound file that begins with a vowel sound, e.g. &quot;MP3&quot;</extracomment>
        <translation>een %1-bestand</translation>
    </message>
    <message>
        <source>a %1 file</source>
        <extracomment>%1 is a kind of sound file, e.g. &quot;WAV&quot;</extracomment>
        <translation>een %1-bestand</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>the sound is damaged after %1</source>
        <translation>het geluid is beschadigd na %1</translation>
    </message>
    <message>
        <source>its format is not one of the sound formats the program reads</source>
        <translation>de indeling is geen van de geluidsindelingen die het programma leest</translation>
    </message>
    <message>
        <source>it is damaged or only looks like a sound</source>
        <translation>het is beschadigd of lijkt alleen op een geluid</translation>
    </message>
    <message>
        <source>its sound is stored in a way the program does not read</source>
        <translation>het geluid is opgeslagen op een manier die het programma niet leest</translation>
    </message>
    <message>
        <source>it is not a sound file (libsndfile: %1)</source>
        <translation>het is geen geluidsbestand (libsndfile: %1)</translation>
    </message>
    <message>
        <source>it is not a sound file: its chained Ogg streams cannot all be read</source>
        <translation>het is geen geluidsbestand: de aaneengeschakelde Ogg-streams zijn niet allemaal te lezen</translation>
    </message>
</context>
<context>
    <name>SpeakVoice</name>
    <message>
        <source>There is no voice sample %1.</source>
        <translation>Er is geen stemfragment %1.</translation>
    </message>
    <message>
        <source>The take of %1 cannot be kept: %2</source>
        <translation>De opname van %1 kan niet worden bewaard: %2</translation>
    </message>
    <message>
        <source>There is no voice for the language %1; nothing was written. The languages to choose from are: %2.</source>
        <translation>Er is geen stem voor de taal %1; er is niets geschreven. U kunt kiezen uit deze talen: %2.</translation>
    </message>
    <message>
        <source>The phrases in %1 are in the language %2, not in %3; nothing was spoken. Speak them in %2, or give the file the words and the language line of %3 first.</source>
        <translation>De teksten in %1 zijn in de taal %2, niet in %3; er is niets uitgesproken. Spreek ze uit in %2, of geef het bestand eerst de woorden en de taalregel van %3.</translation>
    </message>
    <message>
        <source>The file %1
is not an ordinary file: it is a pipe, a socket, a device or a folder; nothing was spoken.</source>
        <translation>Het bestand %1
is geen gewoon bestand: het is een pipe, een socket, een apparaat of een map; er is niets uitgesproken.</translation>
    </message>
    <message>
        <source>%1 exists already; nothing was spoken; give --overwrite to replace it</source>
        <translation>%1 bestaat al; er is niets uitgesproken; geef --overwrite om het te vervangen</translation>
    </message>
    <message>
        <source>Speaking %1 of %2 - %3</source>
        <translation>%1 van %2 uitspreken - %3</translation>
    </message>
    <message>
        <source>There is no voice for the language %1; nothing was written.</source>
        <translation>Er is geen stem voor de taal %1; er is niets geschreven.</translation>
    </message>
    <message>
        <source>Nothing was spoken: %1.</source>
        <extracomment>%1 says why speech synthesis cannot be used</extracomment>
        <translation>Er is niets uitgesproken: %1.</translation>
    </message>
    <message>
        <source>%1 cannot be spoken: %2</source>
        <translation>%1 kan niet worden uitgesproken: %2</translation>
    </message>
    <message>
        <source> Not sounds, kept as they are: %1; --overwrite speaks them anew.</source>
        <translation> Geen geluiden, ongewijzigd gelaten: %1; --overwrite spreekt ze opnieuw uit.</translation>
    </message>
    <message>
        <source>Done - %1, %2.</source>
        <extracomment>&quot;Done - 3 samples spoken, 56 kept.&quot;</extracomment>
        <translation>Klaar - %1, %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n samples spoken</source>
        <translation>
            <numerusform>%n fragment uitgesproken</numerusform>
            <numerusform>%n fragmenten uitgesproken</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n kept</source>
        <translation>
            <numerusform>%n behouden</numerusform>
            <numerusform>%n behouden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stopped - the %n samples spoken before the stop are kept.</source>
        <translation>
            <numerusform>Gestopt - %n fragment dat vóór het stoppen is uitgesproken, blijft bewaard.</numerusform>
            <numerusform>Gestopt - de %n fragmenten die vóór het stoppen zijn uitgesproken, blijven bewaard.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Speech</name>
    <message>
        <source>speech synthesis is not available: %1 (the package espeak-ng-data holds what it needs)</source>
        <translation>spraaksynthese is niet beschikbaar: %1 (het pakket espeak-ng-data bevat wat daarvoor nodig is)</translation>
    </message>
    <message>
        <source>the text is %1 characters long, more than the %2 a phrase may have</source>
        <translation>de tekst is %1 tekens lang, meer dan de %2 tekens die een tekst mag hebben</translation>
    </message>
    <message>
        <source>no voice for language %1</source>
        <translation>geen stem voor taal %1</translation>
    </message>
    <message>
        <source>no voice for language %1: %2</source>
        <translation>geen stem voor taal %1: %2</translation>
    </message>
    <message>
        <source>the speaking was stopped</source>
        <translation>het uitspreken is gestopt</translation>
    </message>
    <message>
        <source>it would be spoken for more than %1 s</source>
        <translation>het uitspreken zou meer dan %1 s duren</translation>
    </message>
    <message>
        <source>speech synthesis failed: %1</source>
        <translation>spraaksynthese mislukt: %1</translation>
    </message>
    <message>
        <source>its data cannot be read: %1</source>
        <translation>de gegevens ervan kunnen niet worden gelezen: %1</translation>
    </message>
</context>
<context>
    <name>Voice</name>
    <message>
        <source>%1 of the %2 files were written.</source>
        <translation>%1 van de %2 bestanden zijn geschreven.</translation>
    </message>
    <message>
        <source>Not a voice</source>
        <translation>Geen stem</translation>
    </message>
    <message>
        <source>The file %1
does not look like a voice: 1 of its last %2 modules is not an Ogg sound (%3).

Extract them all the same?</source>
        <translation>Het bestand %1
lijkt geen stem: 1 van de laatste %2 modules is geen Ogg-geluid (%3).

Toch allemaal uitpakken?</translation>
    </message>
    <message>
        <source>The file %1
does not look like a voice: %2 of its last %3 modules are not Ogg sounds (the first is %4).

Extract them all the same?</source>
        <translation>Het bestand %1
lijkt geen stem: %2 van de laatste %3 modules zijn geen Ogg-geluiden (de eerste is %4).

Toch allemaal uitpakken?</translation>
    </message>
    <message>
        <source>Extract into</source>
        <translation>Uitpakken naar</translation>
    </message>
    <message>
        <source>Calculating new parameters</source>
        <translation>Nieuwe parameters berekenen</translation>
    </message>
    <message>
        <source>Recalculating header </source>
        <translation>Header herberekenen </translation>
    </message>
    <message>
        <source>Writing individual sounds</source>
        <translation>Afzonderlijke geluiden schrijven</translation>
    </message>
    <message>
        <source>the device says nothing where it speaks this</source>
        <translation>het apparaat zegt niets waar het dit zou uitspreken</translation>
    </message>
    <message>
        <source>To mend them, record each anew (tollmere-cli record FOLDER NAME --overwrite, or the voice studio), or remove them and speak them (tollmere-cli speak FOLDER speaks every sample that is missing or empty).</source>
        <translation>Om ze te herstellen: neem elk opnieuw op (tollmere-cli record FOLDER NAME --overwrite, of de stemstudio), of verwijder ze en laat ze uitspreken (tollmere-cli speak FOLDER spreekt elk ontbrekend of leeg fragment uit).</translation>
    </message>
    <message>
        <source>File %1 is a link to %2, which does not exist.</source>
        <translation>Bestand %1 is een koppeling naar %2, dat niet bestaat.</translation>
    </message>
    <message>
        <source>File %1 is a folder, not a sound file.</source>
        <translation>Bestand %1 is een map, geen geluidsbestand.</translation>
    </message>
    <message>
        <source>File %1 is not an ordinary file: it is a pipe, a socket or a device.</source>
        <translation>Bestand %1 is geen gewoon bestand: het is een pipe, een socket of een apparaat.</translation>
    </message>
    <message>
        <source>File %1%2 is missing!</source>
        <translation>Bestand %1%2 ontbreekt!</translation>
    </message>
    <message>
        <source>File %1%2 is missing: %1%3 and %1%4 both differ from its name in letter case only, and either could be meant.</source>
        <translation>Bestand %1%2 ontbreekt: de namen %1%3 en %1%4 verschillen er allebei alleen in hoofdletters van, en beide kunnen bedoeld zijn.</translation>
    </message>
    <message>
        <source>%1
together make more than a voice can hold (%2 bytes).</source>
        <translation>%1
zijn samen meer dan een stem kan bevatten (%2 bytes).</translation>
    </message>
    <message>
        <source>Calculating offsets</source>
        <translation>Offsets berekenen</translation>
    </message>
    <message>
        <source>Merging %1</source>
        <translation>%1 samenvoegen</translation>
    </message>
    <message>
        <source>
%1 of the %2 samples are missing: %3</source>
        <translation>
%1 van de %2 fragmenten ontbreken: %3</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>

Aborting</source>
        <translation>

Afbreken</translation>
    </message>
    <message>
        <source>The samples in %1</source>
        <translation>De fragmenten in %1</translation>
    </message>
    <message>
        <source>Verifying %1</source>
        <translation>%1 controleren</translation>
    </message>
    <message>
        <source>The samples of %1</source>
        <translation>De fragmenten van %1</translation>
    </message>
    <message>
        <source>Done - %1 files written.</source>
        <translation>Klaar - %1 bestanden geschreven.</translation>
    </message>
    <message>
        <source>%1 is not a voice: its last 59 modules are not all Ogg sounds.</source>
        <translation>%1 is geen stem: de laatste 59 modules zijn niet allemaal Ogg-geluiden.</translation>
    </message>
    <message>
        <source>Done - %1 compiled. Written to %2 (%3).</source>
        <extracomment>%1: how many samples (59); %2: the voice file written; %3: its size, e.g. &quot;1.2 MB&quot;</extracomment>
        <translation>Klaar - %1 samengesteld. Geschreven naar %2 (%3).</translation>
    </message>
    <message numerus="yes">
        <source>The file %1
holds %n modules, fewer than the %2 samples of a voice.</source>
        <translation>
            <numerusform>Het bestand %1
bevat %n module, minder dan de %2 fragmenten van een stem.</numerusform>
            <numerusform>Het bestand %1
bevat %n modules, minder dan de %2 fragmenten van een stem.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Done - %1 compiled, %n replaced.</source>
        <translation>
            <numerusform>Klaar - %1 samengesteld, %n vervangen.</numerusform>
            <numerusform>Klaar - %1 samengesteld, %n vervangen.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>VoicePhrases</name>
    <message>
        <source>it is not an ordinary file.</source>
        <translation>het is geen gewoon bestand.</translation>
    </message>
    <message>
        <source>it is larger than %1 KB.</source>
        <translation>het is groter dan %1 KB.</translation>
    </message>
    <message>
        <source>There is no voice sample %1.</source>
        <translation>Er is geen stemfragment %1.</translation>
    </message>
    <message>
        <source>The file %1
cannot be used: %2</source>
        <translation>Het bestand %1
kan niet worden gebruikt: %2</translation>
    </message>
    <message>
        <source>the phrase for %1 is not UTF-8 text.</source>
        <translation>de tekst voor %1 is geen UTF-8-tekst.</translation>
    </message>
    <message>
        <source>the phrase for %1 is %2 characters long, more than the %3 a phrase may have.</source>
        <translation>de tekst voor %1 is %2 tekens lang, meer dan de %3 tekens die een tekst mag hebben.</translation>
    </message>
    <message>
        <source>line %1 names no language: &quot;%2&quot;.</source>
        <translation>regel %1 noemt geen taal: ‘%2’.</translation>
    </message>
</context>
<context>
    <name>tollmere::ContentsModel</name>
    <message>
        <source>cannot be read: %1</source>
        <extracomment>Why a module is damaged, in the Kind column&apos;s tooltip; %1 is the reason</extracomment>
        <translation>kan niet worden gelezen: %1</translation>
    </message>
    <message>
        <source>%1: being probed</source>
        <extracomment>%1 is the replacing file&apos;s path</extracomment>
        <translation>%1: wordt onderzocht</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is the replacing file&apos;s path, %2 what it was found to be</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>replaced: %1</source>
        <extracomment>In the Kind column; %1 is the name of the file that replaces the sample</extracomment>
        <translation>vervangen: %1</translation>
    </message>
    <message>
        <source>%1 s</source>
        <extracomment>A duration in seconds</extracomment>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>%1 Hz</source>
        <extracomment>A sample rate in hertz</extracomment>
        <translation>%1 Hz</translation>
    </message>
    <message>
        <source>silence</source>
        <extracomment>Read out for a sound&apos;s waveform cell</extracomment>
        <translation>stilte</translation>
    </message>
    <message>
        <source>waveform</source>
        <translation>golfvorm</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Nummer</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Offset</translation>
    </message>
    <message>
        <source>Length</source>
        <comment>size in bytes</comment>
        <extracomment>Column header: a module&apos;s size in bytes</extracomment>
        <translation>Lengte</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Soort</translation>
    </message>
    <message>
        <source>Sample</source>
        <extracomment>Column header: a voice&apos;s sample name, or the data file&apos;s sound slot</extracomment>
        <translation>Fragment</translation>
    </message>
    <message>
        <source>Slot</source>
        <translation>Plaats</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Duur</translation>
    </message>
    <message>
        <source>Channels</source>
        <extracomment>Column header: a sound&apos;s number of channels</extracomment>
        <translation>Kanalen</translation>
    </message>
    <message>
        <source>Rate</source>
        <comment>sample rate</comment>
        <extracomment>Column header: a sound&apos;s sample rate</extracomment>
        <translation>Frequentie</translation>
    </message>
    <message>
        <source>Waveform</source>
        <translation>Golfvorm</translation>
    </message>
</context>
<context>
    <name>tollmere::ContentsWindow</name>
    <message>
        <source>&amp;Play</source>
        <comment>a sound</comment>
        <translation>Af&amp;spelen</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exporteren...</translation>
    </message>
    <message>
        <source>&amp;Replace sample...</source>
        <translation>Fragment &amp;vervangen...</translation>
    </message>
    <message>
        <source>&amp;Undo replacement</source>
        <translation>Origineel &amp;herstellen</translation>
    </message>
    <message>
        <source>Sa&amp;ve as new voice...</source>
        <translation>Als nieuwe stem &amp;opslaan...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Replace sample...</source>
        <translation>Fragment vervangen...</translation>
    </message>
    <message>
        <source>Undo replacement</source>
        <translation>Origineel herstellen</translation>
    </message>
    <message>
        <source>Save as new voice...</source>
        <translation>Als nieuwe stem opslaan...</translation>
    </message>
    <message>
        <source>Open in voice studio...</source>
        <translation>Openen in stemstudio...</translation>
    </message>
    <message>
        <source>Modules</source>
        <translation>Modules</translation>
    </message>
    <message>
        <source>Export the selected sounds, or all</source>
        <translation>De gekozen geluiden exporteren, of alle</translation>
    </message>
    <message>
        <source>Replace the selected sample</source>
        <translation>Het gekozen fragment vervangen</translation>
    </message>
    <message>
        <source>Undo the selected sample&apos;s replacement</source>
        <translation>De vervanging van het gekozen fragment ongedaan maken</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is a voice&apos;s sample name, %2 what its replacing file was found to be</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Contents of %1</source>
        <extracomment>%1 is the container&apos;s file name</extracomment>
        <translation>Inhoud van %1</translation>
    </message>
    <message>
        <source>%1 modules</source>
        <extracomment>%1 is how many modules the container has</extracomment>
        <translation>%1 modules</translation>
    </message>
    <message>
        <source>Play</source>
        <comment>a sound</comment>
        <translation>Afspelen</translation>
    </message>
    <message>
        <source>%1 cannot be played: %2</source>
        <extracomment>%1 is a sound file&apos;s path, %2 the reason</extracomment>
        <translation>%1 kan niet worden afgespeeld: %2</translation>
    </message>
    <message>
        <source>Playing module %1, %2, replaced by %3</source>
        <extracomment>%1 is the module&apos;s number, %2 its sample name, %3 the replacing file&apos;s name</extracomment>
        <translation>Module %1 wordt afgespeeld, %2, vervangen door %3</translation>
    </message>
    <message>
        <source>Module %1 is not a sound: %2.</source>
        <extracomment>%1 is the module&apos;s number, %2 what it holds</extracomment>
        <translation>Module %1 is geen geluid: %2.</translation>
    </message>
    <message>
        <source>Module %1 cannot be played: %2</source>
        <extracomment>%1 is the module&apos;s number, %2 the reason</extracomment>
        <translation>Module %1 kan niet worden afgespeeld: %2</translation>
    </message>
    <message>
        <source>Playing module %1</source>
        <extracomment>%1 is the module&apos;s number</extracomment>
        <translation>Module %1 wordt afgespeeld</translation>
    </message>
    <message>
        <source>Playing module %1, %2</source>
        <extracomment>%1 is the module&apos;s number, %2 its slot or sample name</extracomment>
        <translation>Module %1 wordt afgespeeld, %2</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <comment>the sound that plays</comment>
        <translation>S&amp;toppen</translation>
    </message>
    <message>
        <source>Stop the sound that plays</source>
        <translation>Het geluid dat speelt stoppen</translation>
    </message>
    <message>
        <source>Play the selected sound</source>
        <translation>Het gekozen geluid afspelen</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporteren</translation>
    </message>
    <message>
        <source>The selected module is not a sound.</source>
        <translation>De gekozen module is geen geluid.</translation>
    </message>
    <message>
        <source>There are no sounds to export.</source>
        <translation>Er zijn geen geluiden om te exporteren.</translation>
    </message>
    <message>
        <source>Export sounds to</source>
        <translation>Geluiden exporteren naar</translation>
    </message>
    <message>
        <source>Open in voice studio</source>
        <translation>Openen in stemstudio</translation>
    </message>
    <message>
        <source>Choose a folder for the voice&apos;s samples</source>
        <translation>Kies een map voor de fragmenten van de stem</translation>
    </message>
    <message>
        <source>Replace %1</source>
        <extracomment>The file dialog&apos;s title; %1 is the sample&apos;s name</extracomment>
        <translation>%1 vervangen</translation>
    </message>
    <message>
        <source>%1 replaced by %2</source>
        <extracomment>%1 is the sample&apos;s name, %2 the file that replaces it</extracomment>
        <translation>%1 vervangen door %2</translation>
    </message>
    <message>
        <source>%1: the voice&apos;s own sample again</source>
        <extracomment>%1 is the sample&apos;s name</extracomment>
        <translation>%1: weer het eigen fragment van de stem</translation>
    </message>
    <message>
        <source>Save as new voice</source>
        <translation>Als nieuwe stem opslaan</translation>
    </message>
    <message>
        <source>chk files</source>
        <translation>chk-bestanden</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Alle bestanden</translation>
    </message>
    <message>
        <source>Replacements not saved</source>
        <translation>Vervangingen niet opgeslagen</translation>
    </message>
    <message numerus="yes">
        <source>Exported %n sounds to %1</source>
        <extracomment>%1 is the folder</extracomment>
        <translation>
            <numerusform>%n geluid geëxporteerd naar %1</numerusform>
            <numerusform>%n geluiden geëxporteerd naar %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1; %n damaged modules left out</source>
        <extracomment>%1 is &quot;Exported 5 sounds to FOLDER&quot;</extracomment>
        <translation>
            <numerusform>%1; %n beschadigde module weggelaten</numerusform>
            <numerusform>%1; %n beschadigde modules weggelaten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n samples written to %1</source>
        <extracomment>%1 is the folder</extracomment>
        <translation>
            <numerusform>%n fragment geschreven naar %1</numerusform>
            <numerusform>%n fragmenten geschreven naar %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n samples of this voice are replaced and not saved as a new voice.

Save them as a new voice before closing?</source>
        <translation>
            <numerusform>%n fragment van deze stem is vervangen en niet als nieuwe stem opgeslagen.

Het als nieuwe stem opslaan voor het sluiten?</numerusform>
            <numerusform>%n fragmenten van deze stem zijn vervangen en niet als nieuwe stem opgeslagen.

Ze als nieuwe stem opslaan voor het sluiten?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n samples of this voice are replaced and not saved as a new voice.

Show %1 and drop the replacements?</source>
        <extracomment>%1 is the container dropped on the window</extracomment>
        <translation>
            <numerusform>%n fragment van deze stem is vervangen en niet als nieuwe stem opgeslagen.

%1 tonen en de vervanging laten vallen?</numerusform>
            <numerusform>%n fragmenten van deze stem zijn vervangen en niet als nieuwe stem opgeslagen.

%1 tonen en de vervangingen laten vallen?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tollmere::DeviceWindow</name>
    <message>
        <source>&amp;Devices:</source>
        <translation>&amp;Apparaten:</translation>
    </message>
    <message>
        <source>&amp;Put on device...</source>
        <translation>Op apparaat &amp;zetten...</translation>
    </message>
    <message>
        <source>&amp;Back up now</source>
        <translation>Nu &amp;reservekopie maken</translation>
    </message>
    <message>
        <source>Look a&amp;gain</source>
        <translation>Opnieuw zo&amp;eken</translation>
    </message>
    <message>
        <source>Bac&amp;kups on this computer:</source>
        <translation>Reservek&amp;opieën op deze computer:</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Terugzetten</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Apparaten</translation>
    </message>
    <message>
        <source>Device or file</source>
        <translation>Apparaat of bestand</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Soort</translation>
    </message>
    <message>
        <source>Modules</source>
        <translation>Modules</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Grootte</translation>
    </message>
    <message>
        <source>Backups</source>
        <translation>Reservekopieën</translation>
    </message>
    <message>
        <source>Id</source>
        <translation>Id</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Apparaat</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Bestand</translation>
    </message>
    <message>
        <source>Put a file in place of the chosen device file</source>
        <translation>Een bestand in plaats van het gekozen apparaatbestand zetten</translation>
    </message>
    <message>
        <source>Keep a backup of the chosen device file</source>
        <translation>Een reservekopie van het gekozen apparaatbestand bewaren</translation>
    </message>
    <message>
        <source>Write the chosen backup back onto its device</source>
        <translation>De gekozen reservekopie terugzetten op haar apparaat</translation>
    </message>
    <message>
        <source>Choose the device file that %1 is to replace, then Put on device.</source>
        <translation>Kies het apparaatbestand dat %1 moet vervangen, dan Op apparaat zetten.</translation>
    </message>
    <message>
        <source>Looking for devices...</source>
        <translation>Apparaten zoeken...</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 op %2</translation>
    </message>
    <message>
        <source>%1, read-only</source>
        <translation>%1, alleen-lezen</translation>
    </message>
    <message>
        <source>%1 free</source>
        <translation>%1 vrij</translation>
    </message>
    <message>
        <source>free space unknown</source>
        <translation>vrije ruimte onbekend</translation>
    </message>
    <message>
        <source>No device found. Plug the device in (or put its card in), and it shows here.</source>
        <translation>Geen apparaat gevonden. Sluit het apparaat aan (of plaats de kaart), dan verschijnt het hier.</translation>
    </message>
    <message>
        <source>1 device found.</source>
        <translation>1 apparaat gevonden.</translation>
    </message>
    <message>
        <source>%1 devices found.</source>
        <translation>%1 apparaten gevonden.</translation>
    </message>
    <message>
        <source>chk files (*.chk)|*.chk|All files (*.*)|*.*</source>
        <translation>chk-bestanden (*.chk)|*.chk|Alle bestanden (*.*)|*.*</translation>
    </message>
    <message>
        <source>Choose the file to put on the device</source>
        <translation>Kies het bestand voor op het apparaat</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Terugzetten</translation>
    </message>
    <message>
        <source>Write the backup %1 back onto its device as %2?

What the device holds there now is kept as a backup first.</source>
        <translation>De reservekopie %1 als %2 terugzetten op haar apparaat?

Van wat het apparaat daar nu bevat, wordt eerst een reservekopie gemaakt.</translation>
    </message>
</context>
<context>
    <name>tollmere::Form1</name>
    <message>
        <source>1. Select your original data.chk file name or voice file*</source>
        <translation>1. Kies uw originele data.chk-bestand of stembestand*</translation>
    </message>
    <message>
        <source>Source .chk file</source>
        <translation>Bronbestand</translation>
    </message>
    <message>
        <source>&amp;Browse</source>
        <translation>&amp;Bladeren</translation>
    </message>
    <message>
        <source>Browse for a data file</source>
        <translation>Een gegevensbestand zoeken</translation>
    </message>
    <message>
        <source>* only tested with V5.0 English voices -  I don&apos;t speak German, French etc, so can&apos;t check if the voice extraction is correct.</source>
        <translation>* Alleen getest met Engelse stemmen V5.0: of het uitpakken van Nederlandse, Duitse en andere stemmen klopt, is niet gecontroleerd.</translation>
    </message>
    <message>
        <source>2. Is your device a TomTomGO?</source>
        <translation>2. Is uw apparaat een TomTom GO?</translation>
    </message>
    <message>
        <source>&amp;YES, my device is a TomTom GO (Go/300/500 etc.) -</source>
        <translation>&amp;JA, mijn apparaat is een TomTom GO (Go/300/500 enz.) -</translation>
    </message>
    <message>
        <source>If you use TomTom Mobile rather than a TomTom GO uncheck this box</source>
        <translation>Vink dit uit als u TomTom Mobile gebruikt en geen TomTom GO</translation>
    </message>
    <message>
        <source>3. Select your new sounds (click name)</source>
        <translation>3. Kies uw nieuwe geluiden (klik op de naam)</translation>
    </message>
    <message>
        <source>Click to browse</source>
        <translation>Klik om te bladeren</translation>
    </message>
    <message>
        <source>4. Generate your new file</source>
        <translation>4. Maak uw nieuwe bestand</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <source>Exit the application</source>
        <translation>Het programma afsluiten</translation>
    </message>
    <message>
        <source>&amp;Generate new file</source>
        <translation>&amp;Nieuw bestand maken</translation>
    </message>
    <message>
        <source>Generate patched data.chk</source>
        <translation>Aangepast data.chk-bestand maken</translation>
    </message>
    <message>
        <source>Extract Voice</source>
        <translation>Stem uitpakken</translation>
    </message>
    <message>
        <source>Break a voice into its parts</source>
        <translation>Een stem in fragmenten opsplitsen</translation>
    </message>
    <message>
        <source>Build Voice</source>
        <translation>Stem maken</translation>
    </message>
    <message>
        <source>Create a new voice from individual files
Make a new voice... (Ctrl+N, or the right button): record or speak one in the voice studio</source>
        <translation>Een nieuwe stem maken uit losse bestanden
Nieuwe stem maken... (Ctrl+N, of de rechtermuisknop): een stem opnemen of laten uitspreken in de stemstudio</translation>
    </message>
    <message>
        <source>&amp;Info</source>
        <translation>&amp;Info</translation>
    </message>
    <message>
        <source>About this application</source>
        <translation>Over dit programma</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>%1 sound file</source>
        <translation>Geluidsbestand voor %1</translation>
    </message>
    <message>
        <source>the replacements not saved as a new voice were dropped</source>
        <translation>de vervangingen die niet als nieuwe stem waren opgeslagen, zijn verworpen</translation>
    </message>
    <message>
        <source>tollmere: %1</source>
        <translation>tollmere: %1</translation>
    </message>
    <message>
        <source>Play chosen sound</source>
        <translation>Gekozen geluid afspelen</translation>
    </message>
    <message>
        <source>Play the device&apos;s sound</source>
        <translation>Geluid van het apparaat afspelen</translation>
    </message>
    <message>
        <source>Stop playing</source>
        <translation>Afspelen stoppen</translation>
    </message>
    <message>
        <source>Export the device&apos;s sound...</source>
        <translation>Geluid van het apparaat exporteren...</translation>
    </message>
    <message>
        <source>Level like the other sounds</source>
        <translation>Even luid maken als de andere geluiden</translation>
    </message>
    <message>
        <source>%1 keeps its level</source>
        <translation>%1 houdt zijn volume</translation>
    </message>
    <message>
        <source>%1: the device&apos;s own sound will be converted to the loudness of the device&apos;s other sounds</source>
        <translation>%1: het eigen geluid van het apparaat krijgt de luidheid van de andere geluiden van het apparaat</translation>
    </message>
    <message>
        <source>%1: the chosen sound will be converted to the loudness of the device&apos;s other sounds</source>
        <translation>%1: het gekozen geluid krijgt de luidheid van de andere geluiden van het apparaat</translation>
    </message>
    <message>
        <source>Show contents...</source>
        <translation>Inhoud tonen...</translation>
    </message>
    <message>
        <source>Make a new voice...</source>
        <translation>Nieuwe stem maken...</translation>
    </message>
    <message>
        <source>%1 cannot be played: %2</source>
        <translation>%1 kan niet worden afgespeeld: %2</translation>
    </message>
    <message>
        <source>Playing %1</source>
        <translation>%1 wordt afgespeeld</translation>
    </message>
    <message>
        <source>Choose the source .chk file first: the device&apos;s sounds are in it.</source>
        <translation>Kies eerst het .chk-bronbestand: daarin staan de geluiden van het apparaat.</translation>
    </message>
    <message>
        <source>The device&apos;s sound cannot be played: %1</source>
        <translation>Het geluid van het apparaat kan niet worden afgespeeld: %1</translation>
    </message>
    <message>
        <source>Playing the device&apos;s %1</source>
        <translation>%1 van het apparaat wordt afgespeeld</translation>
    </message>
    <message>
        <source>Export the device&apos;s sound</source>
        <translation>Geluid van het apparaat exporteren</translation>
    </message>
    <message>
        <source>ogg sound files (*.ogg);;All files (*)</source>
        <translation>Ogg-geluidsbestanden (*.ogg);;Alle bestanden (*)</translation>
    </message>
    <message>
        <source>%1: the device&apos;s sound saved as %2</source>
        <translation>%1: geluid van het apparaat opgeslagen als %2</translation>
    </message>
    <message>
        <source>Choose the source .chk file</source>
        <translation>Kies het .chk-bronbestand</translation>
    </message>
    <message>
        <source>Choose the sound for %1</source>
        <translation>Kies het geluid voor %1</translation>
    </message>
    <message>
        <source>empty: silences this warning</source>
        <translation>leeg: maakt deze waarschuwing stil</translation>
    </message>
    <message>
        <source>0 bytes: %1</source>
        <translation>0 bytes: %1</translation>
    </message>
    <message>
        <source>%1; it %2</source>
        <extracomment>%1 is what the sound is, %2 what becomes of it</extracomment>
        <translation>%1; het %2</translation>
    </message>
    <message>
        <source>ready</source>
        <translation>gereed</translation>
    </message>
    <message>
        <source>not a sound</source>
        <translation>geen geluid</translation>
    </message>
    <message>
        <source>device&apos;s own sound</source>
        <translation>eigen geluid van het apparaat</translation>
    </message>
    <message>
        <source>chosen: %1</source>
        <translation>gekozen: %1</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>a slot&apos;s state, then what its sound is</extracomment>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>Voice Extraction</source>
        <translation>Stem uitpakken</translation>
    </message>
    <message>
        <source>Voice files will be saved in the same folder
as the data file. They will be named with shortnames
of their content - eg: 100.ogg</source>
        <translation>De stembestanden worden opgeslagen in dezelfde map
als het gegevensbestand. Ze krijgen een korte naam
naar hun inhoud - bijv.: 100.ogg</translation>
    </message>
    <message>
        <source>Voice Builder</source>
        <translation>Stem maken</translation>
    </message>
    <message>
        <source>Select one of the OGG files used to build a Voice.
Te resulting folder will be used to search for the
required OGG files.</source>
        <translation>Kies een van de OGG-bestanden waaruit de stem wordt gemaakt.
In die map worden de benodigde
OGG-bestanden gezocht.</translation>
    </message>
    <message>
        <source>Choose one of the voice&apos;s OGG files</source>
        <translation>Kies een van de OGG-bestanden van de stem</translation>
    </message>
    <message>
        <source>Job running</source>
        <translation>Taak bezig</translation>
    </message>
    <message>
        <source>Another job is still running, so Build Voice was not started.
Wait until it has ended, or press Escape to stop it.</source>
        <translation>Er loopt nog een andere taak, dus Stem maken is niet gestart.
Wacht tot die klaar is, of druk op Esc om die te stoppen.</translation>
    </message>
    <message>
        <source>%1- %2%</source>
        <extracomment>a job&apos;s status text, then how far it has come in percent</extracomment>
        <translation>%1- %2%</translation>
    </message>
    <message>
        <source>%1 - %2%</source>
        <translation>%1 - %2%</translation>
    </message>
    <message>
        <source>the take being recorded was dropped</source>
        <translation>de opname die bezig was, is verworpen</translation>
    </message>
    <message>
        <source>Devices...</source>
        <translation>Apparaten...</translation>
    </message>
    <message>
        <source>missing</source>
        <extracomment>A chosen sound&apos;s state: there is no file by its name</extracomment>
        <translation>ontbreekt</translation>
    </message>
</context>
<context>
    <name>tollmere::Form2</name>
    <message>
        <source>App Info</source>
        <translation>Programma-info</translation>
    </message>
    <message>
        <source>Tollmere V</source>
        <translation>Tollmere V</translation>
    </message>
    <message>
        <source>Written by the Tollmere developers, alias Kestrelwick and Quillon</source>
        <translation>Door de Tollmere-ontwikkelaars, alias Kestrelwick en Quillon</translation>
    </message>
    <message>
        <source>Based on code that Orla Fenmarch posted on the Wayside Tinkerers message board</source>
        <translation>Op basis van code van Orla Fenmarch op het forum van de Wayside Tinkerers</translation>
    </message>
    <message>
        <source>This version has been tested on the TomTom Go Classic ONLY, its use is entirely at your own risk.</source>
        <translation>Deze versie is ALLEEN getest op de TomTom Go Classic; gebruik is geheel op eigen risico.</translation>
    </message>
    <message>
        <source>ALWAYS BACKUP YOUR FILES FIRST</source>
        <translation>MAAK ALTIJD EERST EEN BACK-UP</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Tollmere V%1</source>
        <extracomment>%1 is the program&apos;s version, e.g. 0.3.12</extracomment>
        <translation>Tollmere V%1</translation>
    </message>
</context>
<context>
    <name>tollmere::JobRunner</name>
    <message>
        <source>Stopped - nothing was written.</source>
        <translation>Gestopt - er is niets geschreven.</translation>
    </message>
    <message>
        <source>Cancelled - nothing was written.</source>
        <translation>Geannuleerd - er is niets geschreven.</translation>
    </message>
</context>
<context>
    <name>tollmere::LevelMeter</name>
    <message>
        <source>Input level</source>
        <translation>Invoerniveau</translation>
    </message>
    <message>
        <source>%v dBFS</source>
        <extracomment>The bar&apos;s value; %v is the level, as Qt writes it</extracomment>
        <translation>%v dBFS</translation>
    </message>
    <message>
        <source>Too loud: it clips</source>
        <translation>Te luid: het vervormt</translation>
    </message>
    <message>
        <source>Too quiet</source>
        <translation>Te zacht</translation>
    </message>
    <message>
        <source>Good level</source>
        <translation>Goed niveau</translation>
    </message>
</context>
<context>
    <name>tollmere::QtUiServices</name>
    <message>
        <source>Stop the job that is running?
%1</source>
        <extracomment>%1 says what a stop keeps of the job&apos;s output</extracomment>
        <translation>De lopende taak stoppen?
%1</translation>
    </message>
    <message>
        <source>Nothing of it is written; files written earlier stay as they were.</source>
        <translation>Er wordt niets van geschreven; eerder geschreven bestanden blijven zoals ze waren.</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <comment>the running job</comment>
        <translation>&amp;Stoppen</translation>
    </message>
    <message>
        <source>&amp;Go on</source>
        <translation>&amp;Doorgaan</translation>
    </message>
    <message>
        <source>%1 (The job ended while you were asked; nothing was stopped.)</source>
        <extracomment>%1 is the status text shown before the question to stop the job</extracomment>
        <translation>%1 (De taak was al klaar toen de vraag werd gesteld; er is niets gestopt.)</translation>
    </message>
    <message>
        <source>Another Folder...</source>
        <translation>Andere map...</translation>
    </message>
</context>
<context>
    <name>tollmere::SessionPanel</name>
    <message>
        <source>Recording session</source>
        <translation>Opnamesessie</translation>
    </message>
    <message>
        <source>Sample</source>
        <extracomment>The label that names the sample being made</extracomment>
        <translation>Fragment</translation>
    </message>
    <message>
        <source>Say</source>
        <extracomment>The label that shows the words to say</extracomment>
        <translation>Zeg</translation>
    </message>
    <message>
        <source>As in</source>
        <extracomment>The label that shows the sentence the words are heard in</extracomment>
        <translation>Zoals in</translation>
    </message>
    <message>
        <source>Keys of the session</source>
        <translation>Toetsen van de sessie</translation>
    </message>
    <message>
        <source>Space or Enter: record, or keep the take now. R: record the last sample again. N: skip. Escape: pause; Escape again leaves the session.</source>
        <extracomment>R and N are the keys themselves and stay as they are</extracomment>
        <translation>Spatie of Enter: opnemen, of de opname nu bewaren. R: het laatste fragment opnieuw opnemen. N: overslaan. Esc: pauze; nog eens Esc verlaat de sessie.</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Opnemen</translation>
    </message>
    <message>
        <source>Again</source>
        <translation>Opnieuw</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Overslaan</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauze</translation>
    </message>
    <message>
        <source>Escape</source>
        <comment>the key</comment>
        <translation>Esc</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A button&apos;s accessible name: %1 is its text, %2 its key</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Space or Enter</source>
        <extracomment>The keys of the session&apos;s first button</extracomment>
        <translation>Spatie of Enter</translation>
    </message>
    <message>
        <source>Record (Space or Enter)</source>
        <translation>Opnemen (Spatie of Enter)</translation>
    </message>
    <message>
        <source>Play each take bac&amp;k</source>
        <translation>Elke opname ter&amp;ugspelen</translation>
    </message>
    <message>
        <source>Play each take back</source>
        <translation>Elke opname terugspelen</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>sample and place</comment>
        <extracomment>%1 is the sample&apos;s name, %2 where it is in the session</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>As in: %1</source>
        <extracomment>%1 is the sentence the words are heard in</extracomment>
        <translation>Zoals in: %1</translation>
    </message>
    <message>
        <source>%1. Say: %2. %3</source>
        <extracomment>%1 is the sample and its place, %2 the words to say, %3 &quot;As in: ...&quot; with its sentence</extracomment>
        <translation>%1. Zeg: %2. %3</translation>
    </message>
    <message>
        <source>%1 (Space or Enter)</source>
        <extracomment>%1 is the text of the session&apos;s first button</extracomment>
        <translation>%1 (Spatie of Enter)</translation>
    </message>
</context>
<context>
    <name>tollmere::SoundInputBox</name>
    <message>
        <source>Default: %1</source>
        <extracomment>%1 is the name of the sound server&apos;s default input</extracomment>
        <translation>Standaard: %1</translation>
    </message>
    <message>
        <source>Default</source>
        <comment>the sound server&apos;s default input</comment>
        <translation>Standaard</translation>
    </message>
</context>
<context>
    <name>tollmere::StatusLine</name>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Written: %1</source>
        <extracomment>On the status line&apos;s tooltip; %1 is the file a job wrote</extracomment>
        <translation>Geschreven: %1</translation>
    </message>
    <message>
        <source>%1 files written in %2</source>
        <extracomment>On the status line&apos;s tooltip; %1 is how many files a job wrote (more than one), %2 the folder that holds them</extracomment>
        <translation>%1 bestanden geschreven in %2</translation>
    </message>
</context>
<context>
    <name>tollmere::VoiceStudioModel</name>
    <message>
        <source>missing</source>
        <extracomment>A sample&apos;s state, in the State column and on the status line</extracomment>
        <translation>ontbreekt</translation>
    </message>
    <message>
        <source>present</source>
        <extracomment>A sample&apos;s state, in the State column and on the status line</extracomment>
        <translation>aanwezig</translation>
    </message>
    <message>
        <source>recorded</source>
        <extracomment>A sample&apos;s state, in the State column and on the status line</extracomment>
        <translation>opgenomen</translation>
    </message>
    <message>
        <source>spoken</source>
        <extracomment>A sample&apos;s state, in the State column and on the status line</extracomment>
        <translation>uitgesproken</translation>
    </message>
    <message>
        <source>from a file</source>
        <extracomment>A sample&apos;s state, in the State column and on the status line</extracomment>
        <translation>uit bestand</translation>
    </message>
    <message>
        <source>%1, damaged</source>
        <translation>%1, beschadigd</translation>
    </message>
    <message>
        <source>phrase changed</source>
        <extracomment>A sample&apos;s state: its phrase was edited after it was made</extracomment>
        <translation>tekst gewijzigd</translation>
    </message>
    <message>
        <source>Made from &quot;%1&quot;</source>
        <extracomment>%1 is the phrase the sample was made from, before it was edited</extracomment>
        <translation>Gemaakt van &quot;%1&quot;</translation>
    </message>
    <message>
        <source>being measured</source>
        <translation>wordt gemeten</translation>
    </message>
    <message>
        <source>silence</source>
        <extracomment>In the Loudness column: the sample is silent</extracomment>
        <translation>stilte</translation>
    </message>
    <message>
        <source>waveform</source>
        <extracomment>Read out for a sample&apos;s waveform cell</extracomment>
        <translation>golfvorm</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>Column header: the sample&apos;s name</extracomment>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Phrase</source>
        <extracomment>Column header: the words the sample says</extracomment>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Length (s)</source>
        <extracomment>Column header: the sample&apos;s duration in seconds</extracomment>
        <translation>Lengte (s)</translation>
    </message>
    <message>
        <source>Loudness (LUFS)</source>
        <translation>Luidheid (LUFS)</translation>
    </message>
    <message>
        <source>Waveform</source>
        <translation>Golfvorm</translation>
    </message>
    <message>
        <source>%1 cannot be removed: %2</source>
        <extracomment>%1 is the sample file&apos;s path, %2 the system&apos;s reason</extracomment>
        <translation>%1 kan niet worden verwijderd: %2</translation>
    </message>
</context>
<context>
    <name>tollmere::VoiceStudioWindow</name>
    <message>
        <source>Every sample is made: nothing is missing.</source>
        <translation>Alle fragmenten zijn gemaakt: er ontbreekt niets.</translation>
    </message>
    <message>
        <source>the last to make</source>
        <extracomment>Where the sample is in the session: the last one it makes</extracomment>
        <translation>het laatste</translation>
    </message>
    <message>
        <source>%1 to make</source>
        <extracomment>Where the sample is in the session: %1 samples are left to make, this one among them</extracomment>
        <translation>nog %1 te maken</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Opnemen</translation>
    </message>
    <message>
        <source>Space or Enter starts the recording. R records %1 again.</source>
        <extracomment>%1 is the sample recorded last; R is the key</extracomment>
        <translation>Spatie of Enter start de opname. R neemt %1 opnieuw op.</translation>
    </message>
    <message>
        <source>Space or Enter starts the recording.</source>
        <translation>Spatie of Enter start de opname.</translation>
    </message>
    <message>
        <source>Paused. Space or Enter goes on; Escape leaves the session.</source>
        <translation>Gepauzeerd. Spatie of Enter gaat verder; Esc verlaat de sessie.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>what happened, then the pause</comment>
        <extracomment>%1 says what happened, %2 that the session is paused</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Go on</source>
        <translation>Doorgaan</translation>
    </message>
    <message>
        <source>Get ready: %1</source>
        <extracomment>%1 is the beats left before the recording starts</extracomment>
        <translation>Maak u klaar: %1</translation>
    </message>
    <message>
        <source>Record now</source>
        <translation>Nu opnemen</translation>
    </message>
    <message>
        <source>Recording: say it now. It stops after a second of silence; Space or Enter keeps it at once.</source>
        <translation>Opname: spreek nu. De opname stopt na een seconde stilte; Spatie of Enter bewaart hem meteen.</translation>
    </message>
    <message>
        <source>Keep</source>
        <extracomment>Keep the take being recorded</extracomment>
        <translation>Bewaren</translation>
    </message>
    <message>
        <source>Saving the take</source>
        <translation>Opname opslaan</translation>
    </message>
    <message>
        <source>Playing the take back. Space or Enter goes on; R records it again.</source>
        <extracomment>R is the key</extracomment>
        <translation>De opname wordt teruggespeeld. Spatie of Enter gaat verder; R neemt opnieuw op.</translation>
    </message>
    <message>
        <source>Next</source>
        <extracomment>Go on to the next sample</extracomment>
        <translation>Volgende</translation>
    </message>
    <message>
        <source>The take under way was not kept.</source>
        <translation>De lopende opname is niet bewaard.</translation>
    </message>
    <message>
        <source>The recording session was left at %1; Record all missing takes it up again.</source>
        <extracomment>%1 is the sample the session was at</extracomment>
        <translation>De opnamesessie is verlaten bij %1; Ontbrekende opnemen gaat er weer mee verder.</translation>
    </message>
    <message>
        <source>Recording %1: say &quot;%2&quot; (Space or Enter keeps it; it stops by itself after a second of silence, and at 30 s)</source>
        <extracomment>%1 is the sample&apos;s name, %2 its words</extracomment>
        <translation>Opname van %1: zeg &quot;%2&quot; (Spatie of Enter bewaart hem; hij stopt vanzelf na een seconde stilte, en na 30 s)</translation>
    </message>
    <message>
        <source>Sound files</source>
        <translation>Geluidsbestanden</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Alle bestanden</translation>
    </message>
    <message>
        <source>Voice studio</source>
        <translation>Stemstudio</translation>
    </message>
    <message>
        <source>Words of %1</source>
        <extracomment>The phrase&apos;s editor; %1 is the sample&apos;s name</extracomment>
        <translation>Woorden van %1</translation>
    </message>
    <message>
        <source>Choose a folder for the voice</source>
        <translation>Kies een map voor de stem</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>command and key</comment>
        <extracomment>An action&apos;s tooltip: %1 is its text, %2 its key</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Play</source>
        <comment>a sample</comment>
        <translation>Afspelen</translation>
    </message>
    <message>
        <source>Speak</source>
        <translation>Spreken</translation>
    </message>
    <message>
        <source>Use a file...</source>
        <translation>Bestand gebruiken...</translation>
    </message>
    <message>
        <source>Undo take</source>
        <translation>Opname ongedaan maken</translation>
    </message>
    <message>
        <source>Redo take</source>
        <translation>Opname terugzetten</translation>
    </message>
    <message>
        <source>Edit phrase</source>
        <translation>Tekst bewerken</translation>
    </message>
    <message>
        <source>F&amp;older...</source>
        <translation>&amp;Map...</translation>
    </message>
    <message>
        <source>Choose another voice folder</source>
        <translation>Een andere stemmap kiezen</translation>
    </message>
    <message>
        <source>R&amp;ecent</source>
        <translation>Re&amp;cent</translation>
    </message>
    <message>
        <source>Recent voice folders</source>
        <translation>Recente stemmappen</translation>
    </message>
    <message>
        <source>Samples</source>
        <translation>Fragmenten</translation>
    </message>
    <message>
        <source>Example sentence</source>
        <translation>Voorbeeldzin</translation>
    </message>
    <message>
        <source>Keys on the table: R records, S speaks, Space plays or stops, Ctrl+O takes a file, Ctrl+Z undoes a take and Ctrl+Y brings it back, F2 or Enter edits the words, Escape stops what plays.</source>
        <extracomment>The keys named here are those of the table; R and S stay as they are</extracomment>
        <translation>Toetsen in de tabel: R neemt op, S spreekt, Spatie speelt af of stopt, Ctrl+O neemt een bestand, Ctrl+Z maakt een opname ongedaan en Ctrl+Y zet hem terug, F2 of Enter bewerkt de woorden, Esc stopt het afspelen.</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Toetsen</translation>
    </message>
    <message>
        <source>&amp;Record</source>
        <translation>&amp;Opnemen</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <comment>a sample</comment>
        <translation>&amp;Afspelen</translation>
    </message>
    <message>
        <source>&amp;Speak</source>
        <translation>Spre&amp;ken</translation>
    </message>
    <message>
        <source>Use a &amp;file...</source>
        <translation>&amp;Bestand gebruiken...</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>On&amp;gedaan maken</translation>
    </message>
    <message>
        <source>Record the selected sample</source>
        <translation>Het gekozen fragment opnemen</translation>
    </message>
    <message>
        <source>Play the selected sample</source>
        <translation>Het gekozen fragment afspelen</translation>
    </message>
    <message>
        <source>Speak the selected sample</source>
        <translation>Het gekozen fragment uitspreken</translation>
    </message>
    <message>
        <source>Use a sound file for the selected sample</source>
        <translation>Een geluidsbestand gebruiken voor het gekozen fragment</translation>
    </message>
    <message>
        <source>Undo the selected sample&apos;s latest take</source>
        <translation>De laatste opname van het gekozen fragment ongedaan maken</translation>
    </message>
    <message>
        <source>Sound input</source>
        <translation>Geluidsinvoer</translation>
    </message>
    <message>
        <source>Re&amp;duce noise</source>
        <translation>Ruis on&amp;derdrukken</translation>
    </message>
    <message>
        <source>Reduce the noise of recordings</source>
        <translation>De ruis van opnamen onderdrukken</translation>
    </message>
    <message>
        <source>Take the steady noise (a fan, a hum) out of recordings and files taken</source>
        <translation>Constante ruis (een ventilator, brom) uit opnamen en gebruikte bestanden halen</translation>
    </message>
    <message>
        <source>Speech language</source>
        <translation>Spraaktaal</translation>
    </message>
    <message>
        <source>Speech rate in words per minute</source>
        <translation>Spreektempo in woorden per minuut</translation>
    </message>
    <message>
        <source>Speech pitch</source>
        <translation>Toonhoogte van de spraak</translation>
    </message>
    <message>
        <source>Speak all &amp;missing</source>
        <translation>Ontbrekende sp&amp;reken</translation>
    </message>
    <message>
        <source>Speak all missing samples</source>
        <translation>Alle ontbrekende fragmenten uitspreken</translation>
    </message>
    <message>
        <source>Play &amp;voice</source>
        <translation>Stem a&amp;fspelen</translation>
    </message>
    <message>
        <source>Play the voice as sentences</source>
        <translation>De stem in zinnen afspelen</translation>
    </message>
    <message>
        <source>&amp;Build voice...</source>
        <translation>St&amp;em maken...</translation>
    </message>
    <message>
        <source>Build voice</source>
        <translation>Stem maken</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Open the folder</source>
        <translation>Map openen</translation>
    </message>
    <message>
        <source>Open the folder of the built voice</source>
        <translation>De map van de gemaakte stem openen</translation>
    </message>
    <message>
        <source>Record &amp;all missing</source>
        <translation>Ontbrekende op&amp;nemen</translation>
    </message>
    <message>
        <source>Record all missing samples, one after another</source>
        <translation>Alle ontbrekende fragmenten opnemen, een voor een</translation>
    </message>
    <message>
        <source>Record from &amp;here</source>
        <translation>Opnemen &amp;vanaf hier</translation>
    </message>
    <message>
        <source>Record every sample from the selected one, one after another</source>
        <translation>Elk fragment vanaf het gekozen fragment opnemen, een voor een</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Voortgang</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>Map:</translation>
    </message>
    <message>
        <source>I&amp;nput:</source>
        <translation>&amp;Invoer:</translation>
    </message>
    <message>
        <source>The whole voice</source>
        <translation>De hele stem</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>Taa&amp;l:</translation>
    </message>
    <message>
        <source>Ra&amp;te:</source>
        <extracomment>The speech&apos;s rate, in words per minute</extracomment>
        <translation>&amp;Tempo:</translation>
    </message>
    <message>
        <source>P&amp;itch:</source>
        <translation>Toon&amp;hoogte:</translation>
    </message>
    <message>
        <source>%1 phrases are still the words of the language before, and %2 were edited.
Replace the %1 with the words of %3? The edited ones are kept.</source>
        <extracomment>%1 and %2 are counts of phrases, %3 the language chosen</extracomment>
        <translation>%1 teksten zijn nog de woorden van de vorige taal, en %2 zijn bewerkt.
De %1 vervangen door de woorden van %3? De bewerkte blijven behouden.</translation>
    </message>
    <message>
        <source>%1 phrases now in %2; %3 edited phrases kept.</source>
        <extracomment>%1 and %3 are counts of phrases, %2 the language chosen</extracomment>
        <translation>%1 teksten nu in %2; %3 bewerkte teksten behouden.</translation>
    </message>
    <message>
        <source>%1 This language has no phrases of its own: they are English words until they are edited.</source>
        <extracomment>%1 is the sentence that says how many phrases are now in the language</extracomment>
        <translation>%1 Deze taal heeft geen eigen teksten: het zijn Engelse woorden tot ze worden bewerkt.</translation>
    </message>
    <message>
        <source>Voice folder %1</source>
        <extracomment>%1 is the voice folder&apos;s path</extracomment>
        <translation>Stemmap %1</translation>
    </message>
    <message>
        <source>Voice studio - %1</source>
        <extracomment>%1 is the voice folder&apos;s path</extracomment>
        <translation>Stemstudio - %1</translation>
    </message>
    <message>
        <source>No other folder yet</source>
        <translation>Nog geen andere map</translation>
    </message>
    <message>
        <source>%1 of %2 done</source>
        <extracomment>%1 is how many samples are made, %2 how many a voice has</extracomment>
        <translation>%1 van %2 klaar</translation>
    </message>
    <message>
        <source>%1 says &quot;%2&quot;, as in: %3</source>
        <extracomment>%1 is the sample&apos;s name, %2 its words, %3 a sentence they are heard in</extracomment>
        <translation>%1 zegt &quot;%2&quot;, zoals in: %3</translation>
    </message>
    <message>
        <source>Stop &amp;recording</source>
        <translation>Opname &amp;stoppen</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Opname stoppen</translation>
    </message>
    <message>
        <source>Recording %1: say &quot;%2&quot; (R stops; it stops by itself after a second of silence, and at %3 s)</source>
        <extracomment>%1 is the sample&apos;s name, %2 its words, %3 the longest take in seconds; R is the key</extracomment>
        <translation>Opname van %1: zeg &quot;%2&quot; (R stopt; hij stopt vanzelf na een seconde stilte, en na %3 s)</translation>
    </message>
    <message>
        <source>%1: nothing was heard in 3 s; nothing saved. Is the input muted or turned down?</source>
        <extracomment>%1 is the sample&apos;s name</extracomment>
        <translation>%1: in 3 s was niets te horen; niets opgeslagen. Staat de invoer gedempt of te zacht?</translation>
    </message>
    <message>
        <source>%1: %2 Nothing was saved.</source>
        <extracomment>%1 is the sample&apos;s name, %2 says that the sound input went away</extracomment>
        <translation>%1: %2 Er is niets opgeslagen.</translation>
    </message>
    <message>
        <source>%1 %2: %3 s</source>
        <extracomment>%1 is the sample&apos;s name, %2 its state (&quot;recorded&quot;, &quot;spoken&quot;...), %3 its duration</extracomment>
        <translation>%1 %2: %3 s</translation>
    </message>
    <message>
        <source>%1: nothing saved</source>
        <extracomment>%1 is the sample&apos;s name</extracomment>
        <translation>%1: niets opgeslagen</translation>
    </message>
    <message>
        <source>%1 cannot be played: %2</source>
        <extracomment>%1 is the sample&apos;s name, %2 the reason</extracomment>
        <translation>%1 kan niet worden afgespeeld: %2</translation>
    </message>
    <message>
        <source>Playing %1</source>
        <extracomment>%1 is the sample&apos;s name</extracomment>
        <translation>%1 wordt afgespeeld</translation>
    </message>
    <message>
        <source>Stopped playing</source>
        <translation>Afspelen gestopt</translation>
    </message>
    <message>
        <source>Speaking %1</source>
        <extracomment>%1 is the sample&apos;s name</extracomment>
        <translation>%1 wordt uitgesproken</translation>
    </message>
    <message>
        <source>Taking %1 from %2</source>
        <extracomment>%1 is the sample&apos;s name, %2 the sound file it is taken from</extracomment>
        <translation>%1 wordt uit %2 gehaald</translation>
    </message>
    <message>
        <source>%1 cannot be used: %2</source>
        <translation>%1 kan niet worden gebruikt: %2</translation>
    </message>
    <message>
        <source>%1: back to the previous take</source>
        <extracomment>%1 is the sample&apos;s name</extracomment>
        <translation>%1: terug naar de vorige opname</translation>
    </message>
    <message>
        <source>%1: the take undone is back</source>
        <extracomment>%1 is the sample&apos;s name</extracomment>
        <translation>%1: de ongedaan gemaakte opname is terug</translation>
    </message>
    <message>
        <source>The samples spoken until then are kept; the one being spoken is not written.</source>
        <translation>De tot dan toe uitgesproken fragmenten blijven bewaard; het fragment dat werd uitgesproken, wordt niet geschreven.</translation>
    </message>
    <message>
        <source>%1
is not a voice. Replace it with this folder&apos;s voice?</source>
        <extracomment>%1 is the path of the file the voice would replace</extracomment>
        <translation>%1
is geen stem. Vervangen door de stem van deze map?</translation>
    </message>
    <message>
        <source>Nothing was built; %1 stays as it was.</source>
        <extracomment>%1 is the path of the file that is not a voice</extracomment>
        <translation>Er is niets gemaakt; %1 blijft zoals het was.</translation>
    </message>
    <message>
        <source>Building the voice into %1</source>
        <extracomment>%1 is the path of the voice file being built</extracomment>
        <translation>De stem wordt gemaakt in %1</translation>
    </message>
    <message>
        <source>%1 The voice is %2</source>
        <extracomment>%1 is what the build says it did, %2 the voice file&apos;s path</extracomment>
        <translation>%1 De stem is %2</translation>
    </message>
    <message>
        <source>Joining the samples</source>
        <translation>Fragmenten samenvoegen</translation>
    </message>
    <message>
        <source>There are no samples to play yet.</source>
        <translation>Er zijn nog geen fragmenten om af te spelen.</translation>
    </message>
    <message>
        <source>Stop &amp;voice</source>
        <translation>Stem sto&amp;ppen</translation>
    </message>
    <message>
        <source>Playing the voice (Play voice or Escape stops it)</source>
        <translation>De stem wordt afgespeeld (Stem afspelen of Esc stopt)</translation>
    </message>
    <message>
        <source>Stop recording and close?</source>
        <translation>Opname stoppen en sluiten?</translation>
    </message>
    <message numerus="yes">
        <source>Recording session: %n samples to make</source>
        <translation>
            <numerusform>Opnamesessie: %n fragment te maken</numerusform>
            <numerusform>Opnamesessie: %n fragmenten te maken</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Recording session done: %n takes.</source>
        <translation>
            <numerusform>Opnamesessie klaar: %n opname.</numerusform>
            <numerusform>Opnamesessie klaar: %n opnamen.</numerusform>
        </translation>
    </message>
    <message>
        <source>Every sample is made; Build voice... writes the voice.</source>
        <extracomment>After &quot;Recording session done: 5 takes.&quot;</extracomment>
        <translation>Alle fragmenten zijn gemaakt; Stem maken... schrijft de stem.</translation>
    </message>
    <message numerus="yes">
        <source>%n samples are still missing.</source>
        <translation>
            <numerusform>%n fragment ontbreekt nog.</numerusform>
            <numerusform>%n fragmenten ontbreken nog.</numerusform>
        </translation>
    </message>
</context>
</TS>
