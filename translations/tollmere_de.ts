<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>BrowseForFile</name>
    <message>
        <source>ogg sound files</source>
        <translation>OGG-Tondateien</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Alle Dateien</translation>
    </message>
    <message>
        <source>Sound files (Ogg, WAV, MP3, FLAC, Opus, AIFF, AU, CAF, Wave64, RF64)</source>
        <extracomment>The formats are named as they are known; the patterns follow</extracomment>
        <translation>Tondateien (Ogg, WAV, MP3, FLAC, Opus, AIFF, AU, CAF, Wave64, RF64)</translation>
    </message>
</context>
<context>
    <name>Cli</name>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>unbekannte Option &apos;%1&apos;</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>Option &apos;%1&apos; braucht einen Wert</translation>
    </message>
    <message>
        <source>%1 takes %2, not &apos;%3&apos;</source>
        <translation>%1 erwartet %2, nicht &apos;%3&apos;</translation>
    </message>
    <message>
        <source>%1 %2= names no file</source>
        <translation>%1 %2= nennt keine Datei</translation>
    </message>
    <message>
        <source>no sound slot &apos;%1&apos;: give 0 to 14 or a name from &quot;%2&quot; to &quot;%3&quot;</source>
        <translation>kein Warnton &apos;%1&apos;: geben Sie 0 bis 14 oder einen Namen von &quot;%2&quot; bis &quot;%3&quot; an</translation>
    </message>
    <message>
        <source>sound slot %1 (%2) is given twice</source>
        <translation>Warnton %1 (%2) ist zweimal angegeben</translation>
    </message>
    <message>
        <source>--device is given %1 times; give it once</source>
        <translation>--device ist %1-mal angegeben; geben Sie es einmal an</translation>
    </message>
    <message>
        <source>--device takes go or mobile, not &apos;%1&apos;</source>
        <translation>--device erwartet go oder mobile, nicht &apos;%1&apos;</translation>
    </message>
    <message>
        <source>%1 needs a %2 and a %3</source>
        <extracomment>%1 is a command, %2 (and %3) what it works on: FILE, FOLDER; those stay as they are.</extracomment>
        <translation>%1 braucht %2 und %3</translation>
    </message>
    <message>
        <source>%1 needs a %2</source>
        <translation>%1 braucht %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not the name of a voice sample</source>
        <translation>&apos;%1&apos; ist nicht der Name einer Ansage</translation>
    </message>
    <message>
        <source>%1 takes a %2 and a %3; &apos;%4&apos; is one too many</source>
        <extracomment>%1 is a command, %2 (and %3) what it works on: FILE, FOLDER; those stay as they are.</extracomment>
        <translation>%1 erwartet %2 und %3; &apos;%4&apos; ist eins zu viel</translation>
    </message>
    <message>
        <source>%1 takes one %2; &apos;%3&apos; is one too many</source>
        <translation>%1 erwartet ein %2; &apos;%3&apos; ist eins zu viel</translation>
    </message>
    <message>
        <source>no voice sample &apos;%1&apos;; the samples are: %2</source>
        <translation>keine Ansage &apos;%1&apos;; die Ansagen sind: %2</translation>
    </message>
    <message>
        <source>voice sample %1 is given twice</source>
        <translation>Ansage %1 ist zweimal angegeben</translation>
    </message>
    <message>
        <source>--%1 is given %2 times; give it once</source>
        <translation>--%1 ist %2-mal angegeben; geben Sie es einmal an</translation>
    </message>
    <message>
        <source>--%1 takes a number from %2 to %3, not &apos;%4&apos;</source>
        <translation>--%1 erwartet eine Zahl von %2 bis %3, nicht &apos;%4&apos;</translation>
    </message>
    <message>
        <source>%1 needs --device go or --device mobile</source>
        <translation>%1 braucht --device go oder --device mobile</translation>
    </message>
    <message>
        <source>play --sentences plays a voice, not a slot&apos;s sound; give one of them</source>
        <translation>play --sentences spielt eine Stimme ab, nicht den Ton eines Platzes; geben Sie nur eines davon an</translation>
    </message>
    <message>
        <source>play --device needs --slot SLOT: the sound of which slot?</source>
        <translation>play --device braucht --slot SLOT: der Ton welches Platzes?</translation>
    </message>
    <message>
        <source>voice needs at least one --replace NAME=PATH</source>
        <translation>voice braucht mindestens ein --replace NAME=PATH</translation>
    </message>
    <message>
        <source>patch needs at least one --sound SLOT=PATH: no sound was given</source>
        <translation>patch braucht mindestens ein --sound SLOT=PATH: es wurde kein Ton angegeben</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; belongs to the %2 command</source>
        <extracomment>%1 is an option, %2 the name of a command.</extracomment>
        <translation>Option &apos;%1&apos; gehört zum Befehl %2</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; belongs to the %2 commands</source>
        <extracomment>%1 is an option, %2 a list of commands: &quot;patch, build and voice&quot;.</extracomment>
        <translation>Option &apos;%1&apos; gehört zu den Befehlen %2</translation>
    </message>
    <message>
        <source>--output names no file</source>
        <translation>--output nennt keine Datei</translation>
    </message>
    <message>
        <source>--into names no folder</source>
        <translation>--into nennt keinen Ordner</translation>
    </message>
    <message>
        <source>--input names no input</source>
        <translation>--input nennt keinen Eingang</translation>
    </message>
    <message>
        <source>--input and --from cannot be given together: the take is recorded or made from a file</source>
        <translation>--input und --from gehen nicht zusammen: die Aufnahme wird entweder aufgenommen oder aus einer Datei gemacht</translation>
    </message>
    <message>
        <source>--from names no file</source>
        <translation>--from nennt keine Datei</translation>
    </message>
    <message>
        <source>give the samples&apos; NAMEs or --changed, not both</source>
        <translation>geben Sie die NAMEn der Ansagen oder --changed an, nicht beides</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation>unbekannter Befehl &apos;%1&apos;</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>kein Befehl angegeben</translation>
    </message>
    <message>
        <source>record --list-inputs takes no FOLDER or NAME; &apos;%1&apos; is one too many</source>
        <translation>record --list-inputs erwartet keinen FOLDER und keinen NAME; &apos;%1&apos; ist eins zu viel</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>The last two of a list of command names: &quot;patch, build and voice&quot;.</extracomment>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between command names</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>warning: %1</source>
        <translation>Warnung: %1</translation>
    </message>
    <message>
        <source>Aborted!</source>
        <translation>Abgebrochen!</translation>
    </message>
    <message>
        <source>interrupted; no file was left half-written</source>
        <translation>unterbrochen; keine Datei blieb halb geschrieben</translation>
    </message>
    <message>
        <source>the sound devices cannot be used: %1</source>
        <translation>die Audiogeräte können nicht verwendet werden: %1</translation>
    </message>
    <message>
        <source>speech synthesis cannot be used: %1</source>
        <translation>die Sprachsynthese kann nicht verwendet werden: %1</translation>
    </message>
    <message>
        <source>the argument &apos;%1&apos; holds bytes that are not text in this locale, and a file of that name cannot be handled; rename it</source>
        <translation>das Argument &apos;%1&apos; enthält Bytes, die in dieser Spracheinstellung kein Text sind, und eine Datei dieses Namens kann nicht bearbeitet werden; benennen Sie sie um</translation>
    </message>
    <message>
        <source>Try &apos;tollmere-cli --help&apos; for more information.</source>
        <translation>Mehr dazu mit &apos;tollmere-cli --help&apos;.</translation>
    </message>
    <message>
        <source>the program&apos;s own folder is not known</source>
        <translation>der Ordner des Programms ist nicht bekannt</translation>
    </message>
    <message>
        <source>the sound module %1 is not installed</source>
        <translation>das Tonmodul %1 ist nicht installiert</translation>
    </message>
    <message>
        <source>install needs --to DEVICE_FILE: the device&apos;s file that FILE replaces</source>
        <translation>install braucht --to DEVICE_FILE: die Datei des Geräts, die FILE ersetzt</translation>
    </message>
    <message>
        <source>--to names no file</source>
        <translation>--to nennt keine Datei</translation>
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
        <translation>ohne sie geht es nicht weiter</translation>
    </message>
    <message>
        <source>Convert them? [y/N] </source>
        <extracomment>The question; y and N are the answer words.</extracomment>
        <translation>Umwandeln? [j/N] </translation>
    </message>
    <message>
        <source>nothing was written; give --convert to convert them</source>
        <translation>es wurde nichts geschrieben; mit --convert werden sie umgewandelt</translation>
    </message>
    <message>
        <source>nothing was written; give --as-is to include them as they are</source>
        <translation>es wurde nichts geschrieben; mit --as-is werden sie unverändert übernommen</translation>
    </message>
    <message>
        <source>nothing was written; give --as-is to extract them all the same</source>
        <translation>es wurde nichts geschrieben; mit --as-is wird die Datei trotzdem zerlegt</translation>
    </message>
    <message>
        <source>nothing was written; give --overwrite to replace them</source>
        <translation>es wurde nichts geschrieben; mit --overwrite werden sie ersetzt</translation>
    </message>
    <message>
        <source>Put them in? [y/N] </source>
        <extracomment>The question; y and N are the answer words.</extracomment>
        <translation>Einfügen? [j/N] </translation>
    </message>
    <message>
        <source>nothing was written; give --as-is to put them in as they are</source>
        <translation>es wurde nichts geschrieben; mit --as-is werden sie unverändert übernommen</translation>
    </message>
    <message>
        <source>going on, as %1 asks</source>
        <translation>es geht weiter, wie %1 verlangt</translation>
    </message>
    <message>
        <source>not going on without them; give --yes to leave them out</source>
        <translation>ohne sie geht es nicht weiter; mit --yes werden sie weggelassen</translation>
    </message>
    <message>
        <source>Go on? [y/N] </source>
        <extracomment>The question; y and N are the answer words.</extracomment>
        <translation>Weiter? [j/N] </translation>
    </message>
    <message>
        <source>not going on without an answer, and standard input is no terminal to ask on; give --yes to go on</source>
        <translation>ohne Antwort geht es nicht weiter, und die Standardeingabe ist kein Terminal für eine Frage; mit --yes geht es weiter</translation>
    </message>
    <message>
        <source>cancelled; nothing was written</source>
        <translation>abgebrochen; es wurde nichts geschrieben</translation>
    </message>
    <message>
        <source>nothing on the device was changed; give --in-place to remove the old file first</source>
        <translation>auf dem Gerät wurde nichts geändert; geben Sie --in-place an, um die alte Datei zuerst zu entfernen</translation>
    </message>
</context>
<context>
    <name>CliDevice</name>
    <message>
        <source>label %1</source>
        <translation>Bezeichnung %1</translation>
    </message>
    <message>
        <source>serial %1</source>
        <translation>Seriennummer %1</translation>
    </message>
    <message>
        <source>%1 free</source>
        <translation>%1 frei</translation>
    </message>
    <message>
        <source>free space unknown</source>
        <translation>freier Platz unbekannt</translation>
    </message>
    <message>
        <source>read-only</source>
        <translation>schreibgeschützt</translation>
    </message>
    <message>
        <source>  %1: %2, %3 modules, %4</source>
        <translation>  %1: %2, %3 Module, %4</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 ist kein Ordner</translation>
    </message>
    <message>
        <source>%1 holds no data file or voice</source>
        <translation>%1 enthält keine Datendatei und keine Stimme</translation>
    </message>
    <message>
        <source>no device found: no mounted FAT volume holds a data file or a voice</source>
        <translation>kein Gerät gefunden: kein eingehängtes FAT-Laufwerk enthält eine Datendatei oder eine Stimme</translation>
    </message>
    <message>
        <source>No backups are kept in %1.</source>
        <translation>In %1 sind keine Sicherungen abgelegt.</translation>
    </message>
    <message>
        <source>No backups of %1 are kept in %2.</source>
        <translation>In %2 sind keine Sicherungen von %1 abgelegt.</translation>
    </message>
    <message>
        <source>Backups in %1:</source>
        <translation>Sicherungen in %1:</translation>
    </message>
</context>
<context>
    <name>CliHelp</name>
    <message>
        <source>Usage:</source>
        <extracomment>Before the first of the lines that show how the program is called.</extracomment>
        <translation>Aufruf:</translation>
    </message>
    <message>
        <source>Works on the .chk container files of TomTom GO and TomTom Mobile devices.</source>
        <translation>Bearbeitet die .chk-Containerdateien von TomTom GO- und TomTom Mobile-Geräten.</translation>
    </message>
    <message>
        <source>Progress goes to standard error, the result to standard output, followed by the path of every file written, one a line (--quiet keeps them). An earlier output file of the same name is replaced only once the new one is complete.</source>
        <translation>Der Fortschritt geht auf die Standardfehlerausgabe, das Ergebnis auf die Standardausgabe, gefolgt vom Pfad jeder geschriebenen Datei, einer pro Zeile (auch bei --quiet). Eine ältere Ausgabedatei gleichen Namens wird erst ersetzt, wenn die neue vollständig ist.</translation>
    </message>
    <message>
        <source>Exit status: 0 when the job is done, 1 when it is refused or fails, 2 when the command line is wrong.</source>
        <translation>Rückgabewert: 0, wenn der Vorgang erledigt ist, 1, wenn er abgelehnt wird oder fehlschlägt, 2, wenn die Befehlszeile falsch ist.</translation>
    </message>
    <message>
        <source>show this help and exit</source>
        <translation>diese Hilfe zeigen und beenden</translation>
    </message>
    <message>
        <source>show the version and exit</source>
        <translation>die Version zeigen und beenden</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>Befehle:</translation>
    </message>
    <message>
        <source>Options of %1:</source>
        <extracomment>Over the options that the commands %1 take: &quot;patch, build and voice&quot;.</extracomment>
        <translation>Optionen von %1:</translation>
    </message>
    <message>
        <source>Other options:</source>
        <translation>Weitere Optionen:</translation>
    </message>
    <message>
        <source>Sound slots:%1</source>
        <extracomment>Over the list of the sound slots&apos; numbers and names.</extracomment>
        <translation>Plätze der Warntöne:%1</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Optionen:</translation>
    </message>
    <message>
        <source>POI warning sounds and voices for TomTom navigation devices, from a terminal</source>
        <translation>POI-Warntöne und Stimmen für TomTom-Navigationsgeräte, im Terminal</translation>
    </message>
    <message>
        <source>Options of %1</source>
        <extracomment>A heading of the manual page over the options that the commands %1 take.</extracomment>
        <translation>Optionen von %1</translation>
    </message>
    <message>
        <source>Other options</source>
        <translation>Weitere Optionen</translation>
    </message>
    <message>
        <source>Interrupted by SIGINT or SIGTERM, the program leaves no half-written file and ends by that signal.</source>
        <translation>Bei einer Unterbrechung durch SIGINT oder SIGTERM hinterlässt das Programm keine halb geschriebene Datei und endet durch dieses Signal.</translation>
    </message>
    <message>
        <source>show the header of the container FILE and what each of its modules holds (in a voice, which sample); for a sound file, what sound it is and whether it is ready for a slot, needs conversion or is not a sound</source>
        <translation>den Kopf der Containerdatei FILE zeigen und was jedes ihrer Module enthält (bei einer Stimme, welche Ansage); bei einer Tondatei, welcher Ton es ist und ob er als Warnton bereit ist, umgewandelt werden muss oder kein Ton ist</translation>
    </message>
    <message>
        <source>show the language of the voice folder FOLDER and each sample: its length and loudness, missing, not a sound, or phrase changed since it was made; then the samples still to make</source>
        <translation>die Sprache des Stimmenordners FOLDER und jede Ansage zeigen: Länge und Lautstärke, fehlt, kein Ton oder Text seit der Erstellung geändert; dann die noch zu erstellenden Ansagen</translation>
    </message>
    <message>
        <source>write a copy of the data file FILE, named &quot;new_&quot; followed by its name, in its folder, with the chosen POI warning sounds in place of the device&apos;s own; FILE itself is not changed</source>
        <translation>eine Kopie der Datendatei FILE unter dem Namen &quot;new_&quot; und ihrem Namen in deren Ordner schreiben, mit den gewählten POI-Warntönen anstelle der geräteeigenen; FILE selbst bleibt unverändert</translation>
    </message>
    <message>
        <source>write the last 59 modules of the voice FILE as OGG files, named after what they say, in the folder of FILE (or in the folder given by --into)</source>
        <translation>die letzten 59 Module der Stimme FILE als OGG-Dateien, benannt nach ihrem Inhalt, in den Ordner von FILE schreiben (oder in den mit --into angegebenen Ordner)</translation>
    </message>
    <message>
        <source>join the 59 OGG files of a voice in FOLDER into the voice myvoice.chk in FOLDER; a build refused for missing samples names every one of them</source>
        <translation>die 59 OGG-Dateien einer Stimme in FOLDER zur Stimme myvoice.chk in FOLDER zusammenfügen; wird das Erstellen wegen fehlender Ansagen abgelehnt, werden alle fehlenden genannt</translation>
    </message>
    <message>
        <source>write the device&apos;s 15 POI sounds of the data file FILE into FOLDER (made if missing) as &quot;Beep 1.ogg&quot; ... &quot;Polite 3.ogg&quot;; a slot the file has no module for is skipped with a note</source>
        <translation>die 15 geräteeigenen POI-Töne der Datendatei FILE als &quot;Beep 1.ogg&quot; ... &quot;Polite 3.ogg&quot; in FOLDER schreiben (wird bei Bedarf angelegt); ein Warnton, für den die Datei kein Modul hat, wird mit einem Hinweis übersprungen</translation>
    </message>
    <message>
        <source>write a new voice from the voice FILE with the samples given by --replace replaced, as myvoice.chk in its folder</source>
        <translation>aus der Stimme FILE eine neue Stimme schreiben, in der die mit --replace angegebenen Ansagen ersetzt sind, als myvoice.chk in ihrem Ordner</translation>
    </message>
    <message>
        <source>play the sound file FILE; with --slot and --device, the sound that slot holds in the data file FILE; returns once the whole sound has been heard (or on Ctrl+C)</source>
        <translation>die Tondatei FILE abspielen; mit --slot und --device den Ton, den dieser Platz in der Datendatei FILE hält; kehrt zurück, wenn der ganze Ton zu hören war (oder bei Strg+C)</translation>
    </message>
    <message>
        <source>play the voice folder FOLDER, or the voice file VOICE, as the studio&apos;s Play voice does: a short route, sentence by sentence, from the samples there are</source>
        <translation>den Stimmenordner FOLDER oder die Stimmendatei VOICE abspielen wie &quot;Stimme vorspielen&quot; im Stimmenstudio: eine kurze Route, Satz für Satz, aus den vorhandenen Ansagen</translation>
    </message>
    <message>
        <source>make the missing samples of a voice in FOLDER (made if missing) by speech synthesis, saying the words of FOLDER/phrases.tsv, which is written with the language&apos;s words when missing; the file keeps the language, which later runs speak in; with NAMEs, only those samples (&quot;TurnLeft&quot;); with --changed, only the samples whose phrase has been edited since they were made</source>
        <translation>die fehlenden Ansagen einer Stimme in FOLDER (wird bei Bedarf angelegt) per Sprachsynthese erzeugen, mit dem Wortlaut aus FOLDER/phrases.tsv, die bei Bedarf mit den Texten der Sprache angelegt wird; die Datei merkt sich die Sprache, in der spätere Aufrufe sprechen; mit NAMEn nur diese Ansagen (&quot;TurnLeft&quot;); mit --changed nur die Ansagen, deren Text seit der Erstellung bearbeitet wurde</translation>
    </message>
    <message>
        <source>record the sample NAME (&quot;TurnLeft&quot;) from the sound server&apos;s default input into FOLDER/NAME.ogg, trimmed and levelled to match the other samples; it shows the words to say first, and keeps the take after --seconds, after a second of silence that follows speech, or on Enter; Ctrl+C cancels it and keeps the earlier sample; rumble and hum are filtered out and steady noise (a fan) is reduced</source>
        <translation>die Ansage NAME (&quot;TurnLeft&quot;) vom Standardeingang des Soundservers nach FOLDER/NAME.ogg aufnehmen, zugeschnitten und im Pegel an die anderen Ansagen angeglichen; zuerst wird der zu sprechende Text gezeigt, und die Aufnahme wird nach --seconds, nach einer Sekunde Stille im Anschluss an Sprache oder mit der Eingabetaste behalten; Strg+C bricht ab und behält die frühere Ansage; Rumpeln und Brummen werden herausgefiltert, gleichmäßiges Rauschen (ein Lüfter) wird gemindert</translation>
    </message>
    <message>
        <source>list the sound inputs, the default marked</source>
        <translation>die Toneingänge auflisten, den Standard markiert</translation>
    </message>
    <message>
        <source>the device the file is for: TomTom GO or TomTom Mobile</source>
        <translation>das Gerät, für das die Datei ist: TomTom GO oder TomTom Mobile</translation>
    </message>
    <message>
        <source>go or mobile</source>
        <translation>go oder mobile</translation>
    </message>
    <message>
        <source>put the sound file PATH in place of the POI sound SLOT, given by number or by name; repeat for more slots</source>
        <translation>die Tondatei PATH anstelle des POI-Tons im Platz SLOT einsetzen, angegeben per Nummer oder Name; für weitere Plätze wiederholen</translation>
    </message>
    <message>
        <source>SLOT 0 to 14, or a name of the sound slots</source>
        <translation>SLOT 0 bis 14 oder der Name eines Platzes</translation>
    </message>
    <message>
        <source>go on with a module count that the program does not know, and leave out chosen sounds that the file has no place for, without asking</source>
        <translation>ohne Nachfrage mit einer dem Programm unbekannten Modulanzahl weitermachen und gewählte Töne weglassen, für die die Datei keinen Platz hat</translation>
    </message>
    <message>
        <source>convert the chosen sounds that are ready as well, to level them like the device&apos;s own sounds</source>
        <translation>auch die gewählten Töne umwandeln, die schon bereit sind, um sie im Pegel an die geräteeigenen Töne anzugleichen</translation>
    </message>
    <message>
        <source>cut a sound that fits a slot at no setting to the longest part that fits, with a short fade-out; without it such a sound is refused</source>
        <translation>einen Ton, der bei keiner Einstellung als Warnton passt, auf das längste passende Stück kürzen, mit kurzem Ausblenden; ohne diese Option wird ein solcher Ton abgelehnt</translation>
    </message>
    <message>
        <source>convert sounds that the device cannot play as they are (other formats, Ogg Vorbis too big for a slot) to Ogg Vorbis; without it they are refused</source>
        <translation>Töne, die das Gerät so nicht abspielen kann (andere Formate, Ogg Vorbis zu groß für einen Warnton), in Ogg Vorbis umwandeln; ohne diese Option werden sie abgelehnt</translation>
    </message>
    <message>
        <source>include files that are not sounds as they are, and empty files, which silence their slots&apos; warnings; without it they are refused (on a terminal, patch asks about empty files)</source>
        <translation>Dateien, die keine Töne sind, unverändert übernehmen, ebenso leere Dateien, die ihren Warnton stumm schalten; ohne diese Option werden sie abgelehnt (im Terminal fragt patch bei leeren Dateien nach)</translation>
    </message>
    <message>
        <source>convert without levelling; otherwise converted sounds are set to the median loudness of the device&apos;s own sounds (build: -16 LUFS; voice: the median of the voice&apos;s own samples)</source>
        <translation>ohne Pegelangleichung umwandeln; sonst erhalten umgewandelte Töne die mittlere Lautstärke (Median) der geräteeigenen Töne (build: -16 LUFS; voice: der Median der Ansagen der Stimme)</translation>
    </message>
    <message>
        <source>leave out the progress lines</source>
        <translation>die Fortschrittszeilen weglassen</translation>
    </message>
    <message>
        <source>write the samples into FOLDER (made if missing) instead of the folder of FILE</source>
        <translation>die Ansagen nach FOLDER (wird bei Bedarf angelegt) statt in den Ordner von FILE schreiben</translation>
    </message>
    <message>
        <source>extract a file whose modules are not Ogg sounds</source>
        <translation>auch eine Datei zerlegen, deren Module keine Ogg-Töne sind</translation>
    </message>
    <message>
        <source>replace files of the names written that hold something else; without it they are refused</source>
        <translation>Dateien mit den geschriebenen Namen ersetzen, die etwas anderes enthalten; ohne diese Option werden sie abgelehnt</translation>
    </message>
    <message>
        <source>put the sound file PATH in place of the sample NAME (&quot;TurnLeft&quot;, &quot;turnleft.ogg&quot;); repeat for more</source>
        <translation>die Tondatei PATH anstelle der Ansage NAME einsetzen (&quot;TurnLeft&quot;, &quot;turnleft.ogg&quot;); für weitere wiederholen</translation>
    </message>
    <message>
        <source>write the new voice to PATH</source>
        <translation>die neue Stimme nach PATH schreiben</translation>
    </message>
    <message>
        <source>myvoice.chk in the folder of FILE</source>
        <translation>myvoice.chk im Ordner von FILE</translation>
    </message>
    <message>
        <source>play the sound that the slot SLOT holds in the data file FILE, given by number or by name; needs --device</source>
        <translation>den Ton abspielen, den der Platz SLOT in der Datendatei FILE hält, angegeben per Nummer oder Name; braucht --device</translation>
    </message>
    <message>
        <source>0 to 14, or a name of the sound slots</source>
        <translation>0 bis 14 oder der Name eines Platzes</translation>
    </message>
    <message>
        <source>play a voice or voice folder as a short route</source>
        <translation>eine Stimme oder einen Stimmenordner als kurze Route abspielen</translation>
    </message>
    <message>
        <source>the language of the words and the voice; a regional one (de-AT) takes its language&apos;s words</source>
        <translation>die Sprache der Texte und der Stimme; eine regionale (de-AT) nimmt die Texte ihrer Sprache</translation>
    </message>
    <message>
        <source>en, de, fr, nl, or another of espeak-ng&apos;s voices, with English words</source>
        <translation>en, de, fr, nl oder eine andere Stimme von espeak-ng, mit englischen Texten</translation>
    </message>
    <message>
        <source>the folder&apos;s language, else en</source>
        <translation>die Sprache des Ordners, sonst en</translation>
    </message>
    <message>
        <source>words a minute</source>
        <translation>Wörter pro Minute</translation>
    </message>
    <message>
        <source>the voice&apos;s pitch</source>
        <translation>die Tonhöhe der Stimme</translation>
    </message>
    <message>
        <source>then join the samples into FOLDER/myvoice.chk</source>
        <translation>danach die Ansagen zu FOLDER/myvoice.chk zusammenfügen</translation>
    </message>
    <message>
        <source>speak every sample (or every one named), replacing those that exist</source>
        <translation>jede Ansage (oder jede genannte) sprechen und vorhandene ersetzen</translation>
    </message>
    <message>
        <source>speak again the samples whose phrase has changed since they were made, replacing them</source>
        <translation>die Ansagen, deren Text sich seit der Erstellung geändert hat, neu sprechen und ersetzen</translation>
    </message>
    <message>
        <source>the loudness of the new samples</source>
        <translation>die Lautstärke der neuen Ansagen</translation>
    </message>
    <message>
        <source>the longest the recording may last, in seconds</source>
        <translation>die längste Dauer der Aufnahme, in Sekunden</translation>
    </message>
    <message>
        <source>record from the sound input NAME, as --list-inputs shows it</source>
        <translation>vom Toneingang NAME aufnehmen, wie --list-inputs ihn zeigt</translation>
    </message>
    <message>
        <source>the sound server&apos;s default input</source>
        <translation>der Standardeingang des Soundservers</translation>
    </message>
    <message>
        <source>make the take from the sound file FILE instead of recording it</source>
        <translation>die Aufnahme aus der Tondatei FILE machen, statt aufzunehmen</translation>
    </message>
    <message>
        <source>keep the steady noise under the take (a fan, a hiss) as it is; rumble and hum are still filtered</source>
        <translation>das gleichmäßige Rauschen unter der Aufnahme (ein Lüfter, ein Zischen) belassen; Rumpeln und Brummen werden weiterhin gefiltert</translation>
    </message>
    <message>
        <source>replace the sample if it exists</source>
        <translation>die Ansage ersetzen, wenn sie existiert</translation>
    </message>
    <message>
        <source>%1 (%2; default: %3)</source>
        <extracomment>An option&apos;s text, the values it takes and what holds without it: &quot;words a minute (80 to 450; default: 175)&quot;.</extracomment>
        <translation>%1 (%2; Standard: %3)</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>An option&apos;s text and the values it takes.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 (default: %2)</source>
        <extracomment>An option&apos;s text and what holds without it.</extracomment>
        <translation>%1 (Standard: %2)</translation>
    </message>
    <message>
        <source>list the devices: each mounted FAT volume (or each folder MOUNT) that holds a data file or a voice, with its file system, label and free space, and each data file and voice on it, found by what it holds, not by its name</source>
        <translation>die Geräte auflisten: jedes eingehängte FAT-Laufwerk (oder jeden Ordner MOUNT), das eine Datendatei oder eine Stimme enthält, mit Dateisystem, Bezeichnung und freiem Platz, und jede Datendatei und Stimme darauf, erkannt an ihrem Inhalt, nicht an ihrem Namen</translation>
    </message>
    <message>
        <source>put the data file or voice FILE on the device in place of DEVICE_FILE, a file of the same kind: DEVICE_FILE is first kept as a backup on the computer and checked, the new file is written beside it, synced, renamed over it and read back from the device to check it</source>
        <translation>die Datendatei oder Stimme FILE anstelle von DEVICE_FILE, einer Datei derselben Art, auf das Gerät bringen: DEVICE_FILE wird zuerst als Sicherung auf dem Computer abgelegt und geprüft, die neue Datei daneben geschrieben, auf das Gerät geschrieben, über sie umbenannt und zur Prüfung vom Gerät zurückgelesen</translation>
    </message>
    <message>
        <source>list the backups of device files kept on the computer (of the device at MOUNT only): id, date, device, file and size</source>
        <translation>die auf dem Computer abgelegten Sicherungen von Gerätedateien auflisten (nur die des Geräts bei MOUNT): Kennung, Datum, Gerät, Datei und Größe</translation>
    </message>
    <message>
        <source>write the backup BACKUP (its id, as backups lists it, or the path of its copy) back where it came from on its device, the same safe way as install, after keeping a backup of what is there now</source>
        <translation>die Sicherung BACKUP (ihre Kennung, wie backups sie zeigt, oder der Pfad ihrer Kopie) auf dieselbe sichere Weise wie install dorthin auf ihr Gerät zurückschreiben, woher sie stammt, nachdem das, was jetzt dort liegt, gesichert wurde</translation>
    </message>
    <message>
        <source>the device&apos;s data file or voice that FILE replaces</source>
        <translation>die Datendatei oder Stimme des Geräts, die FILE ersetzt</translation>
    </message>
    <message>
        <source>when the device has no room for the new file beside the old one, remove the old one first, once its backup is checked; without it such a device is refused</source>
        <translation>wenn das Gerät neben der alten Datei keinen Platz für die neue hat, die alte zuerst entfernen, sobald ihre Sicherung geprüft ist; ohne diese Option wird ein solches Gerät abgelehnt</translation>
    </message>
    <message>
        <source>the median of the folder&apos;s samples, %1 without any</source>
        <extracomment>%1 is the level of a voice without samples, &quot;-16&quot;</extracomment>
        <translation>der Median der Ansagen im Ordner, %1 ohne Ansagen</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <extracomment>The numbers an option takes: &quot;80 to 450&quot;, &quot;0,5 to 600&quot;.</extracomment>
        <translation>%1 bis %2</translation>
    </message>
    <message>
        <source>write what info shows as one JSON object, with English keys and numbers as numbers whatever the language</source>
        <translation>was info zeigt, als ein JSON-Objekt ausgeben, mit englischen Schlüsseln und Zahlen als Zahlen, in jeder Sprache gleich</translation>
    </message>
</context>
<context>
    <name>CliInfo</name>
    <message>
        <source>Module</source>
        <translation>Modul</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Offset</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>Inhalt</translation>
    </message>
    <message>
        <source>, sample %1</source>
        <translation>, Ansage %1</translation>
    </message>
    <message>
        <source>Voice folder %1</source>
        <translation>Stimmenordner %1</translation>
    </message>
    <message>
        <source>Language: none kept (speak takes en)</source>
        <translation>Sprache: keine hinterlegt (speak nimmt en)</translation>
    </message>
    <message>
        <source>Language: %1</source>
        <translation>Sprache: %1</translation>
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
        <translation>fehlt</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>A voice sample&apos;s state: its file is empty</extracomment>
        <translation>leer</translation>
    </message>
    <message>
        <source>too short to measure its loudness</source>
        <translation>zu kurz, um die Lautstärke zu messen</translation>
    </message>
    <message>
        <source>; needs conversion: %1</source>
        <translation>; muss umgewandelt werden: %1</translation>
    </message>
    <message>
        <source>; phrase changed</source>
        <translation>; Text geändert</translation>
    </message>
    <message>
        <source>Phrase changed since made: %1 (speak --changed makes them again): %2</source>
        <translation>Text seit der Erstellung geändert: %1 (speak --changed erzeugt sie neu): %2</translation>
    </message>
    <message>
        <source>Still to make: none; every sample is there.</source>
        <translation>Noch zu erstellen: keine; alle Ansagen sind vorhanden.</translation>
    </message>
    <message>
        <source>Still to make: %1 of %2: %3</source>
        <translation>Noch zu erstellen: %1 von %2: %3</translation>
    </message>
    <message>
        <source>Loudness: %1</source>
        <translation>Lautstärke: %1</translation>
    </message>
    <message>
        <source>Language: not known; %1 cannot be used</source>
        <translation>Sprache: unbekannt; %1 kann nicht verwendet werden</translation>
    </message>
</context>
<context>
    <name>CliManual</name>
    <message>
        <source>User Commands</source>
        <translation>Dienstprogramme für Benutzer</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>BEZEICHNUNG</translation>
    </message>
    <message>
        <source>SYNOPSIS</source>
        <translation>ÜBERSICHT</translation>
    </message>
    <message>
        <source>DESCRIPTION</source>
        <translation>BESCHREIBUNG</translation>
    </message>
    <message>
        <source>COMMANDS</source>
        <translation>BEFEHLE</translation>
    </message>
    <message>
        <source>OPTIONS</source>
        <translation>OPTIONEN</translation>
    </message>
    <message>
        <source>SOUND SLOTS</source>
        <translation>PLÄTZE DER WARNTÖNE</translation>
    </message>
    <message>
        <source>OUTPUT</source>
        <translation>AUSGABE</translation>
    </message>
    <message>
        <source>EXIT STATUS</source>
        <translation>EXIT-STATUS</translation>
    </message>
    <message>
        <source>EXAMPLES</source>
        <translation>BEISPIELE</translation>
    </message>
</context>
<context>
    <name>CliPlay</name>
    <message>
        <source>%1 has none of the samples the sentences are made of</source>
        <translation>%1 hat keine der Ansagen, aus denen die Sätze bestehen</translation>
    </message>
    <message>
        <source>%1 cannot be played: %2</source>
        <translation>%1 kann nicht abgespielt werden: %2</translation>
    </message>
</context>
<context>
    <name>CliRecord</name>
    <message>
        <source>No sound input is available.</source>
        <translation>Es ist kein Toneingang verfügbar.</translation>
    </message>
    <message>
        <source>Sound inputs (--input takes the name; * is the default):</source>
        <translation>Toneingänge (--input nimmt den Namen; * ist der Standard):</translation>
    </message>
    <message>
        <source>%1 exists already; nothing was recorded; give --overwrite to replace it</source>
        <translation>%1 existiert bereits; es wurde nichts aufgenommen; mit --overwrite wird die Datei ersetzt</translation>
    </message>
    <message>
        <source>%1 cannot be used: it lasts %2 s, longer than the %3 s a take may last</source>
        <translation>%1 kann nicht verwendet werden: der Ton dauert %2 s, länger als die %3 s, die eine Aufnahme dauern darf</translation>
    </message>
    <message>
        <source>%1 cannot be used: %2</source>
        <translation>%1 kann nicht verwendet werden: %2</translation>
    </message>
    <message>
        <source>there is no sound input named &apos;%1&apos;; there is no sound input at all; nothing was recorded</source>
        <translation>es gibt keinen Toneingang namens &apos;%1&apos;; es gibt überhaupt keinen Toneingang; es wurde nichts aufgenommen</translation>
    </message>
    <message>
        <source>there is no sound input named &apos;%1&apos;; nothing was recorded. The inputs (* is the default):
%2</source>
        <translation>es gibt keinen Toneingang namens &apos;%1&apos;; es wurde nichts aufgenommen. Die Eingänge (* ist der Standard):
%2</translation>
    </message>
    <message>
        <source>Say: %1</source>
        <translation>Sprechen Sie: %1</translation>
    </message>
    <message>
        <source>Recording %1 for up to %2 s: speak now; Enter keeps the take, Ctrl+C cancels it</source>
        <translation>Aufnahme von %1 für bis zu %2 s: jetzt sprechen; Eingabe behält die Aufnahme, Strg+C bricht ab</translation>
    </message>
    <message>
        <source>recording cancelled; the earlier %1 is kept</source>
        <translation>Aufnahme abgebrochen; die frühere Datei %1 bleibt erhalten</translation>
    </message>
    <message>
        <source>recording cancelled; %1 was not written</source>
        <translation>Aufnahme abgebrochen; %1 wurde nicht geschrieben</translation>
    </message>
    <message>
        <source>the sound input went away while it recorded</source>
        <translation>der Toneingang ist während der Aufnahme verschwunden</translation>
    </message>
    <message>
        <source>nothing was recorded; %1 was not written</source>
        <translation>es wurde nichts aufgenommen; %1 wurde nicht geschrieben</translation>
    </message>
    <message>
        <source>the sound input went away while it recorded; %1 keeps the %2 s that came before</source>
        <translation>der Toneingang ist während der Aufnahme verschwunden; %1 behält die %2 s davor</translation>
    </message>
    <message>
        <source>Done - %1 recorded: %2 s, %3 LUFS.</source>
        <translation>Fertig - %1 aufgenommen: %2 s, %3 LUFS.</translation>
    </message>
    <message>
        <source>nothing was heard in 3 s; nothing was recorded. Is the input muted or turned down?</source>
        <translation>in 3 s war nichts zu hören; es wurde nichts aufgenommen. Ist der Eingang stumm geschaltet oder zu leise eingestellt?</translation>
    </message>
    <message>
        <source>Done - %1 recorded: %2 s, too short to measure its loudness.</source>
        <translation>Fertig - %1 aufgenommen: %2 s, zu kurz, um die Lautstärke zu messen.</translation>
    </message>
</context>
<context>
    <name>Container</name>
    <message>
        <source>its table of %1 modules is too large to be read.</source>
        <translation>ihre Tabelle mit %1 Modulen ist zu groß zum Lesen.</translation>
    </message>
    <message>
        <source>the offset of module %1</source>
        <translation>der Offset von Modul %1</translation>
    </message>
    <message>
        <source>the end offset</source>
        <translation>der End-Offset</translation>
    </message>
    <message>
        <source>%1 (%2) is out of range.</source>
        <translation>%1 (%2) liegt außerhalb des gültigen Bereichs.</translation>
    </message>
    <message>
        <source>the first module starts inside the header.</source>
        <translation>das erste Modul beginnt innerhalb des Kopfes.</translation>
    </message>
    <message>
        <source>%1 is smaller than the one before it.</source>
        <translation>%1 ist kleiner als der vorige.</translation>
    </message>
    <message>
        <source>module %1 reaches past the end of the file.</source>
        <translation>Modul %1 reicht über das Dateiende hinaus.</translation>
    </message>
    <message>
        <source>File size confirmed</source>
        <translation>Dateigröße bestätigt</translation>
    </message>
    <message>
        <source>File size mismatch!  Reported:%1 Actual:%2</source>
        <translation>Dateigröße stimmt nicht!  Angegeben:%1 Tatsächlich:%2</translation>
    </message>
    <message>
        <source>it is %1 bytes long, too short to hold a module count.</source>
        <translation>sie ist %1 Bytes lang, zu kurz für eine Modulanzahl.</translation>
    </message>
    <message>
        <source>its module count %1 is out of range.</source>
        <translation>ihre Modulanzahl %1 liegt außerhalb des gültigen Bereichs.</translation>
    </message>
    <message>
        <source>%1 Number of modules: %2 File size: %3</source>
        <translation>%1 Anzahl Module: %2 Dateigröße: %3</translation>
    </message>
    <message>
        <source>its sound&apos;s header does not agree with its length of %1 bytes</source>
        <translation>der Kopf seines Tons passt nicht zu seiner Länge von %1 Bytes</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>wrapped sound of %1 bytes</source>
        <translation>verpackter Ton mit %1 Bytes</translation>
    </message>
    <message>
        <source>Ogg sound</source>
        <translation>Ogg-Ton</translation>
    </message>
    <message>
        <source>other data</source>
        <translation>andere Daten</translation>
    </message>
    <message>
        <source>damaged: %1</source>
        <translation>beschädigt: %1</translation>
    </message>
    <message>
        <source>Module %1 of %2, where the device keeps %3, is not a wrapped sound (%4).</source>
        <translation>Modul %1 von %2, in dem das Gerät %3 ablegt, ist kein verpackter Ton (%4).</translation>
    </message>
    <message numerus="yes">
        <source>a header for %n modules does not fit in its %1 bytes.</source>
        <translation>
            <numerusform>ein Kopf für %n Modul passt nicht in ihre %1 Bytes.</numerusform>
            <numerusform>ein Kopf für %n Module passt nicht in ihre %1 Bytes.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 has %n modules: on a %2 it has no module for %3.</source>
        <translation>
            <numerusform>%1 hat %n Modul: auf einem %2 hat sie kein Modul für %3.</numerusform>
            <numerusform>%1 hat %n Module: auf einem %2 hat sie kein Modul für %3.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Device</name>
    <message>
        <source>data file</source>
        <translation>Datendatei</translation>
    </message>
    <message>
        <source>voice</source>
        <translation>Stimme</translation>
    </message>
    <message>
        <source>there is no backup %1 (tollmere-cli backups lists them)</source>
        <translation>es gibt keine Sicherung %1 (tollmere-cli backups listet sie auf)</translation>
    </message>
    <message>
        <source>%1 names %2 backups; give more of its digits, or the backup&apos;s path</source>
        <translation>%1 passt auf %2 Sicherungen; geben Sie mehr Ziffern an oder den Pfad der Sicherung</translation>
    </message>
    <message>
        <source>it is not an ordinary file.</source>
        <translation>sie ist keine gewöhnliche Datei.</translation>
    </message>
    <message>
        <source>Backing up %1 into %2</source>
        <translation>%1 wird in %2 gesichert</translation>
    </message>
    <message>
        <source>The backup %1 did not read back as it was written (%2). Nothing on the device was changed.</source>
        <translation>Die Sicherung %1 ließ sich nicht so zurücklesen, wie sie geschrieben wurde (%2). Auf dem Gerät wurde nichts geändert.</translation>
    </message>
    <message>
        <source>its bytes differ</source>
        <translation>ihre Bytes weichen ab</translation>
    </message>
    <message>
        <source>The backup of the earlier file is %1.</source>
        <translation>Die Sicherung der bisherigen Datei ist %1.</translation>
    </message>
    <message>
        <source>The device %1 went away after the new file was put in place as %2, before it could be read back and checked.</source>
        <translation>Das Gerät %1 wurde getrennt, nachdem die neue Datei als %2 an ihren Platz gesetzt war, bevor sie zurückgelesen und geprüft werden konnte.</translation>
    </message>
    <message>
        <source>The device %1 went away while the new file was written. %2 on it was not changed: the new file never took its place.</source>
        <translation>Das Gerät %1 wurde getrennt, während die neue Datei geschrieben wurde. %2 darauf wurde nicht geändert: die neue Datei hat ihren Platz nie eingenommen.</translation>
    </message>
    <message>
        <source>%1 is %2 long; a FAT device holds files of at most 4 GB.</source>
        <translation>%1 ist %2 groß; ein FAT-Gerät fasst Dateien von höchstens 4 GB.</translation>
    </message>
    <message>
        <source>The device %1 has no room for %2 (%3).</source>
        <translation>Das Gerät %1 hat keinen Platz für %2 (%3).</translation>
    </message>
    <message>
        <source>The device %1 has no room for the new file beside the old one.

The old file %2 can be removed first: its backup is kept, checked, at %3, and is put back should the new file fail.

Remove the old file first?</source>
        <translation>Das Gerät %1 hat neben der alten Datei keinen Platz für die neue.

Die alte Datei %2 kann zuerst entfernt werden: ihre geprüfte Sicherung liegt in %3 und wird zurückgeschrieben, falls die neue Datei scheitert.

Die alte Datei zuerst entfernen?</translation>
    </message>
    <message>
        <source>No room on the device</source>
        <translation>Kein Platz auf dem Gerät</translation>
    </message>
    <message>
        <source>Removing the old %1 (its backup is %2)</source>
        <translation>Die alte %1 wird entfernt (ihre Sicherung ist %2)</translation>
    </message>
    <message>
        <source>The old file was put back from its backup.</source>
        <translation>Die alte Datei wurde aus ihrer Sicherung zurückgeschrieben.</translation>
    </message>
    <message>
        <source>The old file could not be put back (%1); its backup is %2.</source>
        <translation>Die alte Datei konnte nicht zurückgeschrieben werden (%1); ihre Sicherung ist %2.</translation>
    </message>
    <message>
        <source>Writing %1 onto the device as %2</source>
        <translation>%1 wird als %2 auf das Gerät geschrieben</translation>
    </message>
    <message>
        <source>The device %1 has no room for %2 (%3), even without the old file.</source>
        <translation>Das Gerät %1 hat selbst ohne die alte Datei keinen Platz für %2 (%3).</translation>
    </message>
    <message>
        <source>%1 is not what was kept: its digest differs from the one the backup&apos;s manifest lists. Nothing on the device was changed.</source>
        <translation>%1 ist nicht das, was gesichert wurde: seine Prüfsumme weicht von der im Verzeichnis der Sicherung ab. Auf dem Gerät wurde nichts geändert.</translation>
    </message>
    <message>
        <source>Reading %1 back from the device</source>
        <translation>%1 wird vom Gerät zurückgelesen</translation>
    </message>
    <message>
        <source>its bytes differ from those written</source>
        <translation>ihre Bytes weichen von den geschriebenen ab</translation>
    </message>
    <message>
        <source>The device did not keep what was written: %1 read back is not the file that was written (%2).</source>
        <translation>Das Gerät hat nicht behalten, was geschrieben wurde: %1 ist zurückgelesen nicht die Datei, die geschrieben wurde (%2).</translation>
    </message>
    <message>
        <source>The earlier file was put back from its backup %1; the device may be failing.</source>
        <translation>Die bisherige Datei wurde aus ihrer Sicherung %1 zurückgeschrieben; das Gerät ist womöglich defekt.</translation>
    </message>
    <message>
        <source>The earlier file could not be put back (%1); its backup is %2.</source>
        <translation>Die bisherige Datei konnte nicht zurückgeschrieben werden (%1); ihre Sicherung ist %2.</translation>
    </message>
    <message>
        <source>%1 is on a device that is read-only (a write-protected card, or mounted read-only). Nothing was changed.</source>
        <translation>%1 liegt auf einem schreibgeschützten Gerät (eine Karte mit Schreibschutz oder schreibgeschützt eingehängt). Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>The device %1 went away while %2 was backed up. Nothing on it was changed.</source>
        <translation>Das Gerät %1 wurde getrennt, während %2 gesichert wurde. Darauf wurde nichts geändert.</translation>
    </message>
    <message>
        <source>its backup was kept already: %1</source>
        <translation>seine Sicherung war schon abgelegt: %1</translation>
    </message>
    <message>
        <source>its backup is %1</source>
        <translation>seine Sicherung ist %1</translation>
    </message>
    <message>
        <source>%1 is neither a data file nor a voice that a device takes; nothing was changed.</source>
        <translation>%1 ist weder eine Datendatei noch eine Stimme, die ein Gerät annimmt; es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>%1 is not whole: its header says %2 bytes and it holds %3; nothing was changed.</source>
        <translation>%1 ist nicht vollständig: sein Kopf nennt %2 Bytes, es enthält %3; es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>%1 is not a file on the device (a data file or a voice to replace); nothing was changed.</source>
        <translation>%1 ist keine Datei auf dem Gerät (eine zu ersetzende Datendatei oder Stimme); es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>%1 and %2 are the same file; nothing was changed.</source>
        <translation>%1 und %2 sind dieselbe Datei; es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>%1 is neither a data file nor a voice; a file goes on the device only in place of one of its kind. Nothing was changed.</source>
        <translation>%1 ist weder eine Datendatei noch eine Stimme; eine Datei kommt nur anstelle einer Datei ihrer Art auf das Gerät. Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>%1 is a %2 and %3 is a %4; a file goes on the device only in place of one of its kind. Nothing was changed.</source>
        <translation>%1 ist eine %2 und %3 eine %4; eine Datei kommt nur anstelle einer Datei ihrer Art auf das Gerät. Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>Done - %1 is on the device as %2, read back and checked; %3.</source>
        <translation>Fertig - %1 ist als %2 auf dem Gerät, zurückgelesen und geprüft; %3.</translation>
    </message>
    <message>
        <source>The device %1 that the backup %2 came from is not mounted; nothing was changed.</source>
        <translation>Das Gerät %1, von dem die Sicherung %2 stammt, ist nicht eingehängt; es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>The backup %1 names no place on its device (%2); nothing was changed.</source>
        <translation>Die Sicherung %1 nennt keinen Ort auf ihrem Gerät (%2); es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>The folder of %1 is not on the device any more; nothing was changed.</source>
        <translation>Der Ordner von %1 ist nicht mehr auf dem Gerät; es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>%1 is not an ordinary file; nothing was changed.</source>
        <translation>%1 ist keine gewöhnliche Datei; es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>Done - the backup %1 is on the device again as %2, read back and checked.</source>
        <translation>Fertig - die Sicherung %1 ist wieder als %2 auf dem Gerät, zurückgelesen und geprüft.</translation>
    </message>
    <message>
        <source>What it replaced: %1.</source>
        <translation>Was sie ersetzt hat: %1.</translation>
    </message>
    <message>
        <source>kept already</source>
        <translation>schon gesichert</translation>
    </message>
    <message>
        <source>%1 is not a file on the device; nothing was kept.</source>
        <translation>%1 ist keine Datei auf dem Gerät; es wurde nichts gesichert.</translation>
    </message>
    <message>
        <source>Done - %1 was kept already: %2</source>
        <translation>Fertig - %1 war schon gesichert: %2</translation>
    </message>
    <message>
        <source>Done - %1 is kept at %2</source>
        <translation>Fertig - %1 ist gesichert in %2</translation>
    </message>
    <message>
        <source>The device %1 went away while the new file was written, after the old %2 had been removed to make room: the device holds neither. tollmere-cli restore puts the old one back, or Restore in the Devices window.</source>
        <translation>Das Gerät %1 wurde getrennt, während die neue Datei geschrieben wurde, nachdem die alte %2 entfernt worden war, um Platz zu schaffen: das Gerät enthält keine von beiden. tollmere-cli restore schreibt die alte zurück, oder Wiederherstellen im Fenster Geräte.</translation>
    </message>
</context>
<context>
    <name>DeviceOffer</name>
    <message>
        <source>Put %1 on the device as %2?

The device&apos;s %2 is kept as a backup on this computer first, and the new file is read back from the device and checked.</source>
        <translation>%1 als %2 auf das Gerät bringen?

%2 des Geräts wird zuerst auf diesem Computer gesichert, und die neue Datei wird vom Gerät zurückgelesen und geprüft.</translation>
    </message>
    <message>
        <source>Put on the device</source>
        <translation>Auf das Gerät bringen</translation>
    </message>
</context>
<context>
    <name>ExportSounds</name>
    <message>
        <source>%1 Skipped.</source>
        <extracomment>%1 says why a sound is not in the file</extracomment>
        <translation>%1 Übersprungen.</translation>
    </message>
    <message>
        <source>The file %1
holds none of the 15 POI sounds of a %2: no module where a %2 keeps them holds a wrapped sound. Nothing was written.</source>
        <translation>Die Datei %1
enthält keinen der 15 POI-Töne eines %2: kein Modul, in dem ein %2 sie ablegt, enthält einen verpackten Ton. Es wurde nichts geschrieben.</translation>
    </message>
    <message numerus="yes">
        <source>Done - %n sounds written.</source>
        <translation>
            <numerusform>Fertig - %n Ton geschrieben.</numerusform>
            <numerusform>Fertig - %n Töne geschrieben.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FolderLock</name>
    <message>
        <source>another program</source>
        <translation>ein anderes Programm</translation>
    </message>
    <message>
        <source>process %1</source>
        <translation>Prozess %1</translation>
    </message>
    <message>
        <source>%1, process %2</source>
        <translation>%1, Prozess %2</translation>
    </message>
    <message>
        <source>The voice folder %1 is in use by another job (%2); nothing was done. Try again once it has ended.</source>
        <translation>Der Stimmenordner %1 wird von einem anderen Auftrag benutzt (%2); es wurde nichts getan. Versuchen Sie es erneut, wenn er beendet ist.</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>chk files (*.chk)|*.chk|All files (*.*)|*.*</source>
        <translation>chk-Dateien (*.chk)|*.chk|Alle Dateien (*.*)|*.*</translation>
    </message>
    <message>
        <source>ogg sound files (*.ogg)|*.ogg|All files (*.*)|*.*</source>
        <translation>OGG-Tondateien (*.ogg)|*.ogg|Alle Dateien (*.*)|*.*</translation>
    </message>
    <message>
        <source>will be converted to Ogg Vorbis, mono</source>
        <translation>wird in Ogg Vorbis (mono) umgewandelt</translation>
    </message>
    <message>
        <source>will be levelled like the other sounds</source>
        <translation>wird im Pegel an die anderen Töne angeglichen</translation>
    </message>
    <message>
        <source>the device&apos;s own sound will be levelled like the other sounds</source>
        <translation>der geräteeigene Ton wird im Pegel an die anderen Töne angeglichen</translation>
    </message>
    <message>
        <source>will be converted to Ogg Vorbis, mono, but cannot be: %1</source>
        <translation>soll in Ogg Vorbis (mono) umgewandelt werden, was nicht geht: %1</translation>
    </message>
    <message>
        <source>will be levelled like the other sounds, but cannot be: %1</source>
        <translation>soll im Pegel an die anderen Töne angeglichen werden, was nicht geht: %1</translation>
    </message>
    <message>
        <source>the device&apos;s own sound will be levelled like the other sounds, but cannot be: %1</source>
        <translation>der geräteeigene Ton soll im Pegel an die anderen Töne angeglichen werden, was nicht geht: %1</translation>
    </message>
    <message>
        <source>will be converted to Ogg Vorbis, mono, and becomes %1</source>
        <extracomment>%1: what the sound becomes, e.g. &quot;60.0 s → 58.7 s, 16 kHz, quality −1, 118 KB&quot;</extracomment>
        <translation>wird in Ogg Vorbis (mono) umgewandelt und ergibt %1</translation>
    </message>
    <message>
        <source>will be levelled like the other sounds, and becomes %1</source>
        <translation>wird im Pegel an die anderen Töne angeglichen und ergibt %1</translation>
    </message>
    <message>
        <source>the device&apos;s own sound will be levelled like the other sounds, and becomes %1</source>
        <translation>der geräteeigene Ton wird im Pegel an die anderen Töne angeglichen und ergibt %1</translation>
    </message>
</context>
<context>
    <name>GenerateNewFile</name>
    <message>
        <source>This DATA.CHK file appears to have %1 modules.
Since I haven&apos;t seen this number before I can&apos;t be sure that
the resulting file will work.

You can continue or cancel, the choice is yours</source>
        <translation>Diese DATA.CHK-Datei scheint %1 Module zu haben.
Da mir diese Anzahl noch nicht begegnet ist, kann ich nicht sicher sein,
dass die erzeugte Datei funktioniert.

Sie können fortfahren oder abbrechen, Sie haben die Wahl</translation>
    </message>
    <message>
        <source>Unknown file version</source>
        <translation>Unbekannte Dateiversion</translation>
    </message>
    <message>
        <source>Sounds left out</source>
        <translation>Weggelassene Töne</translation>
    </message>
    <message>
        <source>%1 (the device&apos;s own sound)</source>
        <translation>%1 (der geräteeigene Ton)</translation>
    </message>
    <message>
        <source>silences this warning</source>
        <translation>schaltet diese Warnung stumm</translation>
    </message>
    <message>
        <source>Verifying %1</source>
        <translation>Prüfe %1</translation>
    </message>
    <message>
        <source>The new file would be %1 bytes long, more than a container can hold (%2 bytes).</source>
        <translation>Die neue Datei wäre %1 Bytes lang, mehr als ein Container fassen kann (%2 Bytes).</translation>
    </message>
    <message>
        <source>Including %1 for %2</source>
        <translation>Füge %1 für %2 ein</translation>
    </message>
    <message>
        <source>Calculating new parameters</source>
        <translation>Berechne neue Parameter</translation>
    </message>
    <message>
        <source>Recalculating header </source>
        <translation>Berechne Kopf neu </translation>
    </message>
    <message>
        <source>New File Size is %1</source>
        <translation>Neue Dateigröße ist %1</translation>
    </message>
    <message>
        <source>Writing CHK file </source>
        <translation>Schreibe CHK-Datei </translation>
    </message>
    <message>
        <source>Writing CHK file - Sounds</source>
        <translation>Schreibe CHK-Datei - Töne</translation>
    </message>
    <message>
        <source>Done - real new file size is %1</source>
        <translation>Fertig - tatsächliche neue Dateigröße ist %1</translation>
    </message>
    <message numerus="yes">
        <source>it has %n modules; a data file has at least %1.</source>
        <translation>
            <numerusform>sie hat %n Modul; eine Datendatei hat mindestens %1.</numerusform>
            <numerusform>sie hat %n Module; eine Datendatei hat mindestens %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This file has %n modules; on a %1 it has no place for these sounds:

%2

Go on without them?</source>
        <translation>
            <numerusform>Diese Datei hat %n Modul; auf einem %1 hat sie keinen Platz für diese Töne:

%2

Ohne sie weitermachen?</numerusform>
            <numerusform>Diese Datei hat %n Module; auf einem %1 hat sie keinen Platz für diese Töne:

%2

Ohne sie weitermachen?</numerusform>
        </translation>
    </message>
    <message>
        <source>This file is a voice, not a data file: patching it would put POI warning sounds in place of its spoken words.</source>
        <translation>Diese Datei ist eine Stimme, keine Datendatei: Eine Bearbeitung würde POI-Warntöne an die Stelle ihrer gesprochenen Ansagen setzen.</translation>
    </message>
</context>
<context>
    <name>JobIO</name>
    <message>
        <source>a folder of that name is in the way.</source>
        <translation>ein Ordner dieses Namens steht im Weg.</translation>
    </message>
    <message>
        <source>it is not an ordinary file.</source>
        <translation>sie ist keine gewöhnliche Datei.</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>und %1 weitere</translation>
    </message>
    <message>
        <source>The file to write already exists with other contents:

%1

Replace it?</source>
        <translation>Die zu schreibende Datei existiert bereits mit anderem Inhalt:

%1

Ersetzen?</translation>
    </message>
    <message>
        <source>All %1 files to write already exist with other contents:

%2

Replace them?</source>
        <translation>Alle %1 zu schreibenden Dateien existieren bereits mit anderem Inhalt:

%2

Ersetzen?</translation>
    </message>
    <message>
        <source>%1 of the %2 files to write already exists with other contents:

%3

Replace it?</source>
        <translation>%1 der %2 zu schreibenden Dateien existiert bereits mit anderem Inhalt:

%3

Ersetzen?</translation>
    </message>
    <message>
        <source>%1 of the %2 files to write already exist with other contents:

%3

Replace them?</source>
        <translation>%1 der %2 zu schreibenden Dateien existieren bereits mit anderem Inhalt:

%3

Ersetzen?</translation>
    </message>
    <message>
        <source>Replace files</source>
        <translation>Dateien ersetzen</translation>
    </message>
    <message>
        <source>(memory)</source>
        <translation>(Speicher)</translation>
    </message>
    <message>
        <source>The file %1
cannot be opened: %2</source>
        <translation>Die Datei %1
kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>The file %1
cannot be read: %2</source>
        <translation>Die Datei %1
kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>The file %1
cannot be written: %2</source>
        <translation>Die Datei %1
kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>The file %1
is damaged or is not a container file:
%2</source>
        <translation>Die Datei %1
ist beschädigt oder keine Containerdatei:
%2</translation>
    </message>
    <message>
        <source>The file %1
is %2 bytes long, and a container can address at most 2 GiB (%3 bytes): it cannot be read as one.</source>
        <translation>Die Datei %1
ist %2 Bytes lang, und ein Container kann höchstens 2 GiB (%3 Bytes) adressieren: sie kann nicht als Container gelesen werden.</translation>
    </message>
    <message>
        <source>The file %1
is the source file itself and cannot be replaced.</source>
        <translation>Die Datei %1
ist die Quelldatei selbst und kann nicht ersetzt werden.</translation>
    </message>
    <message>
        <source>the folder cannot be made: %1.</source>
        <translation>der Ordner kann nicht angelegt werden: %1.</translation>
    </message>
    <message>
        <source>The file %1
would replace %2, one of the files it is made from, and is not written.</source>
        <translation>Die Datei %1
würde %2 ersetzen, eine der Dateien, aus denen sie entsteht, und wird nicht geschrieben.</translation>
    </message>
    <message>
        <source>the file ended early; it was changed or damaged.</source>
        <translation>die Datei endete zu früh; sie wurde verändert oder beschädigt.</translation>
    </message>
    <message>
        <source>

I have to abort</source>
        <translation>

Ich muss abbrechen</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
</context>
<context>
    <name>Numbers</name>
    <message>
        <source>%1 bytes</source>
        <translation>%1 Bytes</translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1 KB</translation>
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
        <translation>Es ist keine Tonausgabe verfügbar.</translation>
    </message>
    <message>
        <source>The sound is empty.</source>
        <translation>Der Ton ist leer.</translation>
    </message>
    <message>
        <source>The sound output takes no format this sound can be played in.</source>
        <translation>Die Tonausgabe kann kein Format annehmen, in dem dieser Ton abspielbar ist.</translation>
    </message>
</context>
<context>
    <name>Recording</name>
    <message>
        <source>No sound input is available.</source>
        <translation>Es ist kein Toneingang verfügbar.</translation>
    </message>
    <message>
        <source>The sound input went away while it recorded.</source>
        <translation>Der Toneingang ist während der Aufnahme verschwunden.</translation>
    </message>
    <message>
        <source>There is no sound input named %1.</source>
        <translation>Es gibt keinen Toneingang namens %1.</translation>
    </message>
</context>
<context>
    <name>SampleState</name>
    <message>
        <source>not a sound: %1</source>
        <extracomment>A voice sample&apos;s state; %1 says why</extracomment>
        <translation>kein Ton: %1</translation>
    </message>
    <message>
        <source>not an ordinary file</source>
        <translation>keine gewöhnliche Datei</translation>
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
        <translation>Abgebrochen!</translation>
    </message>
</context>
<context>
    <name>SoundConversion</name>
    <message>
        <source>The sound lasts %1; at most %2 fits in a slot.</source>
        <translation>Der Ton dauert %1; höchstens %2 passen in einen Warnton.</translation>
    </message>
    <message>
        <source>The sound lasts %1; at most %2 is converted.</source>
        <translation>Der Ton dauert %1; höchstens %2 werden umgewandelt.</translation>
    </message>
    <message>
        <source>the conversion was stopped</source>
        <translation>die Umwandlung wurde gestoppt</translation>
    </message>
    <message>
        <source>the Ogg Vorbis encoder gave %1 frames for %2</source>
        <translation>der Ogg-Vorbis-Encoder lieferte %1 Frames für %2</translation>
    </message>
    <message>
        <source>it no longer fits at %1 Hz</source>
        <translation>der Ton passt bei %1 Hz nicht mehr</translation>
    </message>
    <message>
        <source>the Ogg Vorbis encoder keeps its peaks above %1 dBTP</source>
        <translation>der Ogg-Vorbis-Encoder lässt die Spitzen über %1 dBTP</translation>
    </message>
    <message>
        <source>the take is silence: nothing was heard</source>
        <translation>die Aufnahme ist Stille: es war nichts zu hören</translation>
    </message>
    <message>
        <source>more than %1</source>
        <translation>mehr als %1</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>%1 s %2 cut to %3 s with a fade-out, %4 kHz, quality %5, %6</source>
        <extracomment>seconds before, an arrow, seconds after, kHz, quality, size</extracomment>
        <translation>%1 s %2 gekürzt auf %3 s mit Ausblenden, %4 kHz, Qualität %5, %6</translation>
    </message>
    <message>
        <source>%1 s %2 %3 s, %4 kHz, quality %5, %6</source>
        <translation>%1 s %2 %3 s, %4 kHz, Qualität %5, %6</translation>
    </message>
    <message>
        <source>the take is empty</source>
        <translation>die Aufnahme ist leer</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>gestoppt</translation>
    </message>
    <message>
        <source>the sound is too long: it lasts more than %1</source>
        <translation>der Ton ist zu lang: er dauert mehr als %1</translation>
    </message>
    <message>
        <source>the sound cannot be resampled from %1 Hz</source>
        <translation>der Ton kann nicht von %1 Hz umgerechnet werden</translation>
    </message>
    <message>
        <source>the Ogg Vorbis encoder takes one channel, not %1</source>
        <translation>der Ogg-Vorbis-Encoder nimmt einen Kanal, nicht %1</translation>
    </message>
    <message>
        <source>the Ogg Vorbis encoder cannot start at %1 Hz, quality %2</source>
        <translation>der Ogg-Vorbis-Encoder kann bei %1 Hz, Qualität %2 nicht starten</translation>
    </message>
</context>
<context>
    <name>SoundIntake</name>
    <message>
        <source>File to large</source>
        <translation>Datei zu groß</translation>
    </message>
    <message>
        <source>The file %1
is too big to be included.</source>
        <translation>Die Datei %1
ist zu groß zum Einfügen.</translation>
    </message>
    <message>
        <source>%1, %2, %3 %4, %5 Hz, %6 s, </source>
        <translation>%1, %2, %3 %4, %5 Hz, %6 s, </translation>
    </message>
    <message>
        <source>channel</source>
        <translation>Kanal</translation>
    </message>
    <message>
        <source>channels</source>
        <translation>Kanäle</translation>
    </message>
    <message>
        <source>%1 bytes: %2</source>
        <translation>%1 Bytes: %2</translation>
    </message>
    <message>
        <source>no loudness (silence, or no sound)</source>
        <translation>keine Lautstärke (Stille oder kein Ton)</translation>
    </message>
    <message>
        <source>true peak %1 dBTP</source>
        <translation>True Peak %1 dBTP</translation>
    </message>
    <message>
        <source>too short to measure its loudness, %1</source>
        <translation>zu kurz, um die Lautstärke zu messen, %1</translation>
    </message>
    <message>
        <source>%1 LUFS, %2</source>
        <translation>%1 LUFS, %2</translation>
    </message>
    <message>
        <source>levelled like the other sounds</source>
        <translation>im Pegel an die anderen Töne angeglichen</translation>
    </message>
    <message>
        <source>empty: %1</source>
        <translation>leer: %1</translation>
    </message>
    <message>
        <source>Converting %1 of %2 - %3%</source>
        <translation>Wandle %1 von %2 um - %3%</translation>
    </message>
    <message>
        <source>The sound %1
for %2 cannot be converted: %3</source>
        <translation>Der Ton %1
für %2 kann nicht umgewandelt werden: %3</translation>
    </message>
    <message>
        <source>Cut sounds</source>
        <translation>Töne kürzen</translation>
    </message>
    <message>
        <source>These sounds fit at no setting:

%1

OK keeps the part of each that fits, with a short fade-out; Cancel writes nothing.</source>
        <translation>Diese Töne passen bei keiner Einstellung:

%1

OK behält von jedem das passende Stück, mit kurzem Ausblenden; Abbrechen schreibt nichts.</translation>
    </message>
    <message>
        <source>%1: %2
    %3
    becomes %4</source>
        <translation>%1: %2
    %3
    wird zu %4</translation>
    </message>
    <message>
        <source>Convert sounds</source>
        <translation>Töne umwandeln</translation>
    </message>
    <message>
        <source>These sounds must be converted to Ogg Vorbis for the device:

%1

OK converts them; Cancel writes nothing.</source>
        <translation>Diese Töne müssen für das Gerät in Ogg Vorbis umgewandelt werden:

%1

OK wandelt sie um; Abbrechen schreibt nichts.</translation>
    </message>
    <message>
        <source>Not a sound</source>
        <translation>Kein Ton</translation>
    </message>
    <message>
        <source>These files are not sounds that the device can play:

%1

</source>
        <translation>Diese Dateien sind keine Töne, die das Gerät abspielen kann:

%1

</translation>
    </message>
    <message>
        <source>Include them as they are? The device may not play them.</source>
        <translation>Unverändert übernehmen? Das Gerät spielt sie möglicherweise nicht ab.</translation>
    </message>
    <message>
        <source>Empty sounds</source>
        <translation>Leere Töne</translation>
    </message>
    <message>
        <source>These files are empty:

%1

</source>
        <translation>Diese Dateien sind leer:

%1

</translation>
    </message>
    <message>
        <source>OK puts them in as they are; Cancel writes nothing.</source>
        <translation>OK übernimmt sie unverändert; Abbrechen schreibt nichts.</translation>
    </message>
    <message>
        <source>The file %1
for %2 was changed after it was checked.</source>
        <translation>Die Datei %1
für %2 wurde nach der Prüfung verändert.</translation>
    </message>
    <message numerus="yes">
        <source>Converting %n sounds</source>
        <translation>
            <numerusform>%n Ton wird umgewandelt</numerusform>
            <numerusform>%n Töne werden umgewandelt</numerusform>
        </translation>
    </message>
    <message>
        <source>its header says %1 s, </source>
        <translation>laut Kopfdaten %1 s, </translation>
    </message>
</context>
<context>
    <name>SoundProbe</name>
    <message>
        <source>the sound is too long: it lasts more than %1</source>
        <translation>der Ton ist zu lang: er dauert mehr als %1</translation>
    </message>
    <message>
        <source>it holds %1 Ogg streams; the device plays a single Vorbis stream</source>
        <translation>sie enthält %1 Ogg-Streams; das Gerät spielt nur einen einzelnen Vorbis-Stream</translation>
    </message>
    <message>
        <source>its rate of %1 Hz is outside the %2 to %3 Hz the device plays</source>
        <translation>ihre Abtastrate von %1 Hz liegt außerhalb der %2 bis %3 Hz, die das Gerät abspielt</translation>
    </message>
    <message>
        <source>it is %1 bytes, more than the %2 bytes a slot holds</source>
        <translation>sie hat %1 Bytes, mehr als die %2 Bytes, die ein Warnton fassen kann</translation>
    </message>
    <message>
        <source>the check was stopped</source>
        <translation>die Prüfung wurde gestoppt</translation>
    </message>
    <message>
        <source>its first Ogg stream is not Vorbis; the device plays a single Vorbis stream</source>
        <translation>ihr erster Ogg-Stream ist nicht Vorbis; das Gerät spielt nur einen einzelnen Vorbis-Stream</translation>
    </message>
    <message>
        <source>it is %1; the device plays Ogg Vorbis only</source>
        <translation>sie ist %1; das Gerät spielt nur Ogg Vorbis</translation>
    </message>
    <message>
        <source>ready</source>
        <translation>bereit</translation>
    </message>
    <message>
        <source>needs conversion</source>
        <translation>muss umgewandelt werden</translation>
    </message>
    <message>
        <source>not a sound</source>
        <translation>kein Ton</translation>
    </message>
    <message>
        <source>it is not an ordinary file</source>
        <translation>sie ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>it is larger than the %1 bytes such a file may hold</source>
        <translation>sie ist größer als die %1 Bytes, die eine solche Datei haben darf</translation>
    </message>
    <message>
        <source>it cannot be read: %1</source>
        <translation>sie kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>it cannot be opened: %1</source>
        <translation>sie kann nicht geöffnet werden: %1</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>unbekannt</translation>
    </message>
    <message>
        <source>it holds more than its size says</source>
        <translation>sie enthält mehr, als ihre Größe angibt</translation>
    </message>
    <message>
        <source>it is not a sound file: %1</source>
        <translation>sie ist keine Tondatei: %1</translation>
    </message>
    <message>
        <source>it is not a sound file: it declares %1 channels at %2 Hz</source>
        <translation>sie ist keine Tondatei: sie gibt %1 Kanäle bei %2 Hz an</translation>
    </message>
    <message>
        <source>8-bit PCM</source>
        <translation>8-Bit-PCM</translation>
    </message>
    <message>
        <source>16-bit PCM</source>
        <translation>16-Bit-PCM</translation>
    </message>
    <message>
        <source>24-bit PCM</source>
        <translation>24-Bit-PCM</translation>
    </message>
    <message>
        <source>32-bit PCM</source>
        <translation>32-Bit-PCM</translation>
    </message>
    <message>
        <source>32-bit float</source>
        <translation>32-Bit-Gleitkomma</translation>
    </message>
    <message>
        <source>64-bit float</source>
        <translation>64-Bit-Gleitkomma</translation>
    </message>
    <message>
        <source>MPEG layer I</source>
        <translation>MPEG Layer I</translation>
    </message>
    <message>
        <source>MPEG layer II</source>
        <translation>MPEG Layer II</translation>
    </message>
    <message>
        <source>MPEG layer III</source>
        <translation>MPEG Layer III</translation>
    </message>
    <message>
        <source>an %1 file</source>
        <extracomment>%1 is a kind of sound file that begins with a vowel sound, e.g. &quot;MP3&quot;</extracomment>
        <translation>eine %1-Datei</translation>
    </message>
    <message>
        <source>a %1 file</source>
        <extracomment>%1 is a kind of sound file, e.g. &quot;WAV&quot;</extracomment>
        <translation>eine %1-Datei</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>the sound is damaged after %1</source>
        <translation>der Ton ist nach %1 beschädigt</translation>
    </message>
    <message>
        <source>its format is not one of the sound formats the program reads</source>
        <translation>ihr Format ist keines der Tonformate, die das Programm liest</translation>
    </message>
    <message>
        <source>it is damaged or only looks like a sound</source>
        <translation>sie ist beschädigt oder sieht nur wie ein Ton aus</translation>
    </message>
    <message>
        <source>its sound is stored in a way the program does not read</source>
        <translation>der Ton darin ist auf eine Weise gespeichert, die das Programm nicht liest</translation>
    </message>
    <message>
        <source>it is not a sound file (libsndfile: %1)</source>
        <translation>sie ist keine Tondatei (libsndfile: %1)</translation>
    </message>
    <message>
        <source>it is not a sound file: its chained Ogg streams cannot all be read</source>
        <translation>sie ist keine Tondatei: ihre verketteten Ogg-Streams lassen sich nicht alle lesen</translation>
    </message>
</context>
<context>
    <name>SpeakVoice</name>
    <message>
        <source>There is no voice sample %1.</source>
        <translation>Es gibt keine Ansage %1.</translation>
    </message>
    <message>
        <source>The take of %1 cannot be kept: %2</source>
        <translation>Die Aufnahme von %1 kann nicht behalten werden: %2</translation>
    </message>
    <message>
        <source>There is no voice for the language %1; nothing was written. The languages to choose from are: %2.</source>
        <translation>Es gibt keine Stimme für die Sprache %1; es wurde nichts geschrieben. Zur Wahl stehen die Sprachen: %2.</translation>
    </message>
    <message>
        <source>The phrases in %1 are in the language %2, not in %3; nothing was spoken. Speak them in %2, or give the file the words and the language line of %3 first.</source>
        <translation>Die Texte in %1 sind in der Sprache %2, nicht in %3; es wurde nichts gesprochen. Sprechen Sie sie in %2, oder geben Sie der Datei zuerst die Texte und die Sprachzeile von %3.</translation>
    </message>
    <message>
        <source>The file %1
is not an ordinary file: it is a pipe, a socket, a device or a folder; nothing was spoken.</source>
        <translation>Die Datei %1
ist keine gewöhnliche Datei: sie ist eine Pipe, ein Socket, ein Gerät oder ein Ordner; es wurde nichts gesprochen.</translation>
    </message>
    <message>
        <source>%1 exists already; nothing was spoken; give --overwrite to replace it</source>
        <translation>%1 existiert bereits; es wurde nichts gesprochen; mit --overwrite wird die Datei ersetzt</translation>
    </message>
    <message>
        <source>Speaking %1 of %2 - %3</source>
        <translation>Spreche %1 von %2 - %3</translation>
    </message>
    <message>
        <source>There is no voice for the language %1; nothing was written.</source>
        <translation>Es gibt keine Stimme für die Sprache %1; es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>Nothing was spoken: %1.</source>
        <extracomment>%1 says why speech synthesis cannot be used</extracomment>
        <translation>Es wurde nichts gesprochen: %1.</translation>
    </message>
    <message>
        <source>%1 cannot be spoken: %2</source>
        <translation>%1 kann nicht gesprochen werden: %2</translation>
    </message>
    <message>
        <source> Not sounds, kept as they are: %1; --overwrite speaks them anew.</source>
        <translation> Keine Töne, unverändert behalten: %1; --overwrite spricht sie neu.</translation>
    </message>
    <message>
        <source>Done - %1, %2.</source>
        <extracomment>&quot;Done - 3 samples spoken, 56 kept.&quot;</extracomment>
        <translation>Fertig - %1, %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n samples spoken</source>
        <translation>
            <numerusform>%n Ansage gesprochen</numerusform>
            <numerusform>%n Ansagen gesprochen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n kept</source>
        <translation>
            <numerusform>%n behalten</numerusform>
            <numerusform>%n behalten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stopped - the %n samples spoken before the stop are kept.</source>
        <translation>
            <numerusform>Gestoppt - die %n vor dem Stopp gesprochene Ansage bleibt erhalten.</numerusform>
            <numerusform>Gestoppt - die %n vor dem Stopp gesprochenen Ansagen bleiben erhalten.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Speech</name>
    <message>
        <source>speech synthesis is not available: %1 (the package espeak-ng-data holds what it needs)</source>
        <translation>Sprachsynthese ist nicht verfügbar: %1 (das Paket espeak-ng-data enthält, was sie braucht)</translation>
    </message>
    <message>
        <source>the text is %1 characters long, more than the %2 a phrase may have</source>
        <translation>der Text ist %1 Zeichen lang, mehr als die %2, die ein Text haben darf</translation>
    </message>
    <message>
        <source>no voice for language %1</source>
        <translation>keine Stimme für die Sprache %1</translation>
    </message>
    <message>
        <source>no voice for language %1: %2</source>
        <translation>keine Stimme für die Sprache %1: %2</translation>
    </message>
    <message>
        <source>the speaking was stopped</source>
        <translation>das Sprechen wurde gestoppt</translation>
    </message>
    <message>
        <source>it would be spoken for more than %1 s</source>
        <translation>das Sprechen würde länger als %1 s dauern</translation>
    </message>
    <message>
        <source>speech synthesis failed: %1</source>
        <translation>Sprachsynthese fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>its data cannot be read: %1</source>
        <translation>seine Daten können nicht gelesen werden: %1</translation>
    </message>
</context>
<context>
    <name>Voice</name>
    <message>
        <source>%1 of the %2 files were written.</source>
        <translation>%1 der %2 Dateien wurden geschrieben.</translation>
    </message>
    <message>
        <source>Not a voice</source>
        <translation>Keine Stimme</translation>
    </message>
    <message>
        <source>The file %1
does not look like a voice: 1 of its last %2 modules is not an Ogg sound (%3).

Extract them all the same?</source>
        <translation>Die Datei %1
sieht nicht wie eine Stimme aus: 1 ihrer letzten %2 Module ist kein Ogg-Ton (%3).

Trotzdem zerlegen?</translation>
    </message>
    <message>
        <source>The file %1
does not look like a voice: %2 of its last %3 modules are not Ogg sounds (the first is %4).

Extract them all the same?</source>
        <translation>Die Datei %1
sieht nicht wie eine Stimme aus: %2 ihrer letzten %3 Module sind keine Ogg-Töne (das erste ist %4).

Trotzdem zerlegen?</translation>
    </message>
    <message>
        <source>Extract into</source>
        <translation>Zerlegen nach</translation>
    </message>
    <message>
        <source>Calculating new parameters</source>
        <translation>Berechne neue Parameter</translation>
    </message>
    <message>
        <source>Recalculating header </source>
        <translation>Berechne Kopf neu </translation>
    </message>
    <message>
        <source>Writing individual sounds</source>
        <translation>Schreibe einzelne Töne</translation>
    </message>
    <message>
        <source>the device says nothing where it speaks this</source>
        <translation>das Gerät sagt an dieser Stelle nichts</translation>
    </message>
    <message>
        <source>To mend them, record each anew (tollmere-cli record FOLDER NAME --overwrite, or the voice studio), or remove them and speak them (tollmere-cli speak FOLDER speaks every sample that is missing or empty).</source>
        <translation>Zum Beheben nehmen Sie jede neu auf (tollmere-cli record FOLDER NAME --overwrite oder das Stimmenstudio), oder entfernen Sie sie und lassen Sie sie sprechen (tollmere-cli speak FOLDER spricht jede Ansage, die fehlt oder leer ist).</translation>
    </message>
    <message>
        <source>File %1 is a link to %2, which does not exist.</source>
        <translation>Die Datei %1 ist ein Verweis auf %2, das nicht existiert.</translation>
    </message>
    <message>
        <source>File %1 is a folder, not a sound file.</source>
        <translation>Die Datei %1 ist ein Ordner, keine Tondatei.</translation>
    </message>
    <message>
        <source>File %1 is not an ordinary file: it is a pipe, a socket or a device.</source>
        <translation>Die Datei %1 ist keine gewöhnliche Datei: sie ist eine Pipe, ein Socket oder ein Gerät.</translation>
    </message>
    <message>
        <source>File %1%2 is missing!</source>
        <translation>Datei %1%2 fehlt!</translation>
    </message>
    <message>
        <source>File %1%2 is missing: %1%3 and %1%4 both differ from its name in letter case only, and either could be meant.</source>
        <translation>Datei %1%2 fehlt: %1%3 und %1%4 unterscheiden sich beide nur in der Groß-/Kleinschreibung von ihrem Namen, und jede könnte gemeint sein.</translation>
    </message>
    <message>
        <source>%1
together make more than a voice can hold (%2 bytes).</source>
        <translation>%1
ergeben zusammen mehr, als eine Stimme fassen kann (%2 Bytes).</translation>
    </message>
    <message>
        <source>Calculating offsets</source>
        <translation>Berechne Offsets</translation>
    </message>
    <message>
        <source>Merging %1</source>
        <translation>Füge %1 zusammen</translation>
    </message>
    <message>
        <source>
%1 of the %2 samples are missing: %3</source>
        <translation>
%1 der %2 Ansagen fehlen: %3</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>

Aborting</source>
        <translation>

Abbruch</translation>
    </message>
    <message>
        <source>The samples in %1</source>
        <translation>Die Ansagen in %1</translation>
    </message>
    <message>
        <source>Verifying %1</source>
        <translation>Prüfe %1</translation>
    </message>
    <message>
        <source>The samples of %1</source>
        <translation>Die Ansagen von %1</translation>
    </message>
    <message>
        <source>Done - %1 files written.</source>
        <translation>Fertig - %1 Dateien geschrieben.</translation>
    </message>
    <message>
        <source>%1 is not a voice: its last 59 modules are not all Ogg sounds.</source>
        <translation>%1 ist keine Stimme: ihre letzten 59 Module sind nicht alle Ogg-Töne.</translation>
    </message>
    <message>
        <source>Done - %1 compiled. Written to %2 (%3).</source>
        <extracomment>%1: how many samples (59); %2: the voice file written; %3: its size, e.g. &quot;1.2 MB&quot;</extracomment>
        <translation>Fertig - %1 Ansagen zusammengestellt. Geschrieben nach %2 (%3).</translation>
    </message>
    <message numerus="yes">
        <source>The file %1
holds %n modules, fewer than the %2 samples of a voice.</source>
        <translation>
            <numerusform>Die Datei %1
enthält %n Modul, weniger als die %2 Ansagen einer Stimme.</numerusform>
            <numerusform>Die Datei %1
enthält %n Module, weniger als die %2 Ansagen einer Stimme.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Done - %1 compiled, %n replaced.</source>
        <translation>
            <numerusform>Fertig - %1 Ansagen zusammengestellt, %n ersetzt.</numerusform>
            <numerusform>Fertig - %1 Ansagen zusammengestellt, %n ersetzt.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>VoicePhrases</name>
    <message>
        <source>it is not an ordinary file.</source>
        <translation>sie ist keine gewöhnliche Datei.</translation>
    </message>
    <message>
        <source>it is larger than %1 KB.</source>
        <translation>sie ist größer als %1 KB.</translation>
    </message>
    <message>
        <source>There is no voice sample %1.</source>
        <translation>Es gibt keine Ansage %1.</translation>
    </message>
    <message>
        <source>The file %1
cannot be used: %2</source>
        <translation>Die Datei %1
kann nicht verwendet werden: %2</translation>
    </message>
    <message>
        <source>the phrase for %1 is not UTF-8 text.</source>
        <translation>der Text für %1 ist kein UTF-8-Text.</translation>
    </message>
    <message>
        <source>the phrase for %1 is %2 characters long, more than the %3 a phrase may have.</source>
        <translation>der Text für %1 ist %2 Zeichen lang, mehr als die %3, die ein Text haben darf.</translation>
    </message>
    <message>
        <source>line %1 names no language: &quot;%2&quot;.</source>
        <translation>Zeile %1 nennt keine Sprache: „%2“.</translation>
    </message>
</context>
<context>
    <name>tollmere::ContentsModel</name>
    <message>
        <source>cannot be read: %1</source>
        <extracomment>Why a module is damaged, in the Kind column&apos;s tooltip; %1 is the reason</extracomment>
        <translation>nicht lesbar: %1</translation>
    </message>
    <message>
        <source>%1: being probed</source>
        <extracomment>%1 is the replacing file&apos;s path</extracomment>
        <translation>%1: wird geprüft</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is the replacing file&apos;s path, %2 what it was found to be</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>replaced: %1</source>
        <extracomment>In the Kind column; %1 is the name of the file that replaces the sample</extracomment>
        <translation>ersetzt: %1</translation>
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
        <translation>Stille</translation>
    </message>
    <message>
        <source>waveform</source>
        <translation>Wellenform</translation>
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
        <translation>Länge</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>Sample</source>
        <extracomment>Column header: a voice&apos;s sample name, or the data file&apos;s sound slot</extracomment>
        <translation>Ansage</translation>
    </message>
    <message>
        <source>Slot</source>
        <translation>Warnton</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Dauer</translation>
    </message>
    <message>
        <source>Channels</source>
        <extracomment>Column header: a sound&apos;s number of channels</extracomment>
        <translation>Kanäle</translation>
    </message>
    <message>
        <source>Rate</source>
        <comment>sample rate</comment>
        <extracomment>Column header: a sound&apos;s sample rate</extracomment>
        <translation>Rate</translation>
    </message>
    <message>
        <source>Waveform</source>
        <translation>Wellenform</translation>
    </message>
</context>
<context>
    <name>tollmere::ContentsWindow</name>
    <message>
        <source>&amp;Play</source>
        <comment>a sound</comment>
        <translation>Abs&amp;pielen</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exportieren...</translation>
    </message>
    <message>
        <source>&amp;Replace sample...</source>
        <translation>Ansage e&amp;rsetzen...</translation>
    </message>
    <message>
        <source>&amp;Undo replacement</source>
        <translation>Ersetzen rückgän&amp;gig</translation>
    </message>
    <message>
        <source>Sa&amp;ve as new voice...</source>
        <translation>&amp;Als neue Stimme speichern...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Replace sample...</source>
        <translation>Ansage ersetzen...</translation>
    </message>
    <message>
        <source>Undo replacement</source>
        <translation>Ersetzen rückgängig</translation>
    </message>
    <message>
        <source>Save as new voice...</source>
        <translation>Als neue Stimme speichern...</translation>
    </message>
    <message>
        <source>Open in voice studio...</source>
        <translation>Im Stimmenstudio öffnen...</translation>
    </message>
    <message>
        <source>Modules</source>
        <translation>Module</translation>
    </message>
    <message>
        <source>Export the selected sounds, or all</source>
        <translation>Die gewählten Töne exportieren oder alle</translation>
    </message>
    <message>
        <source>Replace the selected sample</source>
        <translation>Die gewählte Ansage ersetzen</translation>
    </message>
    <message>
        <source>Undo the selected sample&apos;s replacement</source>
        <translation>Das Ersetzen der gewählten Ansage rückgängig machen</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is a voice&apos;s sample name, %2 what its replacing file was found to be</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Contents of %1</source>
        <extracomment>%1 is the container&apos;s file name</extracomment>
        <translation>Inhalt von %1</translation>
    </message>
    <message>
        <source>%1 modules</source>
        <extracomment>%1 is how many modules the container has</extracomment>
        <translation>%1 Module</translation>
    </message>
    <message>
        <source>Play</source>
        <comment>a sound</comment>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>%1 cannot be played: %2</source>
        <extracomment>%1 is a sound file&apos;s path, %2 the reason</extracomment>
        <translation>%1 kann nicht abgespielt werden: %2</translation>
    </message>
    <message>
        <source>Playing module %1, %2, replaced by %3</source>
        <extracomment>%1 is the module&apos;s number, %2 its sample name, %3 the replacing file&apos;s name</extracomment>
        <translation>Spiele Modul %1, %2, ersetzt durch %3</translation>
    </message>
    <message>
        <source>Module %1 is not a sound: %2.</source>
        <extracomment>%1 is the module&apos;s number, %2 what it holds</extracomment>
        <translation>Modul %1 ist kein Ton: %2.</translation>
    </message>
    <message>
        <source>Module %1 cannot be played: %2</source>
        <extracomment>%1 is the module&apos;s number, %2 the reason</extracomment>
        <translation>Modul %1 kann nicht abgespielt werden: %2</translation>
    </message>
    <message>
        <source>Playing module %1</source>
        <extracomment>%1 is the module&apos;s number</extracomment>
        <translation>Spiele Modul %1</translation>
    </message>
    <message>
        <source>Playing module %1, %2</source>
        <extracomment>%1 is the module&apos;s number, %2 its slot or sample name</extracomment>
        <translation>Spiele Modul %1, %2</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <comment>the sound that plays</comment>
        <translation>&amp;Stopp</translation>
    </message>
    <message>
        <source>Stop the sound that plays</source>
        <translation>Den laufenden Ton stoppen</translation>
    </message>
    <message>
        <source>Play the selected sound</source>
        <translation>Den gewählten Ton abspielen</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>The selected module is not a sound.</source>
        <translation>Das gewählte Modul ist kein Ton.</translation>
    </message>
    <message>
        <source>There are no sounds to export.</source>
        <translation>Es gibt keine Töne zum Exportieren.</translation>
    </message>
    <message>
        <source>Export sounds to</source>
        <translation>Töne exportieren nach</translation>
    </message>
    <message>
        <source>Open in voice studio</source>
        <translation>Im Stimmenstudio öffnen</translation>
    </message>
    <message>
        <source>Choose a folder for the voice&apos;s samples</source>
        <translation>Ordner für die Ansagen der Stimme wählen</translation>
    </message>
    <message>
        <source>Replace %1</source>
        <extracomment>The file dialog&apos;s title; %1 is the sample&apos;s name</extracomment>
        <translation>%1 ersetzen</translation>
    </message>
    <message>
        <source>%1 replaced by %2</source>
        <extracomment>%1 is the sample&apos;s name, %2 the file that replaces it</extracomment>
        <translation>%1 ersetzt durch %2</translation>
    </message>
    <message>
        <source>%1: the voice&apos;s own sample again</source>
        <extracomment>%1 is the sample&apos;s name</extracomment>
        <translation>%1: wieder die eigene Ansage der Stimme</translation>
    </message>
    <message>
        <source>Save as new voice</source>
        <translation>Als neue Stimme speichern</translation>
    </message>
    <message>
        <source>chk files</source>
        <translation>chk-Dateien</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Alle Dateien</translation>
    </message>
    <message>
        <source>Replacements not saved</source>
        <translation>Ersetzungen nicht gespeichert</translation>
    </message>
    <message numerus="yes">
        <source>Exported %n sounds to %1</source>
        <extracomment>%1 is the folder</extracomment>
        <translation>
            <numerusform>%n Ton nach %1 exportiert</numerusform>
            <numerusform>%n Töne nach %1 exportiert</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1; %n damaged modules left out</source>
        <extracomment>%1 is &quot;Exported 5 sounds to FOLDER&quot;</extracomment>
        <translation>
            <numerusform>%1; %n beschädigtes Modul ausgelassen</numerusform>
            <numerusform>%1; %n beschädigte Module ausgelassen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n samples written to %1</source>
        <extracomment>%1 is the folder</extracomment>
        <translation>
            <numerusform>%n Ansage nach %1 geschrieben</numerusform>
            <numerusform>%n Ansagen nach %1 geschrieben</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n samples of this voice are replaced and not saved as a new voice.

Save them as a new voice before closing?</source>
        <translation>
            <numerusform>%n Ansage dieser Stimme ist ersetzt und nicht als neue Stimme gespeichert.

Vor dem Schließen als neue Stimme speichern?</numerusform>
            <numerusform>%n Ansagen dieser Stimme sind ersetzt und nicht als neue Stimme gespeichert.

Vor dem Schließen als neue Stimme speichern?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n samples of this voice are replaced and not saved as a new voice.

Show %1 and drop the replacements?</source>
        <extracomment>%1 is the container dropped on the window</extracomment>
        <translation>
            <numerusform>%n Ansage dieser Stimme ist ersetzt und nicht als neue Stimme gespeichert.

%1 zeigen und die Ersetzung verwerfen?</numerusform>
            <numerusform>%n Ansagen dieser Stimme sind ersetzt und nicht als neue Stimme gespeichert.

%1 zeigen und die Ersetzungen verwerfen?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tollmere::DeviceWindow</name>
    <message>
        <source>&amp;Devices:</source>
        <translation>&amp;Geräte:</translation>
    </message>
    <message>
        <source>&amp;Put on device...</source>
        <translation>Auf das Gerät &amp;bringen...</translation>
    </message>
    <message>
        <source>&amp;Back up now</source>
        <translation>Jetzt &amp;sichern</translation>
    </message>
    <message>
        <source>Look a&amp;gain</source>
        <translation>Erneut s&amp;uchen</translation>
    </message>
    <message>
        <source>Bac&amp;kups on this computer:</source>
        <translation>Sicherungen auf diesem &amp;Computer:</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Geräte</translation>
    </message>
    <message>
        <source>Device or file</source>
        <translation>Gerät oder Datei</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>Modules</source>
        <translation>Module</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Backups</source>
        <translation>Sicherungen</translation>
    </message>
    <message>
        <source>Id</source>
        <translation>Kennung</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Gerät</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Put a file in place of the chosen device file</source>
        <translation>Eine Datei anstelle der gewählten Gerätedatei aufspielen</translation>
    </message>
    <message>
        <source>Keep a backup of the chosen device file</source>
        <translation>Eine Sicherung der gewählten Gerätedatei ablegen</translation>
    </message>
    <message>
        <source>Write the chosen backup back onto its device</source>
        <translation>Die gewählte Sicherung auf ihr Gerät zurückschreiben</translation>
    </message>
    <message>
        <source>Choose the device file that %1 is to replace, then Put on device.</source>
        <translation>Wählen Sie die Gerätedatei, die %1 ersetzen soll, dann Auf das Gerät bringen.</translation>
    </message>
    <message>
        <source>Looking for devices...</source>
        <translation>Geräte werden gesucht...</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 in %2</translation>
    </message>
    <message>
        <source>%1, read-only</source>
        <translation>%1, schreibgeschützt</translation>
    </message>
    <message>
        <source>%1 free</source>
        <translation>%1 frei</translation>
    </message>
    <message>
        <source>free space unknown</source>
        <translation>freier Platz unbekannt</translation>
    </message>
    <message>
        <source>No device found. Plug the device in (or put its card in), and it shows here.</source>
        <translation>Kein Gerät gefunden. Schließen Sie das Gerät an (oder stecken Sie seine Karte ein), dann erscheint es hier.</translation>
    </message>
    <message>
        <source>1 device found.</source>
        <translation>1 Gerät gefunden.</translation>
    </message>
    <message>
        <source>%1 devices found.</source>
        <translation>%1 Geräte gefunden.</translation>
    </message>
    <message>
        <source>chk files (*.chk)|*.chk|All files (*.*)|*.*</source>
        <translation>chk-Dateien (*.chk)|*.chk|Alle Dateien (*.*)|*.*</translation>
    </message>
    <message>
        <source>Choose the file to put on the device</source>
        <translation>Die Datei wählen, die auf das Gerät soll</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Write the backup %1 back onto its device as %2?

What the device holds there now is kept as a backup first.</source>
        <translation>Die Sicherung %1 als %2 auf ihr Gerät zurückschreiben?

Was das Gerät dort jetzt enthält, wird zuerst gesichert.</translation>
    </message>
</context>
<context>
    <name>tollmere::Form1</name>
    <message>
        <source>1. Select your original data.chk file name or voice file*</source>
        <translation>1. Wählen Sie Ihre Original-data.chk oder Stimmendatei*</translation>
    </message>
    <message>
        <source>Source .chk file</source>
        <translation>Quelldatei .chk</translation>
    </message>
    <message>
        <source>&amp;Browse</source>
        <translation>&amp;Durchsuchen</translation>
    </message>
    <message>
        <source>Browse for a data file</source>
        <translation>Eine Datendatei suchen</translation>
    </message>
    <message>
        <source>* only tested with V5.0 English voices -  I don&apos;t speak German, French etc, so can&apos;t check if the voice extraction is correct.</source>
        <translation>* Nur mit englischen V5.0-Stimmen getestet: ob das Zerlegen deutscher, französischer und anderer Stimmen stimmt, ist nicht geprüft.</translation>
    </message>
    <message>
        <source>2. Is your device a TomTomGO?</source>
        <translation>2. Ist Ihr Gerät ein TomTomGO?</translation>
    </message>
    <message>
        <source>&amp;YES, my device is a TomTom GO (Go/300/500 etc.) -</source>
        <translation>&amp;JA, mein Gerät ist ein TomTom GO (Go/300/500 usw.) -</translation>
    </message>
    <message>
        <source>If you use TomTom Mobile rather than a TomTom GO uncheck this box</source>
        <translation>Bei TomTom Mobile statt TomTom GO das Häkchen entfernen</translation>
    </message>
    <message>
        <source>3. Select your new sounds (click name)</source>
        <translation>3. Wählen Sie Ihre neuen Töne (Namen anklicken)</translation>
    </message>
    <message>
        <source>Click to browse</source>
        <translation>Zum Durchsuchen klicken</translation>
    </message>
    <message>
        <source>4. Generate your new file</source>
        <translation>4. Erzeugen Sie Ihre neue Datei</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Exit the application</source>
        <translation>Das Programm beenden</translation>
    </message>
    <message>
        <source>&amp;Generate new file</source>
        <translation>Neue Datei &amp;erzeugen</translation>
    </message>
    <message>
        <source>Generate patched data.chk</source>
        <translation>Geänderte data.chk erzeugen</translation>
    </message>
    <message>
        <source>Extract Voice</source>
        <translation>Stimme zerlegen</translation>
    </message>
    <message>
        <source>Break a voice into its parts</source>
        <translation>Eine Stimme in ihre Ansagen zerlegen</translation>
    </message>
    <message>
        <source>Build Voice</source>
        <translation>Stimme erstellen</translation>
    </message>
    <message>
        <source>Create a new voice from individual files
Make a new voice... (Ctrl+N, or the right button): record or speak one in the voice studio</source>
        <translation>Eine neue Stimme aus einzelnen Dateien erstellen
Neue Stimme anlegen... (Strg+N oder rechte Maustaste): eine Stimme im Stimmenstudio aufnehmen oder sprechen lassen</translation>
    </message>
    <message>
        <source>&amp;Info</source>
        <translation>&amp;Info</translation>
    </message>
    <message>
        <source>About this application</source>
        <translation>Über dieses Programm</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>%1 sound file</source>
        <translation>Tondatei %1</translation>
    </message>
    <message>
        <source>the replacements not saved as a new voice were dropped</source>
        <translation>die nicht als neue Stimme gespeicherten Ersetzungen wurden verworfen</translation>
    </message>
    <message>
        <source>tollmere: %1</source>
        <translation>tollmere: %1</translation>
    </message>
    <message>
        <source>Play chosen sound</source>
        <translation>Gewählten Ton abspielen</translation>
    </message>
    <message>
        <source>Play the device&apos;s sound</source>
        <translation>Geräteeigenen Ton abspielen</translation>
    </message>
    <message>
        <source>Stop playing</source>
        <translation>Wiedergabe stoppen</translation>
    </message>
    <message>
        <source>Export the device&apos;s sound...</source>
        <translation>Geräteeigenen Ton exportieren...</translation>
    </message>
    <message>
        <source>Level like the other sounds</source>
        <translation>Pegel an die anderen Töne angleichen</translation>
    </message>
    <message>
        <source>%1 keeps its level</source>
        <translation>%1 behält seinen Pegel</translation>
    </message>
    <message>
        <source>%1: the device&apos;s own sound will be converted to the loudness of the device&apos;s other sounds</source>
        <translation>%1: der geräteeigene Ton wird auf die Lautstärke der anderen geräteeigenen Töne gebracht</translation>
    </message>
    <message>
        <source>%1: the chosen sound will be converted to the loudness of the device&apos;s other sounds</source>
        <translation>%1: der gewählte Ton wird auf die Lautstärke der anderen geräteeigenen Töne gebracht</translation>
    </message>
    <message>
        <source>Show contents...</source>
        <translation>Inhalt anzeigen...</translation>
    </message>
    <message>
        <source>Make a new voice...</source>
        <translation>Neue Stimme anlegen...</translation>
    </message>
    <message>
        <source>%1 cannot be played: %2</source>
        <translation>%1 kann nicht abgespielt werden: %2</translation>
    </message>
    <message>
        <source>Playing %1</source>
        <translation>Spiele %1</translation>
    </message>
    <message>
        <source>Choose the source .chk file first: the device&apos;s sounds are in it.</source>
        <translation>Wählen Sie zuerst die Quelldatei .chk: sie enthält die geräteeigenen Töne.</translation>
    </message>
    <message>
        <source>The device&apos;s sound cannot be played: %1</source>
        <translation>Der geräteeigene Ton kann nicht abgespielt werden: %1</translation>
    </message>
    <message>
        <source>Playing the device&apos;s %1</source>
        <translation>Spiele %1 des Geräts</translation>
    </message>
    <message>
        <source>Export the device&apos;s sound</source>
        <translation>Geräteeigenen Ton exportieren</translation>
    </message>
    <message>
        <source>ogg sound files (*.ogg);;All files (*)</source>
        <translation>OGG-Tondateien (*.ogg);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>%1: the device&apos;s sound saved as %2</source>
        <translation>%1: der geräteeigene Ton wurde als %2 gespeichert</translation>
    </message>
    <message>
        <source>Choose the source .chk file</source>
        <translation>Quelldatei .chk wählen</translation>
    </message>
    <message>
        <source>Choose the sound for %1</source>
        <translation>Ton für %1 wählen</translation>
    </message>
    <message>
        <source>empty: silences this warning</source>
        <translation>leer: schaltet diese Warnung stumm</translation>
    </message>
    <message>
        <source>0 bytes: %1</source>
        <translation>0 Bytes: %1</translation>
    </message>
    <message>
        <source>%1; it %2</source>
        <extracomment>%1 is what the sound is, %2 what becomes of it</extracomment>
        <translation>%1; er %2</translation>
    </message>
    <message>
        <source>ready</source>
        <translation>bereit</translation>
    </message>
    <message>
        <source>not a sound</source>
        <translation>kein Ton</translation>
    </message>
    <message>
        <source>device&apos;s own sound</source>
        <translation>geräteeigener Ton</translation>
    </message>
    <message>
        <source>chosen: %1</source>
        <translation>gewählt: %1</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>a slot&apos;s state, then what its sound is</extracomment>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>Voice Extraction</source>
        <translation>Stimme zerlegen</translation>
    </message>
    <message>
        <source>Voice files will be saved in the same folder
as the data file. They will be named with shortnames
of their content - eg: 100.ogg</source>
        <translation>Die Stimmendateien werden im Ordner der
Datendatei gespeichert. Sie erhalten Kurznamen
nach ihrem Inhalt - z. B.: 100.ogg</translation>
    </message>
    <message>
        <source>Voice Builder</source>
        <translation>Stimme erstellen</translation>
    </message>
    <message>
        <source>Select one of the OGG files used to build a Voice.
Te resulting folder will be used to search for the
required OGG files.</source>
        <translation>Wählen Sie eine der OGG-Dateien, aus denen die Stimme entstehen soll.
In deren Ordner wird nach den
benötigten OGG-Dateien gesucht.</translation>
    </message>
    <message>
        <source>Choose one of the voice&apos;s OGG files</source>
        <translation>Eine der OGG-Dateien der Stimme wählen</translation>
    </message>
    <message>
        <source>Job running</source>
        <translation>Vorgang läuft</translation>
    </message>
    <message>
        <source>Another job is still running, so Build Voice was not started.
Wait until it has ended, or press Escape to stop it.</source>
        <translation>Ein anderer Vorgang läuft noch, daher wurde &quot;Stimme erstellen&quot; nicht gestartet.
Warten Sie, bis er beendet ist, oder drücken Sie Esc, um ihn zu stoppen.</translation>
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
        <translation>die laufende Aufnahme wurde verworfen</translation>
    </message>
    <message>
        <source>Devices...</source>
        <translation>Geräte...</translation>
    </message>
    <message>
        <source>missing</source>
        <extracomment>A chosen sound&apos;s state: there is no file by its name</extracomment>
        <translation>fehlt</translation>
    </message>
</context>
<context>
    <name>tollmere::Form2</name>
    <message>
        <source>App Info</source>
        <translation>Programminfo</translation>
    </message>
    <message>
        <source>Tollmere V</source>
        <translation>Tollmere V</translation>
    </message>
    <message>
        <source>Written by the Tollmere developers, alias Kestrelwick and Quillon</source>
        <translation>Von den Tollmere-Entwicklern, alias Kestrelwick und Quillon</translation>
    </message>
    <message>
        <source>Based on code that Orla Fenmarch posted on the Wayside Tinkerers message board</source>
        <translation>Beruht auf Code, den Orla Fenmarch im Forum der Wayside Tinkerers veröffentlicht hat</translation>
    </message>
    <message>
        <source>This version has been tested on the TomTom Go Classic ONLY, its use is entirely at your own risk.</source>
        <translation>Diese Version wurde NUR auf dem TomTom Go Classic getestet, die Nutzung erfolgt ausschließlich auf eigene Gefahr.</translation>
    </message>
    <message>
        <source>ALWAYS BACKUP YOUR FILES FIRST</source>
        <translation>SICHERN SIE IMMER ZUERST IHRE DATEIEN</translation>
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
        <translation>Gestoppt - es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>Cancelled - nothing was written.</source>
        <translation>Abgebrochen - es wurde nichts geschrieben.</translation>
    </message>
</context>
<context>
    <name>tollmere::LevelMeter</name>
    <message>
        <source>Input level</source>
        <translation>Eingangspegel</translation>
    </message>
    <message>
        <source>%v dBFS</source>
        <extracomment>The bar&apos;s value; %v is the level, as Qt writes it</extracomment>
        <translation>%v dBFS</translation>
    </message>
    <message>
        <source>Too loud: it clips</source>
        <translation>Zu laut: übersteuert</translation>
    </message>
    <message>
        <source>Too quiet</source>
        <translation>Zu leise</translation>
    </message>
    <message>
        <source>Good level</source>
        <translation>Guter Pegel</translation>
    </message>
</context>
<context>
    <name>tollmere::QtUiServices</name>
    <message>
        <source>Stop the job that is running?
%1</source>
        <extracomment>%1 says what a stop keeps of the job&apos;s output</extracomment>
        <translation>Den laufenden Vorgang stoppen?
%1</translation>
    </message>
    <message>
        <source>Nothing of it is written; files written earlier stay as they were.</source>
        <translation>Davon wird nichts geschrieben; früher geschriebene Dateien bleiben unverändert.</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <comment>the running job</comment>
        <translation>&amp;Stoppen</translation>
    </message>
    <message>
        <source>&amp;Go on</source>
        <translation>&amp;Weiter</translation>
    </message>
    <message>
        <source>%1 (The job ended while you were asked; nothing was stopped.)</source>
        <extracomment>%1 is the status text shown before the question to stop the job</extracomment>
        <translation>%1 (Der Vorgang endete während der Frage; nichts wurde gestoppt.)</translation>
    </message>
    <message>
        <source>Another Folder...</source>
        <translation>Anderer Ordner...</translation>
    </message>
</context>
<context>
    <name>tollmere::SessionPanel</name>
    <message>
        <source>Recording session</source>
        <translation>Aufnahmesitzung</translation>
    </message>
    <message>
        <source>Sample</source>
        <extracomment>The label that names the sample being made</extracomment>
        <translation>Ansage</translation>
    </message>
    <message>
        <source>Say</source>
        <extracomment>The label that shows the words to say</extracomment>
        <translation>Sagen</translation>
    </message>
    <message>
        <source>As in</source>
        <extracomment>The label that shows the sentence the words are heard in</extracomment>
        <translation>Wie in</translation>
    </message>
    <message>
        <source>Keys of the session</source>
        <translation>Tasten der Sitzung</translation>
    </message>
    <message>
        <source>Space or Enter: record, or keep the take now. R: record the last sample again. N: skip. Escape: pause; Escape again leaves the session.</source>
        <extracomment>R and N are the keys themselves and stay as they are</extracomment>
        <translation>Leertaste oder Eingabe: aufnehmen oder die Aufnahme jetzt behalten. R: die letzte Ansage neu aufnehmen. N: überspringen. Esc: Pause; nochmals Esc verlässt die Sitzung.</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Aufnehmen</translation>
    </message>
    <message>
        <source>Again</source>
        <translation>Nochmal</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Überspringen</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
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
        <translation>Leertaste oder Eingabe</translation>
    </message>
    <message>
        <source>Record (Space or Enter)</source>
        <translation>Aufnehmen (Leertaste oder Eingabe)</translation>
    </message>
    <message>
        <source>Play each take bac&amp;k</source>
        <translation>&amp;Jede Aufnahme anhören</translation>
    </message>
    <message>
        <source>Play each take back</source>
        <translation>Jede Aufnahme anhören</translation>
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
        <translation>Wie in: %1</translation>
    </message>
    <message>
        <source>%1. Say: %2. %3</source>
        <extracomment>%1 is the sample and its place, %2 the words to say, %3 &quot;As in: ...&quot; with its sentence</extracomment>
        <translation>%1. Sagen Sie: %2. %3</translation>
    </message>
    <message>
        <source>%1 (Space or Enter)</source>
        <extracomment>%1 is the text of the session&apos;s first button</extracomment>
        <translation>%1 (Leertaste oder Eingabe)</translation>
    </message>
</context>
<context>
    <name>tollmere::SoundInputBox</name>
    <message>
        <source>Default: %1</source>
        <extracomment>%1 is the name of the sound server&apos;s default input</extracomment>
        <translation>Standard: %1</translation>
    </message>
    <message>
        <source>Default</source>
        <comment>the sound server&apos;s default input</comment>
        <translation>Standard</translation>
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
        <translation>Geschrieben: %1</translation>
    </message>
    <message>
        <source>%1 files written in %2</source>
        <extracomment>On the status line&apos;s tooltip; %1 is how many files a job wrote (more than one), %2 the folder that holds them</extracomment>
        <translation>%1 Dateien geschrieben in %2</translation>
    </message>
</context>
<context>
    <name>tollmere::VoiceStudioModel</name>
    <message>
        <source>missing</source>
        <extracomment>A sample&apos;s state, in the State column and on the status line</extracomment>
        <translation>fehlt</translation>
    </message>
    <message>
        <source>present</source>
        <extracomment>A sample&apos;s state, in the State column and on the status line</extracomment>
        <translation>vorhanden</translation>
    </message>
    <message>
        <source>recorded</source>
        <extracomment>A sample&apos;s state, in the State column and on the status line</extracomment>
        <translation>aufgenommen</translation>
    </message>
    <message>
        <source>spoken</source>
        <extracomment>A sample&apos;s state, in the State column and on the status line</extracomment>
        <translation>gesprochen</translation>
    </message>
    <message>
        <source>from a file</source>
        <extracomment>A sample&apos;s state, in the State column and on the status line</extracomment>
        <translation>aus Datei</translation>
    </message>
    <message>
        <source>%1, damaged</source>
        <translation>%1, beschädigt</translation>
    </message>
    <message>
        <source>phrase changed</source>
        <extracomment>A sample&apos;s state: its phrase was edited after it was made</extracomment>
        <translation>Text geändert</translation>
    </message>
    <message>
        <source>Made from &quot;%1&quot;</source>
        <extracomment>%1 is the phrase the sample was made from, before it was edited</extracomment>
        <translation>Erstellt aus &quot;%1&quot;</translation>
    </message>
    <message>
        <source>being measured</source>
        <translation>wird gemessen</translation>
    </message>
    <message>
        <source>silence</source>
        <extracomment>In the Loudness column: the sample is silent</extracomment>
        <translation>Stille</translation>
    </message>
    <message>
        <source>waveform</source>
        <extracomment>Read out for a sample&apos;s waveform cell</extracomment>
        <translation>Wellenform</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>Column header: the sample&apos;s name</extracomment>
        <translation>Name</translation>
    </message>
    <message>
        <source>Phrase</source>
        <extracomment>Column header: the words the sample says</extracomment>
        <translation>Text</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Zustand</translation>
    </message>
    <message>
        <source>Length (s)</source>
        <extracomment>Column header: the sample&apos;s duration in seconds</extracomment>
        <translation>Länge (s)</translation>
    </message>
    <message>
        <source>Loudness (LUFS)</source>
        <translation>Lautstärke (LUFS)</translation>
    </message>
    <message>
        <source>Waveform</source>
        <translation>Wellenform</translation>
    </message>
    <message>
        <source>%1 cannot be removed: %2</source>
        <extracomment>%1 is the sample file&apos;s path, %2 the system&apos;s reason</extracomment>
        <translation>%1 kann nicht entfernt werden: %2</translation>
    </message>
</context>
<context>
    <name>tollmere::VoiceStudioWindow</name>
    <message>
        <source>Every sample is made: nothing is missing.</source>
        <translation>Alle Ansagen sind erstellt: nichts fehlt.</translation>
    </message>
    <message>
        <source>the last to make</source>
        <extracomment>Where the sample is in the session: the last one it makes</extracomment>
        <translation>die letzte</translation>
    </message>
    <message>
        <source>%1 to make</source>
        <extracomment>Where the sample is in the session: %1 samples are left to make, this one among them</extracomment>
        <translation>noch %1</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Aufnehmen</translation>
    </message>
    <message>
        <source>Space or Enter starts the recording. R records %1 again.</source>
        <extracomment>%1 is the sample recorded last; R is the key</extracomment>
        <translation>Leertaste oder Eingabe startet die Aufnahme. R nimmt %1 neu auf.</translation>
    </message>
    <message>
        <source>Space or Enter starts the recording.</source>
        <translation>Leertaste oder Eingabe startet die Aufnahme.</translation>
    </message>
    <message>
        <source>Paused. Space or Enter goes on; Escape leaves the session.</source>
        <translation>Pause. Leertaste oder Eingabe macht weiter; Esc verlässt die Sitzung.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>what happened, then the pause</comment>
        <extracomment>%1 says what happened, %2 that the session is paused</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Go on</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Get ready: %1</source>
        <extracomment>%1 is the beats left before the recording starts</extracomment>
        <translation>Achtung: %1</translation>
    </message>
    <message>
        <source>Record now</source>
        <translation>Jetzt aufnehmen</translation>
    </message>
    <message>
        <source>Recording: say it now. It stops after a second of silence; Space or Enter keeps it at once.</source>
        <translation>Aufnahme: jetzt sprechen. Sie endet nach einer Sekunde Stille; Leertaste oder Eingabe behält sie sofort.</translation>
    </message>
    <message>
        <source>Keep</source>
        <extracomment>Keep the take being recorded</extracomment>
        <translation>Behalten</translation>
    </message>
    <message>
        <source>Saving the take</source>
        <translation>Speichere die Aufnahme</translation>
    </message>
    <message>
        <source>Playing the take back. Space or Enter goes on; R records it again.</source>
        <extracomment>R is the key</extracomment>
        <translation>Die Aufnahme wird abgespielt. Leertaste oder Eingabe macht weiter; R nimmt sie neu auf.</translation>
    </message>
    <message>
        <source>Next</source>
        <extracomment>Go on to the next sample</extracomment>
        <translation>Nächste</translation>
    </message>
    <message>
        <source>The take under way was not kept.</source>
        <translation>Die laufende Aufnahme wurde nicht behalten.</translation>
    </message>
    <message>
        <source>The recording session was left at %1; Record all missing takes it up again.</source>
        <extracomment>%1 is the sample the session was at</extracomment>
        <translation>Die Aufnahmesitzung wurde bei %1 verlassen; &quot;Fehlende aufnehmen&quot; setzt sie fort.</translation>
    </message>
    <message>
        <source>Recording %1: say &quot;%2&quot; (Space or Enter keeps it; it stops by itself after a second of silence, and at 30 s)</source>
        <extracomment>%1 is the sample&apos;s name, %2 its words</extracomment>
        <translation>Aufnahme von %1: sprechen Sie &quot;%2&quot; (Leertaste oder Eingabe behält sie; sie endet von selbst nach einer Sekunde Stille und bei 30 s)</translation>
    </message>
    <message>
        <source>Sound files</source>
        <translation>Tondateien</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Alle Dateien</translation>
    </message>
    <message>
        <source>Voice studio</source>
        <translation>Stimmenstudio</translation>
    </message>
    <message>
        <source>Words of %1</source>
        <extracomment>The phrase&apos;s editor; %1 is the sample&apos;s name</extracomment>
        <translation>Text von %1</translation>
    </message>
    <message>
        <source>Choose a folder for the voice</source>
        <translation>Ordner für die Stimme wählen</translation>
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
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>Speak</source>
        <translation>Sprechen</translation>
    </message>
    <message>
        <source>Use a file...</source>
        <translation>Datei verwenden...</translation>
    </message>
    <message>
        <source>Undo take</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo take</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Edit phrase</source>
        <translation>Text bearbeiten</translation>
    </message>
    <message>
        <source>F&amp;older...</source>
        <translation>&amp;Ordner...</translation>
    </message>
    <message>
        <source>Choose another voice folder</source>
        <translation>Einen anderen Stimmenordner wählen</translation>
    </message>
    <message>
        <source>R&amp;ecent</source>
        <translation>&amp;Zuletzt</translation>
    </message>
    <message>
        <source>Recent voice folders</source>
        <translation>Zuletzt verwendete Stimmenordner</translation>
    </message>
    <message>
        <source>Samples</source>
        <translation>Ansagen</translation>
    </message>
    <message>
        <source>Example sentence</source>
        <translation>Beispielsatz</translation>
    </message>
    <message>
        <source>Keys on the table: R records, S speaks, Space plays or stops, Ctrl+O takes a file, Ctrl+Z undoes a take and Ctrl+Y brings it back, F2 or Enter edits the words, Escape stops what plays.</source>
        <extracomment>The keys named here are those of the table; R and S stay as they are</extracomment>
        <translation>Tasten in der Tabelle: R nimmt auf, S spricht, Leertaste spielt ab oder stoppt, Strg+O nimmt eine Datei, Strg+Z macht eine Aufnahme rückgängig und Strg+Y stellt sie wieder her, F2 oder Eingabe bearbeitet den Text, Esc stoppt die Wiedergabe.</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tasten</translation>
    </message>
    <message>
        <source>&amp;Record</source>
        <translation>&amp;Aufnehmen</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <comment>a sample</comment>
        <translation>Abs&amp;pielen</translation>
    </message>
    <message>
        <source>&amp;Speak</source>
        <translation>&amp;Sprechen</translation>
    </message>
    <message>
        <source>Use a &amp;file...</source>
        <translation>&amp;Datei verwenden...</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>Rückgän&amp;gig</translation>
    </message>
    <message>
        <source>Record the selected sample</source>
        <translation>Die gewählte Ansage aufnehmen</translation>
    </message>
    <message>
        <source>Play the selected sample</source>
        <translation>Die gewählte Ansage abspielen</translation>
    </message>
    <message>
        <source>Speak the selected sample</source>
        <translation>Die gewählte Ansage sprechen</translation>
    </message>
    <message>
        <source>Use a sound file for the selected sample</source>
        <translation>Eine Tondatei für die gewählte Ansage verwenden</translation>
    </message>
    <message>
        <source>Undo the selected sample&apos;s latest take</source>
        <translation>Die letzte Aufnahme der gewählten Ansage rückgängig machen</translation>
    </message>
    <message>
        <source>Sound input</source>
        <translation>Toneingang</translation>
    </message>
    <message>
        <source>Re&amp;duce noise</source>
        <translation>&amp;Rauschen mindern</translation>
    </message>
    <message>
        <source>Reduce the noise of recordings</source>
        <translation>Das Rauschen von Aufnahmen mindern</translation>
    </message>
    <message>
        <source>Take the steady noise (a fan, a hum) out of recordings and files taken</source>
        <translation>Gleichmäßiges Rauschen (Lüfter, Brummen) aus Aufnahmen und übernommenen Dateien entfernen</translation>
    </message>
    <message>
        <source>Speech language</source>
        <translation>Sprache der Sprachsynthese</translation>
    </message>
    <message>
        <source>Speech rate in words per minute</source>
        <translation>Sprechtempo in Wörtern pro Minute</translation>
    </message>
    <message>
        <source>Speech pitch</source>
        <translation>Tonhöhe der Sprachsynthese</translation>
    </message>
    <message>
        <source>Speak all &amp;missing</source>
        <translation>&amp;Fehlende sprechen</translation>
    </message>
    <message>
        <source>Speak all missing samples</source>
        <translation>Alle fehlenden Ansagen sprechen</translation>
    </message>
    <message>
        <source>Play &amp;voice</source>
        <translation>Stimme &amp;vorspielen</translation>
    </message>
    <message>
        <source>Play the voice as sentences</source>
        <translation>Die Stimme in Sätzen vorspielen</translation>
    </message>
    <message>
        <source>&amp;Build voice...</source>
        <translation>Stimme &amp;erstellen...</translation>
    </message>
    <message>
        <source>Build voice</source>
        <translation>Stimme erstellen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Open the folder</source>
        <translation>Ordner öffnen</translation>
    </message>
    <message>
        <source>Open the folder of the built voice</source>
        <translation>Den Ordner der erstellten Stimme öffnen</translation>
    </message>
    <message>
        <source>Record &amp;all missing</source>
        <translation>Fehlende auf&amp;nehmen</translation>
    </message>
    <message>
        <source>Record all missing samples, one after another</source>
        <translation>Alle fehlenden Ansagen nacheinander aufnehmen</translation>
    </message>
    <message>
        <source>Record from &amp;here</source>
        <translation>Ab hier a&amp;ufnehmen</translation>
    </message>
    <message>
        <source>Record every sample from the selected one, one after another</source>
        <translation>Alle Ansagen ab der gewählten nacheinander aufnehmen</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>Ordner:</translation>
    </message>
    <message>
        <source>I&amp;nput:</source>
        <translation>E&amp;ingang:</translation>
    </message>
    <message>
        <source>The whole voice</source>
        <translation>Die ganze Stimme</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>Spra&amp;che:</translation>
    </message>
    <message>
        <source>Ra&amp;te:</source>
        <extracomment>The speech&apos;s rate, in words per minute</extracomment>
        <translation>Te&amp;mpo:</translation>
    </message>
    <message>
        <source>P&amp;itch:</source>
        <translation>Ton&amp;höhe:</translation>
    </message>
    <message>
        <source>%1 phrases are still the words of the language before, and %2 were edited.
Replace the %1 with the words of %3? The edited ones are kept.</source>
        <extracomment>%1 and %2 are counts of phrases, %3 the language chosen</extracomment>
        <translation>%1 Texte sind noch die der vorigen Sprache, und %2 wurden bearbeitet.
Die %1 durch die Texte von %3 ersetzen? Die bearbeiteten bleiben erhalten.</translation>
    </message>
    <message>
        <source>%1 phrases now in %2; %3 edited phrases kept.</source>
        <extracomment>%1 and %3 are counts of phrases, %2 the language chosen</extracomment>
        <translation>%1 Texte jetzt in %2; %3 bearbeitete Texte behalten.</translation>
    </message>
    <message>
        <source>%1 This language has no phrases of its own: they are English words until they are edited.</source>
        <extracomment>%1 is the sentence that says how many phrases are now in the language</extracomment>
        <translation>%1 Diese Sprache hat keine eigenen Texte: es bleiben englische Wörter, bis sie bearbeitet werden.</translation>
    </message>
    <message>
        <source>Voice folder %1</source>
        <extracomment>%1 is the voice folder&apos;s path</extracomment>
        <translation>Stimmenordner %1</translation>
    </message>
    <message>
        <source>Voice studio - %1</source>
        <extracomment>%1 is the voice folder&apos;s path</extracomment>
        <translation>Stimmenstudio - %1</translation>
    </message>
    <message>
        <source>No other folder yet</source>
        <translation>Noch kein anderer Ordner</translation>
    </message>
    <message>
        <source>%1 of %2 done</source>
        <extracomment>%1 is how many samples are made, %2 how many a voice has</extracomment>
        <translation>%1 von %2 fertig</translation>
    </message>
    <message>
        <source>%1 says &quot;%2&quot;, as in: %3</source>
        <extracomment>%1 is the sample&apos;s name, %2 its words, %3 a sentence they are heard in</extracomment>
        <translation>%1 sagt &quot;%2&quot;, wie in: %3</translation>
    </message>
    <message>
        <source>Stop &amp;recording</source>
        <translation>Aufnahme s&amp;toppen</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Aufnahme stoppen</translation>
    </message>
    <message>
        <source>Recording %1: say &quot;%2&quot; (R stops; it stops by itself after a second of silence, and at %3 s)</source>
        <extracomment>%1 is the sample&apos;s name, %2 its words, %3 the longest take in seconds; R is the key</extracomment>
        <translation>Aufnahme von %1: sprechen Sie &quot;%2&quot; (R stoppt; sie endet von selbst nach einer Sekunde Stille und bei %3 s)</translation>
    </message>
    <message>
        <source>%1: nothing was heard in 3 s; nothing saved. Is the input muted or turned down?</source>
        <extracomment>%1 is the sample&apos;s name</extracomment>
        <translation>%1: in 3 s war nichts zu hören; nichts gespeichert. Ist der Eingang stumm geschaltet oder zu leise eingestellt?</translation>
    </message>
    <message>
        <source>%1: %2 Nothing was saved.</source>
        <extracomment>%1 is the sample&apos;s name, %2 says that the sound input went away</extracomment>
        <translation>%1: %2 Es wurde nichts gespeichert.</translation>
    </message>
    <message>
        <source>%1 %2: %3 s</source>
        <extracomment>%1 is the sample&apos;s name, %2 its state (&quot;recorded&quot;, &quot;spoken&quot;...), %3 its duration</extracomment>
        <translation>%1 %2: %3 s</translation>
    </message>
    <message>
        <source>%1: nothing saved</source>
        <extracomment>%1 is the sample&apos;s name</extracomment>
        <translation>%1: nichts gespeichert</translation>
    </message>
    <message>
        <source>%1 cannot be played: %2</source>
        <extracomment>%1 is the sample&apos;s name, %2 the reason</extracomment>
        <translation>%1 kann nicht abgespielt werden: %2</translation>
    </message>
    <message>
        <source>Playing %1</source>
        <extracomment>%1 is the sample&apos;s name</extracomment>
        <translation>Spiele %1</translation>
    </message>
    <message>
        <source>Stopped playing</source>
        <translation>Wiedergabe gestoppt</translation>
    </message>
    <message>
        <source>Speaking %1</source>
        <extracomment>%1 is the sample&apos;s name</extracomment>
        <translation>Spreche %1</translation>
    </message>
    <message>
        <source>Taking %1 from %2</source>
        <extracomment>%1 is the sample&apos;s name, %2 the sound file it is taken from</extracomment>
        <translation>Übernehme %1 aus %2</translation>
    </message>
    <message>
        <source>%1 cannot be used: %2</source>
        <translation>%1 kann nicht verwendet werden: %2</translation>
    </message>
    <message>
        <source>%1: back to the previous take</source>
        <extracomment>%1 is the sample&apos;s name</extracomment>
        <translation>%1: zurück zur vorigen Aufnahme</translation>
    </message>
    <message>
        <source>%1: the take undone is back</source>
        <extracomment>%1 is the sample&apos;s name</extracomment>
        <translation>%1: die rückgängig gemachte Aufnahme ist wieder da</translation>
    </message>
    <message>
        <source>The samples spoken until then are kept; the one being spoken is not written.</source>
        <translation>Die bis dahin gesprochenen Ansagen bleiben erhalten; die gerade gesprochene wird nicht geschrieben.</translation>
    </message>
    <message>
        <source>%1
is not a voice. Replace it with this folder&apos;s voice?</source>
        <extracomment>%1 is the path of the file the voice would replace</extracomment>
        <translation>%1
ist keine Stimme. Durch die Stimme dieses Ordners ersetzen?</translation>
    </message>
    <message>
        <source>Nothing was built; %1 stays as it was.</source>
        <extracomment>%1 is the path of the file that is not a voice</extracomment>
        <translation>Es wurde nichts erstellt; %1 bleibt unverändert.</translation>
    </message>
    <message>
        <source>Building the voice into %1</source>
        <extracomment>%1 is the path of the voice file being built</extracomment>
        <translation>Erstelle die Stimme in %1</translation>
    </message>
    <message>
        <source>%1 The voice is %2</source>
        <extracomment>%1 is what the build says it did, %2 the voice file&apos;s path</extracomment>
        <translation>%1 Die Stimme ist %2</translation>
    </message>
    <message>
        <source>Joining the samples</source>
        <translation>Füge die Ansagen zusammen</translation>
    </message>
    <message>
        <source>There are no samples to play yet.</source>
        <translation>Es gibt noch keine Ansagen zum Abspielen.</translation>
    </message>
    <message>
        <source>Stop &amp;voice</source>
        <translation>&amp;Vorspielen beenden</translation>
    </message>
    <message>
        <source>Playing the voice (Play voice or Escape stops it)</source>
        <translation>Die Stimme wird vorgespielt (&quot;Vorspielen beenden&quot; oder Esc stoppt sie)</translation>
    </message>
    <message>
        <source>Stop recording and close?</source>
        <translation>Aufnahme stoppen und schließen?</translation>
    </message>
    <message numerus="yes">
        <source>Recording session: %n samples to make</source>
        <translation>
            <numerusform>Aufnahmesitzung: %n Ansage zu machen</numerusform>
            <numerusform>Aufnahmesitzung: %n Ansagen zu machen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Recording session done: %n takes.</source>
        <translation>
            <numerusform>Aufnahmesitzung beendet: %n Aufnahme.</numerusform>
            <numerusform>Aufnahmesitzung beendet: %n Aufnahmen.</numerusform>
        </translation>
    </message>
    <message>
        <source>Every sample is made; Build voice... writes the voice.</source>
        <extracomment>After &quot;Recording session done: 5 takes.&quot;</extracomment>
        <translation>Alle Ansagen sind erstellt; &quot;Stimme erstellen...&quot; schreibt die Stimme.</translation>
    </message>
    <message numerus="yes">
        <source>%n samples are still missing.</source>
        <translation>
            <numerusform>%n Ansage fehlt noch.</numerusform>
            <numerusform>%n Ansagen fehlen noch.</numerusform>
        </translation>
    </message>
</context>
</TS>
