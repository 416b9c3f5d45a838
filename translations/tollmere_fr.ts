<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>BrowseForFile</name>
    <message>
        <source>ogg sound files</source>
        <translation>fichiers son ogg</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Tous les fichiers</translation>
    </message>
    <message>
        <source>Sound files (Ogg, WAV, MP3, FLAC, Opus, AIFF, AU, CAF, Wave64, RF64)</source>
        <extracomment>The formats are named as they are known; the patterns follow</extracomment>
        <translation>Fichiers son (Ogg, WAV, MP3, FLAC, Opus, AIFF, AU, CAF, Wave64, RF64)</translation>
    </message>
</context>
<context>
    <name>Cli</name>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>option inconnue &apos;%1&apos;</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>l&apos;option &apos;%1&apos; demande une valeur</translation>
    </message>
    <message>
        <source>%1 takes %2, not &apos;%3&apos;</source>
        <translation>%1 attend %2, pas &apos;%3&apos;</translation>
    </message>
    <message>
        <source>%1 %2= names no file</source>
        <translation>%1 %2= ne nomme aucun fichier</translation>
    </message>
    <message>
        <source>no sound slot &apos;%1&apos;: give 0 to 14 or a name from &quot;%2&quot; to &quot;%3&quot;</source>
        <translation>pas d&apos;emplacement de son &apos;%1&apos;&#xa0;: indiquez 0 à 14 ou un nom de &quot;%2&quot; à &quot;%3&quot;</translation>
    </message>
    <message>
        <source>sound slot %1 (%2) is given twice</source>
        <translation>l&apos;emplacement de son %1 (%2) est donné deux fois</translation>
    </message>
    <message>
        <source>--device is given %1 times; give it once</source>
        <translation>--device est donné %1 fois&#xa0;; indiquez-le une seule fois</translation>
    </message>
    <message>
        <source>--device takes go or mobile, not &apos;%1&apos;</source>
        <translation>--device attend go ou mobile, pas &apos;%1&apos;</translation>
    </message>
    <message>
        <source>%1 needs a %2 and a %3</source>
        <extracomment>%1 is a command, %2 (and %3) what it works on: FILE, FOLDER; those stay as they are.</extracomment>
        <translation>%1 demande un %2 et un %3</translation>
    </message>
    <message>
        <source>%1 needs a %2</source>
        <translation>%1 demande un %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not the name of a voice sample</source>
        <translation>&apos;%1&apos; n&apos;est pas le nom d&apos;un fragment vocal</translation>
    </message>
    <message>
        <source>%1 takes a %2 and a %3; &apos;%4&apos; is one too many</source>
        <extracomment>%1 is a command, %2 (and %3) what it works on: FILE, FOLDER; those stay as they are.</extracomment>
        <translation>%1 attend un %2 et un %3&#xa0;; &apos;%4&apos; est de trop</translation>
    </message>
    <message>
        <source>%1 takes one %2; &apos;%3&apos; is one too many</source>
        <translation>%1 attend un seul %2&#xa0;; &apos;%3&apos; est de trop</translation>
    </message>
    <message>
        <source>no voice sample &apos;%1&apos;; the samples are: %2</source>
        <translation>pas de fragment vocal &apos;%1&apos;&#xa0;; les fragments sont&#xa0;: %2</translation>
    </message>
    <message>
        <source>voice sample %1 is given twice</source>
        <translation>le fragment vocal %1 est donné deux fois</translation>
    </message>
    <message>
        <source>--%1 is given %2 times; give it once</source>
        <translation>--%1 est donné %2 fois&#xa0;; indiquez-le une seule fois</translation>
    </message>
    <message>
        <source>--%1 takes a number from %2 to %3, not &apos;%4&apos;</source>
        <translation>--%1 attend un nombre de %2 à %3, pas &apos;%4&apos;</translation>
    </message>
    <message>
        <source>%1 needs --device go or --device mobile</source>
        <translation>%1 demande --device go ou --device mobile</translation>
    </message>
    <message>
        <source>play --sentences plays a voice, not a slot&apos;s sound; give one of them</source>
        <translation>play --sentences lit une voix, pas le son d&apos;un emplacement&#xa0;; indiquez l&apos;un ou l&apos;autre</translation>
    </message>
    <message>
        <source>play --device needs --slot SLOT: the sound of which slot?</source>
        <translation>play --device demande --slot SLOT&#xa0;: le son de quel emplacement&#xa0;?</translation>
    </message>
    <message>
        <source>voice needs at least one --replace NAME=PATH</source>
        <translation>voice demande au moins un --replace NAME=PATH</translation>
    </message>
    <message>
        <source>patch needs at least one --sound SLOT=PATH: no sound was given</source>
        <translation>patch demande au moins un --sound SLOT=PATH&#xa0;: aucun son n&apos;a été donné</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; belongs to the %2 command</source>
        <extracomment>%1 is an option, %2 the name of a command.</extracomment>
        <translation>l&apos;option &apos;%1&apos; appartient à la commande %2</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; belongs to the %2 commands</source>
        <extracomment>%1 is an option, %2 a list of commands: &quot;patch, build and voice&quot;.</extracomment>
        <translation>l&apos;option &apos;%1&apos; appartient aux commandes %2</translation>
    </message>
    <message>
        <source>--output names no file</source>
        <translation>--output ne nomme aucun fichier</translation>
    </message>
    <message>
        <source>--into names no folder</source>
        <translation>--into ne nomme aucun dossier</translation>
    </message>
    <message>
        <source>--input names no input</source>
        <translation>--input ne nomme aucune entrée</translation>
    </message>
    <message>
        <source>--input and --from cannot be given together: the take is recorded or made from a file</source>
        <translation>--input et --from ne peuvent pas être donnés ensemble&#xa0;: la prise est enregistrée ou faite à partir d&apos;un fichier</translation>
    </message>
    <message>
        <source>--from names no file</source>
        <translation>--from ne nomme aucun fichier</translation>
    </message>
    <message>
        <source>give the samples&apos; NAMEs or --changed, not both</source>
        <translation>indiquez les NAME des fragments ou --changed, pas les deux</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation>commande inconnue &apos;%1&apos;</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>aucune commande donnée</translation>
    </message>
    <message>
        <source>record --list-inputs takes no FOLDER or NAME; &apos;%1&apos; is one too many</source>
        <translation>record --list-inputs n&apos;attend ni FOLDER ni NAME&#xa0;; &apos;%1&apos; est de trop</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>The last two of a list of command names: &quot;patch, build and voice&quot;.</extracomment>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between command names</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>warning: %1</source>
        <translation>avertissement&#xa0;: %1</translation>
    </message>
    <message>
        <source>Aborted!</source>
        <translation>Opération abandonnée&#xa0;!</translation>
    </message>
    <message>
        <source>interrupted; no file was left half-written</source>
        <translation>interrompu&#xa0;; aucun fichier n&apos;a été laissé à moitié écrit</translation>
    </message>
    <message>
        <source>the sound devices cannot be used: %1</source>
        <translation>les périphériques audio ne sont pas utilisables&#xa0;: %1</translation>
    </message>
    <message>
        <source>speech synthesis cannot be used: %1</source>
        <translation>la synthèse vocale n&apos;est pas utilisable&#xa0;: %1</translation>
    </message>
    <message>
        <source>the argument &apos;%1&apos; holds bytes that are not text in this locale, and a file of that name cannot be handled; rename it</source>
        <translation>l&apos;argument &apos;%1&apos; contient des octets qui ne sont pas du texte dans cette langue, et un fichier de ce nom ne peut pas être traité&#xa0;; renommez-le</translation>
    </message>
    <message>
        <source>Try &apos;tollmere-cli --help&apos; for more information.</source>
        <translation>Essayez &apos;tollmere-cli --help&apos; pour plus d&apos;informations.</translation>
    </message>
    <message>
        <source>the program&apos;s own folder is not known</source>
        <translation>le dossier du programme est inconnu</translation>
    </message>
    <message>
        <source>the sound module %1 is not installed</source>
        <translation>le module audio %1 n&apos;est pas installé</translation>
    </message>
    <message>
        <source>install needs --to DEVICE_FILE: the device&apos;s file that FILE replaces</source>
        <translation>install demande --to DEVICE_FILE&#xa0;: le fichier de l&apos;appareil que FILE remplace</translation>
    </message>
    <message>
        <source>--to names no file</source>
        <translation>--to ne nomme aucun fichier</translation>
    </message>
</context>
<context>
    <name>CliAsk</name>
    <message>
        <source>y</source>
        <extracomment>The short answer &quot;yes&quot; to a question on the terminal, as in &quot;[y/N]&quot;.</extracomment>
        <translation>o</translation>
    </message>
    <message>
        <source>yes</source>
        <extracomment>The answer &quot;yes&quot; to a question on the terminal, written out.</extracomment>
        <translation>oui</translation>
    </message>
    <message>
        <source>not going on without them</source>
        <translation>abandon sans eux</translation>
    </message>
    <message>
        <source>Convert them? [y/N] </source>
        <extracomment>The question; y and N are the answer words.</extracomment>
        <translation>Les convertir&#xa0;? [o/N] </translation>
    </message>
    <message>
        <source>nothing was written; give --convert to convert them</source>
        <translation>rien n&apos;a été écrit&#xa0;; ajoutez --convert pour les convertir</translation>
    </message>
    <message>
        <source>nothing was written; give --as-is to include them as they are</source>
        <translation>rien n&apos;a été écrit&#xa0;; ajoutez --as-is pour les inclure tels quels</translation>
    </message>
    <message>
        <source>nothing was written; give --as-is to extract them all the same</source>
        <translation>rien n&apos;a été écrit&#xa0;; ajoutez --as-is pour les extraire quand même</translation>
    </message>
    <message>
        <source>nothing was written; give --overwrite to replace them</source>
        <translation>rien n&apos;a été écrit&#xa0;; ajoutez --overwrite pour les remplacer</translation>
    </message>
    <message>
        <source>Put them in? [y/N] </source>
        <extracomment>The question; y and N are the answer words.</extracomment>
        <translation>Les ajouter&#xa0;? [o/N] </translation>
    </message>
    <message>
        <source>nothing was written; give --as-is to put them in as they are</source>
        <translation>rien n&apos;a été écrit&#xa0;; ajoutez --as-is pour les ajouter tels quels</translation>
    </message>
    <message>
        <source>going on, as %1 asks</source>
        <translation>on continue, comme %1 le demande</translation>
    </message>
    <message>
        <source>not going on without them; give --yes to leave them out</source>
        <translation>abandon sans eux&#xa0;; ajoutez --yes pour les laisser de côté</translation>
    </message>
    <message>
        <source>Go on? [y/N] </source>
        <extracomment>The question; y and N are the answer words.</extracomment>
        <translation>Continuer&#xa0;? [o/N] </translation>
    </message>
    <message>
        <source>not going on without an answer, and standard input is no terminal to ask on; give --yes to go on</source>
        <translation>abandon faute de réponse, et l&apos;entrée standard n&apos;est pas un terminal où poser la question&#xa0;; ajoutez --yes pour continuer</translation>
    </message>
    <message>
        <source>cancelled; nothing was written</source>
        <translation>annulé&#xa0;; rien n&apos;a été écrit</translation>
    </message>
    <message>
        <source>nothing on the device was changed; give --in-place to remove the old file first</source>
        <translation>rien n&apos;a été modifié sur l&apos;appareil&#xa0;; ajoutez --in-place pour supprimer d&apos;abord l&apos;ancien fichier</translation>
    </message>
</context>
<context>
    <name>CliDevice</name>
    <message>
        <source>label %1</source>
        <translation>nom %1</translation>
    </message>
    <message>
        <source>serial %1</source>
        <translation>numéro de série %1</translation>
    </message>
    <message>
        <source>%1 free</source>
        <translation>%1 libres</translation>
    </message>
    <message>
        <source>free space unknown</source>
        <translation>espace libre inconnu</translation>
    </message>
    <message>
        <source>read-only</source>
        <translation>en lecture seule</translation>
    </message>
    <message>
        <source>  %1: %2, %3 modules, %4</source>
        <translation>  %1&#xa0;: %2, %3 modules, %4</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 n&apos;est pas un dossier</translation>
    </message>
    <message>
        <source>%1 holds no data file or voice</source>
        <translation>%1 ne contient ni fichier de données ni voix</translation>
    </message>
    <message>
        <source>no device found: no mounted FAT volume holds a data file or a voice</source>
        <translation>aucun appareil trouvé&#xa0;: aucun volume FAT monté ne contient de fichier de données ni de voix</translation>
    </message>
    <message>
        <source>No backups are kept in %1.</source>
        <translation>Aucune sauvegarde n&apos;est conservée dans %1.</translation>
    </message>
    <message>
        <source>No backups of %1 are kept in %2.</source>
        <translation>Aucune sauvegarde de %1 n&apos;est conservée dans %2.</translation>
    </message>
    <message>
        <source>Backups in %1:</source>
        <translation>Sauvegardes dans %1&#xa0;:</translation>
    </message>
</context>
<context>
    <name>CliHelp</name>
    <message>
        <source>Usage:</source>
        <extracomment>Before the first of the lines that show how the program is called.</extracomment>
        <translation>Utilisation&#xa0;:</translation>
    </message>
    <message>
        <source>Works on the .chk container files of TomTom GO and TomTom Mobile devices.</source>
        <translation>Traite les fichiers conteneurs .chk des appareils TomTom GO et TomTom Mobile.</translation>
    </message>
    <message>
        <source>Progress goes to standard error, the result to standard output, followed by the path of every file written, one a line (--quiet keeps them). An earlier output file of the same name is replaced only once the new one is complete.</source>
        <translation>La progression s&apos;affiche sur la sortie d&apos;erreur, le résultat sur la sortie standard, suivi du chemin de chaque fichier écrit, un par ligne (--quiet les garde). Un ancien fichier de sortie du même nom n&apos;est remplacé qu&apos;une fois le nouveau complet.</translation>
    </message>
    <message>
        <source>Exit status: 0 when the job is done, 1 when it is refused or fails, 2 when the command line is wrong.</source>
        <translation>Code de sortie&#xa0;: 0 quand l&apos;opération est faite, 1 quand elle est refusée ou échoue, 2 quand la ligne de commande est fausse.</translation>
    </message>
    <message>
        <source>show this help and exit</source>
        <translation>afficher cette aide et quitter</translation>
    </message>
    <message>
        <source>show the version and exit</source>
        <translation>afficher la version et quitter</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>Commandes&#xa0;:</translation>
    </message>
    <message>
        <source>Options of %1:</source>
        <extracomment>Over the options that the commands %1 take: &quot;patch, build and voice&quot;.</extracomment>
        <translation>Options de %1&#xa0;:</translation>
    </message>
    <message>
        <source>Other options:</source>
        <translation>Autres options&#xa0;:</translation>
    </message>
    <message>
        <source>Sound slots:%1</source>
        <extracomment>Over the list of the sound slots&apos; numbers and names.</extracomment>
        <translation>Emplacements de son&#xa0;:%1</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Options&#xa0;:</translation>
    </message>
    <message>
        <source>POI warning sounds and voices for TomTom navigation devices, from a terminal</source>
        <translation>Sons d&apos;alerte de points d&apos;intérêt et voix pour les appareils de navigation TomTom, depuis un terminal</translation>
    </message>
    <message>
        <source>Options of %1</source>
        <extracomment>A heading of the manual page over the options that the commands %1 take.</extracomment>
        <translation>Options de %1</translation>
    </message>
    <message>
        <source>Other options</source>
        <translation>Autres options</translation>
    </message>
    <message>
        <source>Interrupted by SIGINT or SIGTERM, the program leaves no half-written file and ends by that signal.</source>
        <translation>Interrompu par SIGINT ou SIGTERM, le programme ne laisse aucun fichier à moitié écrit et se termine par ce signal.</translation>
    </message>
    <message>
        <source>show the header of the container FILE and what each of its modules holds (in a voice, which sample); for a sound file, what sound it is and whether it is ready for a slot, needs conversion or is not a sound</source>
        <translation>afficher l&apos;en-tête du conteneur FILE et ce que contient chacun de ses modules (dans une voix, quel fragment)&#xa0;; pour un fichier son, quel son c&apos;est et s&apos;il est prêt pour un emplacement, doit être converti ou n&apos;est pas un son</translation>
    </message>
    <message>
        <source>show the language of the voice folder FOLDER and each sample: its length and loudness, missing, not a sound, or phrase changed since it was made; then the samples still to make</source>
        <translation>afficher la langue du dossier de voix FOLDER et chaque fragment&#xa0;: sa durée et son volume, manquant, pas un son, ou texte modifié depuis sa création&#xa0;; puis les fragments qui restent à faire</translation>
    </message>
    <message>
        <source>write a copy of the data file FILE, named &quot;new_&quot; followed by its name, in its folder, with the chosen POI warning sounds in place of the device&apos;s own; FILE itself is not changed</source>
        <translation>écrire une copie du fichier de données FILE, nommée &quot;new_&quot; suivi de son nom, dans son dossier, avec les sons d&apos;alerte choisis à la place de ceux de l&apos;appareil&#xa0;; FILE lui-même n&apos;est pas modifié</translation>
    </message>
    <message>
        <source>write the last 59 modules of the voice FILE as OGG files, named after what they say, in the folder of FILE (or in the folder given by --into)</source>
        <translation>écrire les 59 derniers modules de la voix FILE en fichiers OGG, nommés d&apos;après ce qu&apos;ils disent, dans le dossier de FILE (ou dans le dossier donné par --into)</translation>
    </message>
    <message>
        <source>join the 59 OGG files of a voice in FOLDER into the voice myvoice.chk in FOLDER; a build refused for missing samples names every one of them</source>
        <translation>assembler les 59 fichiers OGG d&apos;une voix dans FOLDER en la voix myvoice.chk dans FOLDER&#xa0;; un assemblage refusé faute de fragments les nomme tous</translation>
    </message>
    <message>
        <source>write the device&apos;s 15 POI sounds of the data file FILE into FOLDER (made if missing) as &quot;Beep 1.ogg&quot; ... &quot;Polite 3.ogg&quot;; a slot the file has no module for is skipped with a note</source>
        <translation>écrire les 15 sons de points d&apos;intérêt de l&apos;appareil du fichier de données FILE dans FOLDER (créé s&apos;il manque) sous les noms &quot;Beep 1.ogg&quot; ... &quot;Polite 3.ogg&quot;&#xa0;; un emplacement sans module dans le fichier est sauté avec une remarque</translation>
    </message>
    <message>
        <source>write a new voice from the voice FILE with the samples given by --replace replaced, as myvoice.chk in its folder</source>
        <translation>écrire une nouvelle voix à partir de la voix FILE, où les fragments donnés par --replace sont remplacés, sous le nom myvoice.chk dans son dossier</translation>
    </message>
    <message>
        <source>play the sound file FILE; with --slot and --device, the sound that slot holds in the data file FILE; returns once the whole sound has been heard (or on Ctrl+C)</source>
        <translation>lire le fichier son FILE&#xa0;; avec --slot et --device, le son que cet emplacement contient dans le fichier de données FILE&#xa0;; rend la main une fois le son entendu en entier (ou sur Ctrl+C)</translation>
    </message>
    <message>
        <source>play the voice folder FOLDER, or the voice file VOICE, as the studio&apos;s Play voice does: a short route, sentence by sentence, from the samples there are</source>
        <translation>lire le dossier de voix FOLDER, ou le fichier de voix VOICE, comme le fait Écouter la voix du studio vocal&#xa0;: un court trajet, phrase par phrase, avec les fragments présents</translation>
    </message>
    <message>
        <source>make the missing samples of a voice in FOLDER (made if missing) by speech synthesis, saying the words of FOLDER/phrases.tsv, which is written with the language&apos;s words when missing; the file keeps the language, which later runs speak in; with NAMEs, only those samples (&quot;TurnLeft&quot;); with --changed, only the samples whose phrase has been edited since they were made</source>
        <translation>créer par synthèse vocale les fragments manquants d&apos;une voix dans FOLDER (créé s&apos;il manque), en disant les textes de FOLDER/phrases.tsv, qui est écrit avec les mots de la langue s&apos;il manque&#xa0;; le fichier garde la langue, dans laquelle parlent les appels suivants de speak&#xa0;; avec des NAME, seulement ces fragments (&quot;TurnLeft&quot;)&#xa0;; avec --changed, seulement les fragments dont le texte a été modifié depuis leur création</translation>
    </message>
    <message>
        <source>record the sample NAME (&quot;TurnLeft&quot;) from the sound server&apos;s default input into FOLDER/NAME.ogg, trimmed and levelled to match the other samples; it shows the words to say first, and keeps the take after --seconds, after a second of silence that follows speech, or on Enter; Ctrl+C cancels it and keeps the earlier sample; rumble and hum are filtered out and steady noise (a fan) is reduced</source>
        <translation>enregistrer le fragment NAME (&quot;TurnLeft&quot;) depuis l&apos;entrée par défaut du serveur de son dans FOLDER/NAME.ogg, coupé et normalisé comme les autres fragments&#xa0;; le texte à dire s&apos;affiche d&apos;abord, et la prise est gardée après --seconds, après une seconde de silence qui suit la parole, ou sur Entrée&#xa0;; Ctrl+C l&apos;annule et garde le fragment précédent&#xa0;; les grondements et ronflements sont filtrés et le bruit continu (un ventilateur) est réduit</translation>
    </message>
    <message>
        <source>list the sound inputs, the default marked</source>
        <translation>lister les entrées audio, celle par défaut marquée</translation>
    </message>
    <message>
        <source>the device the file is for: TomTom GO or TomTom Mobile</source>
        <translation>l&apos;appareil auquel le fichier est destiné&#xa0;: TomTom GO ou TomTom Mobile</translation>
    </message>
    <message>
        <source>go or mobile</source>
        <translation>go ou mobile</translation>
    </message>
    <message>
        <source>put the sound file PATH in place of the POI sound SLOT, given by number or by name; repeat for more slots</source>
        <translation>mettre le fichier son PATH à la place du son de point d&apos;intérêt SLOT, donné par numéro ou par nom&#xa0;; à répéter pour d&apos;autres emplacements</translation>
    </message>
    <message>
        <source>SLOT 0 to 14, or a name of the sound slots</source>
        <translation>SLOT 0 à 14, ou un nom des emplacements de son</translation>
    </message>
    <message>
        <source>go on with a module count that the program does not know, and leave out chosen sounds that the file has no place for, without asking</source>
        <translation>continuer avec un nombre de modules que le programme ne connaît pas, et laisser de côté les sons choisis pour lesquels le fichier n&apos;a pas de place, sans demander</translation>
    </message>
    <message>
        <source>convert the chosen sounds that are ready as well, to level them like the device&apos;s own sounds</source>
        <translation>convertir aussi les sons choisis déjà prêts, pour les normaliser comme les sons de l&apos;appareil</translation>
    </message>
    <message>
        <source>cut a sound that fits a slot at no setting to the longest part that fits, with a short fade-out; without it such a sound is refused</source>
        <translation>couper un son qui ne tient dans un emplacement à aucun réglage à la plus longue partie qui tient, avec un court fondu de fin&#xa0;; sans cette option un tel son est refusé</translation>
    </message>
    <message>
        <source>convert sounds that the device cannot play as they are (other formats, Ogg Vorbis too big for a slot) to Ogg Vorbis; without it they are refused</source>
        <translation>convertir en Ogg Vorbis les sons que l&apos;appareil ne peut pas lire tels quels (autres formats, Ogg Vorbis trop gros pour un emplacement)&#xa0;; sans cette option ils sont refusés</translation>
    </message>
    <message>
        <source>include files that are not sounds as they are, and empty files, which silence their slots&apos; warnings; without it they are refused (on a terminal, patch asks about empty files)</source>
        <translation>inclure tels quels les fichiers qui ne sont pas des sons, et les fichiers vides, qui coupent l&apos;alerte de leur emplacement&#xa0;; sans cette option ils sont refusés (dans un terminal, patch pose la question pour les fichiers vides)</translation>
    </message>
    <message>
        <source>convert without levelling; otherwise converted sounds are set to the median loudness of the device&apos;s own sounds (build: -16 LUFS; voice: the median of the voice&apos;s own samples)</source>
        <translation>convertir sans normaliser&#xa0;; sinon les sons convertis sont mis au volume médian des sons de l&apos;appareil (build&#xa0;: -16 LUFS&#xa0;; voice&#xa0;: la médiane des fragments de la voix)</translation>
    </message>
    <message>
        <source>leave out the progress lines</source>
        <translation>ne pas afficher les lignes de progression</translation>
    </message>
    <message>
        <source>write the samples into FOLDER (made if missing) instead of the folder of FILE</source>
        <translation>écrire les fragments dans FOLDER (créé s&apos;il manque) au lieu du dossier de FILE</translation>
    </message>
    <message>
        <source>extract a file whose modules are not Ogg sounds</source>
        <translation>extraire un fichier dont les modules ne sont pas des sons Ogg</translation>
    </message>
    <message>
        <source>replace files of the names written that hold something else; without it they are refused</source>
        <translation>remplacer les fichiers des noms écrits qui contiennent autre chose&#xa0;; sans cette option ils sont refusés</translation>
    </message>
    <message>
        <source>put the sound file PATH in place of the sample NAME (&quot;TurnLeft&quot;, &quot;turnleft.ogg&quot;); repeat for more</source>
        <translation>mettre le fichier son PATH à la place du fragment NAME (&quot;TurnLeft&quot;, &quot;turnleft.ogg&quot;)&#xa0;; à répéter pour d&apos;autres</translation>
    </message>
    <message>
        <source>write the new voice to PATH</source>
        <translation>écrire la nouvelle voix dans PATH</translation>
    </message>
    <message>
        <source>myvoice.chk in the folder of FILE</source>
        <translation>myvoice.chk dans le dossier de FILE</translation>
    </message>
    <message>
        <source>play the sound that the slot SLOT holds in the data file FILE, given by number or by name; needs --device</source>
        <translation>lire le son que l&apos;emplacement SLOT contient dans le fichier de données FILE, donné par numéro ou par nom&#xa0;; demande --device</translation>
    </message>
    <message>
        <source>0 to 14, or a name of the sound slots</source>
        <translation>0 à 14, ou un nom des emplacements de son</translation>
    </message>
    <message>
        <source>play a voice or voice folder as a short route</source>
        <translation>lire une voix ou un dossier de voix comme un court trajet</translation>
    </message>
    <message>
        <source>the language of the words and the voice; a regional one (de-AT) takes its language&apos;s words</source>
        <translation>la langue des textes et de la voix&#xa0;; une variante régionale (de-AT) prend les mots de sa langue</translation>
    </message>
    <message>
        <source>en, de, fr, nl, or another of espeak-ng&apos;s voices, with English words</source>
        <translation>en, de, fr, nl, ou une autre voix d&apos;espeak-ng, avec des mots anglais</translation>
    </message>
    <message>
        <source>the folder&apos;s language, else en</source>
        <translation>la langue du dossier, sinon en</translation>
    </message>
    <message>
        <source>words a minute</source>
        <translation>mots par minute</translation>
    </message>
    <message>
        <source>the voice&apos;s pitch</source>
        <translation>la hauteur de la voix</translation>
    </message>
    <message>
        <source>then join the samples into FOLDER/myvoice.chk</source>
        <translation>puis assembler les fragments en FOLDER/myvoice.chk</translation>
    </message>
    <message>
        <source>speak every sample (or every one named), replacing those that exist</source>
        <translation>dire chaque fragment (ou chaque fragment nommé), en remplaçant ceux qui existent</translation>
    </message>
    <message>
        <source>speak again the samples whose phrase has changed since they were made, replacing them</source>
        <translation>redire les fragments dont le texte a changé depuis leur création, en les remplaçant</translation>
    </message>
    <message>
        <source>the loudness of the new samples</source>
        <translation>le volume des nouveaux fragments</translation>
    </message>
    <message>
        <source>the longest the recording may last, in seconds</source>
        <translation>la durée maximale de l&apos;enregistrement, en secondes</translation>
    </message>
    <message>
        <source>record from the sound input NAME, as --list-inputs shows it</source>
        <translation>enregistrer depuis l&apos;entrée audio NAME, telle que --list-inputs l&apos;affiche</translation>
    </message>
    <message>
        <source>the sound server&apos;s default input</source>
        <translation>l&apos;entrée par défaut du serveur de son</translation>
    </message>
    <message>
        <source>make the take from the sound file FILE instead of recording it</source>
        <translation>faire la prise à partir du fichier son FILE au lieu de l&apos;enregistrer</translation>
    </message>
    <message>
        <source>keep the steady noise under the take (a fan, a hiss) as it is; rumble and hum are still filtered</source>
        <translation>garder tel quel le bruit continu sous la prise (un ventilateur, un souffle)&#xa0;; les grondements et ronflements sont toujours filtrés</translation>
    </message>
    <message>
        <source>replace the sample if it exists</source>
        <translation>remplacer le fragment s&apos;il existe</translation>
    </message>
    <message>
        <source>%1 (%2; default: %3)</source>
        <extracomment>An option&apos;s text, the values it takes and what holds without it: &quot;words a minute (80 to 450; default: 175)&quot;.</extracomment>
        <translation>%1 (%2&#xa0;; par défaut&#xa0;: %3)</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>An option&apos;s text and the values it takes.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 (default: %2)</source>
        <extracomment>An option&apos;s text and what holds without it.</extracomment>
        <translation>%1 (par défaut&#xa0;: %2)</translation>
    </message>
    <message>
        <source>list the devices: each mounted FAT volume (or each folder MOUNT) that holds a data file or a voice, with its file system, label and free space, and each data file and voice on it, found by what it holds, not by its name</source>
        <translation>lister les appareils&#xa0;: chaque volume FAT monté (ou chaque dossier MOUNT) qui contient un fichier de données ou une voix, avec son système de fichiers, son nom et son espace libre, et chaque fichier de données et voix qu&apos;il contient, reconnus à leur contenu et non à leur nom</translation>
    </message>
    <message>
        <source>put the data file or voice FILE on the device in place of DEVICE_FILE, a file of the same kind: DEVICE_FILE is first kept as a backup on the computer and checked, the new file is written beside it, synced, renamed over it and read back from the device to check it</source>
        <translation>mettre le fichier de données ou la voix FILE sur l&apos;appareil à la place de DEVICE_FILE, un fichier de même nature&#xa0;: DEVICE_FILE est d&apos;abord sauvegardé sur l&apos;ordinateur et vérifié, le nouveau fichier est écrit à côté, enregistré sur le support, renommé par-dessus et relu depuis l&apos;appareil pour le vérifier</translation>
    </message>
    <message>
        <source>list the backups of device files kept on the computer (of the device at MOUNT only): id, date, device, file and size</source>
        <translation>lister les sauvegardes de fichiers d&apos;appareils conservées sur l&apos;ordinateur (seulement celles de l&apos;appareil en MOUNT)&#xa0;: identifiant, date, appareil, fichier et taille</translation>
    </message>
    <message>
        <source>write the backup BACKUP (its id, as backups lists it, or the path of its copy) back where it came from on its device, the same safe way as install, after keeping a backup of what is there now</source>
        <translation>réécrire la sauvegarde BACKUP (son identifiant, tel que backups l&apos;affiche, ou le chemin de sa copie) là d&apos;où elle vient sur son appareil, de la même manière sûre qu&apos;install, après avoir sauvegardé ce qui s&apos;y trouve maintenant</translation>
    </message>
    <message>
        <source>the device&apos;s data file or voice that FILE replaces</source>
        <translation>le fichier de données ou la voix de l&apos;appareil que FILE remplace</translation>
    </message>
    <message>
        <source>when the device has no room for the new file beside the old one, remove the old one first, once its backup is checked; without it such a device is refused</source>
        <translation>quand l&apos;appareil n&apos;a pas la place pour le nouveau fichier à côté de l&apos;ancien, supprimer d&apos;abord l&apos;ancien, une fois sa sauvegarde vérifiée&#xa0;; sans cette option, un tel appareil est refusé</translation>
    </message>
    <message>
        <source>the median of the folder&apos;s samples, %1 without any</source>
        <extracomment>%1 is the level of a voice without samples, &quot;-16&quot;</extracomment>
        <translation>la médiane des fragments du dossier, %1 s&apos;il n&apos;y en a pas</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <extracomment>The numbers an option takes: &quot;80 to 450&quot;, &quot;0,5 to 600&quot;.</extracomment>
        <translation>%1 à %2</translation>
    </message>
    <message>
        <source>write what info shows as one JSON object, with English keys and numbers as numbers whatever the language</source>
        <translation>écrire ce que montre info sous forme d&apos;un seul objet JSON, avec des clés en anglais et des nombres en tant que nombres, quelle que soit la langue</translation>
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
        <translation>Position</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>Contenu</translation>
    </message>
    <message>
        <source>, sample %1</source>
        <translation>, fragment %1</translation>
    </message>
    <message>
        <source>Voice folder %1</source>
        <translation>Dossier de voix %1</translation>
    </message>
    <message>
        <source>Language: none kept (speak takes en)</source>
        <translation>Langue&#xa0;: aucune gardée (speak prend en)</translation>
    </message>
    <message>
        <source>Language: %1</source>
        <translation>Langue&#xa0;: %1</translation>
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
        <translation>manquant</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>A voice sample&apos;s state: its file is empty</extracomment>
        <translation>vide</translation>
    </message>
    <message>
        <source>too short to measure its loudness</source>
        <translation>trop court pour en mesurer le volume</translation>
    </message>
    <message>
        <source>; needs conversion: %1</source>
        <translation>&#xa0;; à convertir&#xa0;: %1</translation>
    </message>
    <message>
        <source>; phrase changed</source>
        <translation>&#xa0;; texte modifié</translation>
    </message>
    <message>
        <source>Phrase changed since made: %1 (speak --changed makes them again): %2</source>
        <translation>Texte modifié depuis la création&#xa0;: %1 (speak --changed les refait)&#xa0;: %2</translation>
    </message>
    <message>
        <source>Still to make: none; every sample is there.</source>
        <translation>Reste à faire&#xa0;: rien&#xa0;; tous les fragments sont là.</translation>
    </message>
    <message>
        <source>Still to make: %1 of %2: %3</source>
        <translation>Reste à faire&#xa0;: %1 sur %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>Loudness: %1</source>
        <translation>Volume&#xa0;: %1</translation>
    </message>
    <message>
        <source>Language: not known; %1 cannot be used</source>
        <translation>Langue&#xa0;: inconnue&#xa0;; %1 ne peut pas être utilisé</translation>
    </message>
</context>
<context>
    <name>CliManual</name>
    <message>
        <source>User Commands</source>
        <translation>Commandes de l&apos;utilisateur</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>NOM</translation>
    </message>
    <message>
        <source>SYNOPSIS</source>
        <translation>SYNOPSIS</translation>
    </message>
    <message>
        <source>DESCRIPTION</source>
        <translation>DESCRIPTION</translation>
    </message>
    <message>
        <source>COMMANDS</source>
        <translation>COMMANDES</translation>
    </message>
    <message>
        <source>OPTIONS</source>
        <translation>OPTIONS</translation>
    </message>
    <message>
        <source>SOUND SLOTS</source>
        <translation>EMPLACEMENTS DES SONS</translation>
    </message>
    <message>
        <source>OUTPUT</source>
        <translation>SORTIE</translation>
    </message>
    <message>
        <source>EXIT STATUS</source>
        <translation>CODE DE RETOUR</translation>
    </message>
    <message>
        <source>EXAMPLES</source>
        <translation>EXEMPLES</translation>
    </message>
</context>
<context>
    <name>CliPlay</name>
    <message>
        <source>%1 has none of the samples the sentences are made of</source>
        <translation>%1 n&apos;a aucun des fragments dont les phrases sont faites</translation>
    </message>
    <message>
        <source>%1 cannot be played: %2</source>
        <translation>%1 ne peut pas être lu&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>CliRecord</name>
    <message>
        <source>No sound input is available.</source>
        <translation>Aucune entrée audio n&apos;est disponible.</translation>
    </message>
    <message>
        <source>Sound inputs (--input takes the name; * is the default):</source>
        <translation>Entrées audio (--input prend le nom&#xa0;; * marque celle par défaut)&#xa0;:</translation>
    </message>
    <message>
        <source>%1 exists already; nothing was recorded; give --overwrite to replace it</source>
        <translation>%1 existe déjà&#xa0;; rien n&apos;a été enregistré&#xa0;; ajoutez --overwrite pour le remplacer</translation>
    </message>
    <message>
        <source>%1 cannot be used: it lasts %2 s, longer than the %3 s a take may last</source>
        <translation>%1 n&apos;est pas utilisable&#xa0;: il dure %2 s, plus que les %3 s que peut durer une prise</translation>
    </message>
    <message>
        <source>%1 cannot be used: %2</source>
        <translation>%1 n&apos;est pas utilisable&#xa0;: %2</translation>
    </message>
    <message>
        <source>there is no sound input named &apos;%1&apos;; there is no sound input at all; nothing was recorded</source>
        <translation>il n&apos;y a pas d&apos;entrée audio nommée &apos;%1&apos;&#xa0;; il n&apos;y a aucune entrée audio&#xa0;; rien n&apos;a été enregistré</translation>
    </message>
    <message>
        <source>there is no sound input named &apos;%1&apos;; nothing was recorded. The inputs (* is the default):
%2</source>
        <translation>il n&apos;y a pas d&apos;entrée audio nommée &apos;%1&apos;&#xa0;; rien n&apos;a été enregistré. Les entrées (* marque celle par défaut)&#xa0;:
%2</translation>
    </message>
    <message>
        <source>Say: %1</source>
        <translation>Dites&#xa0;: %1</translation>
    </message>
    <message>
        <source>Recording %1 for up to %2 s: speak now; Enter keeps the take, Ctrl+C cancels it</source>
        <translation>Enregistrement de %1 pendant %2 s au plus&#xa0;: parlez maintenant&#xa0;; Entrée garde la prise, Ctrl+C l&apos;annule</translation>
    </message>
    <message>
        <source>recording cancelled; the earlier %1 is kept</source>
        <translation>enregistrement annulé&#xa0;; l&apos;ancien %1 est gardé</translation>
    </message>
    <message>
        <source>recording cancelled; %1 was not written</source>
        <translation>enregistrement annulé&#xa0;; %1 n&apos;a pas été écrit</translation>
    </message>
    <message>
        <source>the sound input went away while it recorded</source>
        <translation>l&apos;entrée audio a disparu pendant l&apos;enregistrement</translation>
    </message>
    <message>
        <source>nothing was recorded; %1 was not written</source>
        <translation>rien n&apos;a été enregistré&#xa0;; %1 n&apos;a pas été écrit</translation>
    </message>
    <message>
        <source>the sound input went away while it recorded; %1 keeps the %2 s that came before</source>
        <translation>l&apos;entrée audio a disparu pendant l&apos;enregistrement&#xa0;; %1 garde les %2 s d&apos;avant</translation>
    </message>
    <message>
        <source>Done - %1 recorded: %2 s, %3 LUFS.</source>
        <translation>Terminé - %1 enregistré&#xa0;: %2 s, %3 LUFS.</translation>
    </message>
    <message>
        <source>nothing was heard in 3 s; nothing was recorded. Is the input muted or turned down?</source>
        <translation>rien n&apos;a été entendu en 3 s&#xa0;; rien n&apos;a été enregistré. L&apos;entrée est-elle coupée ou trop basse&#xa0;?</translation>
    </message>
    <message>
        <source>Done - %1 recorded: %2 s, too short to measure its loudness.</source>
        <translation>Terminé - %1 enregistré&#xa0;: %2 s, trop court pour en mesurer le volume.</translation>
    </message>
</context>
<context>
    <name>Container</name>
    <message>
        <source>its table of %1 modules is too large to be read.</source>
        <translation>sa table de %1 modules est trop grande pour être lue.</translation>
    </message>
    <message>
        <source>the offset of module %1</source>
        <translation>la position du module %1</translation>
    </message>
    <message>
        <source>the end offset</source>
        <translation>la position de fin</translation>
    </message>
    <message>
        <source>%1 (%2) is out of range.</source>
        <translation>%1 (%2) est hors limites.</translation>
    </message>
    <message>
        <source>the first module starts inside the header.</source>
        <translation>le premier module commence dans l&apos;en-tête.</translation>
    </message>
    <message>
        <source>%1 is smaller than the one before it.</source>
        <translation>%1 est plus petite que la précédente.</translation>
    </message>
    <message>
        <source>module %1 reaches past the end of the file.</source>
        <translation>le module %1 dépasse la fin du fichier.</translation>
    </message>
    <message>
        <source>File size confirmed</source>
        <translation>Taille du fichier confirmée</translation>
    </message>
    <message>
        <source>File size mismatch!  Reported:%1 Actual:%2</source>
        <translation>Taille du fichier incohérente&#xa0;!  Annoncée&#xa0;: %1 Réelle&#xa0;: %2</translation>
    </message>
    <message>
        <source>it is %1 bytes long, too short to hold a module count.</source>
        <translation>il fait %1 octets, trop peu pour contenir un nombre de modules.</translation>
    </message>
    <message>
        <source>its module count %1 is out of range.</source>
        <translation>son nombre de modules %1 est hors limites.</translation>
    </message>
    <message>
        <source>%1 Number of modules: %2 File size: %3</source>
        <translation>%1 Nombre de modules&#xa0;: %2 Taille du fichier&#xa0;: %3</translation>
    </message>
    <message>
        <source>its sound&apos;s header does not agree with its length of %1 bytes</source>
        <translation>l&apos;en-tête du son ne correspond pas à sa taille de %1 octets</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vide</translation>
    </message>
    <message>
        <source>wrapped sound of %1 bytes</source>
        <translation>son emballé de %1 octets</translation>
    </message>
    <message>
        <source>Ogg sound</source>
        <translation>son Ogg</translation>
    </message>
    <message>
        <source>other data</source>
        <translation>autres données</translation>
    </message>
    <message>
        <source>damaged: %1</source>
        <translation>endommagé&#xa0;: %1</translation>
    </message>
    <message>
        <source>Module %1 of %2, where the device keeps %3, is not a wrapped sound (%4).</source>
        <translation>Le module %1 sur %2, où l&apos;appareil garde %3, n&apos;est pas un son emballé (%4).</translation>
    </message>
    <message numerus="yes">
        <source>a header for %n modules does not fit in its %1 bytes.</source>
        <translation>
            <numerusform>un en-tête pour %n module ne tient pas dans ses %1 octets.</numerusform>
            <numerusform>un en-tête pour %n modules ne tient pas dans ses %1 octets.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 has %n modules: on a %2 it has no module for %3.</source>
        <translation>
            <numerusform>%1 a %n module&#xa0;: sur un %2, il n&apos;a pas de module pour %3.</numerusform>
            <numerusform>%1 a %n modules&#xa0;: sur un %2, il n&apos;a pas de module pour %3.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Device</name>
    <message>
        <source>data file</source>
        <translation>fichier de données</translation>
    </message>
    <message>
        <source>voice</source>
        <translation>voix</translation>
    </message>
    <message>
        <source>there is no backup %1 (tollmere-cli backups lists them)</source>
        <translation>il n&apos;y a pas de sauvegarde %1 (tollmere-cli backups les liste)</translation>
    </message>
    <message>
        <source>%1 names %2 backups; give more of its digits, or the backup&apos;s path</source>
        <translation>%1 désigne %2 sauvegardes&#xa0;; indiquez davantage de chiffres, ou le chemin de la sauvegarde</translation>
    </message>
    <message>
        <source>it is not an ordinary file.</source>
        <translation>ce n&apos;est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>Backing up %1 into %2</source>
        <translation>Sauvegarde de %1 dans %2</translation>
    </message>
    <message>
        <source>The backup %1 did not read back as it was written (%2). Nothing on the device was changed.</source>
        <translation>La sauvegarde %1 ne s&apos;est pas relue telle qu&apos;elle a été écrite (%2). Rien n&apos;a été modifié sur l&apos;appareil.</translation>
    </message>
    <message>
        <source>its bytes differ</source>
        <translation>ses octets diffèrent</translation>
    </message>
    <message>
        <source>The backup of the earlier file is %1.</source>
        <translation>La sauvegarde du fichier précédent est %1.</translation>
    </message>
    <message>
        <source>The device %1 went away after the new file was put in place as %2, before it could be read back and checked.</source>
        <translation>L&apos;appareil %1 a disparu après la mise en place du nouveau fichier sous le nom %2, avant qu&apos;il puisse être relu et vérifié.</translation>
    </message>
    <message>
        <source>The device %1 went away while the new file was written. %2 on it was not changed: the new file never took its place.</source>
        <translation>L&apos;appareil %1 a disparu pendant l&apos;écriture du nouveau fichier. %2 n&apos;y a pas été modifié&#xa0;: le nouveau fichier n&apos;a jamais pris sa place.</translation>
    </message>
    <message>
        <source>%1 is %2 long; a FAT device holds files of at most 4 GB.</source>
        <translation>%1 fait %2&#xa0;; un appareil FAT contient des fichiers de 4 Go au plus.</translation>
    </message>
    <message>
        <source>The device %1 has no room for %2 (%3).</source>
        <translation>L&apos;appareil %1 n&apos;a pas la place pour %2 (%3).</translation>
    </message>
    <message>
        <source>The device %1 has no room for the new file beside the old one.

The old file %2 can be removed first: its backup is kept, checked, at %3, and is put back should the new file fail.

Remove the old file first?</source>
        <translation>L&apos;appareil %1 n&apos;a pas la place pour le nouveau fichier à côté de l&apos;ancien.

L&apos;ancien fichier %2 peut être supprimé d&apos;abord&#xa0;: sa sauvegarde vérifiée est conservée dans %3 et sera remise en place si le nouveau fichier échoue.

Supprimer d&apos;abord l&apos;ancien fichier&#xa0;?</translation>
    </message>
    <message>
        <source>No room on the device</source>
        <translation>Pas de place sur l&apos;appareil</translation>
    </message>
    <message>
        <source>Removing the old %1 (its backup is %2)</source>
        <translation>Suppression de l&apos;ancien %1 (sa sauvegarde est %2)</translation>
    </message>
    <message>
        <source>The old file was put back from its backup.</source>
        <translation>L&apos;ancien fichier a été remis en place depuis sa sauvegarde.</translation>
    </message>
    <message>
        <source>The old file could not be put back (%1); its backup is %2.</source>
        <translation>L&apos;ancien fichier n&apos;a pas pu être remis en place (%1)&#xa0;; sa sauvegarde est %2.</translation>
    </message>
    <message>
        <source>Writing %1 onto the device as %2</source>
        <translation>Écriture de %1 sur l&apos;appareil sous le nom %2</translation>
    </message>
    <message>
        <source>The device %1 has no room for %2 (%3), even without the old file.</source>
        <translation>L&apos;appareil %1 n&apos;a pas la place pour %2 (%3), même sans l&apos;ancien fichier.</translation>
    </message>
    <message>
        <source>%1 is not what was kept: its digest differs from the one the backup&apos;s manifest lists. Nothing on the device was changed.</source>
        <translation>%1 n&apos;est pas ce qui a été conservé&#xa0;: son empreinte diffère de celle que liste le manifeste de la sauvegarde. Rien n&apos;a été modifié sur l&apos;appareil.</translation>
    </message>
    <message>
        <source>Reading %1 back from the device</source>
        <translation>Relecture de %1 depuis l&apos;appareil</translation>
    </message>
    <message>
        <source>its bytes differ from those written</source>
        <translation>ses octets diffèrent de ceux qui ont été écrits</translation>
    </message>
    <message>
        <source>The device did not keep what was written: %1 read back is not the file that was written (%2).</source>
        <translation>L&apos;appareil n&apos;a pas gardé ce qui a été écrit&#xa0;: %1 relu n&apos;est pas le fichier qui a été écrit (%2).</translation>
    </message>
    <message>
        <source>The earlier file was put back from its backup %1; the device may be failing.</source>
        <translation>Le fichier précédent a été remis en place depuis sa sauvegarde %1&#xa0;; l&apos;appareil est peut-être défaillant.</translation>
    </message>
    <message>
        <source>The earlier file could not be put back (%1); its backup is %2.</source>
        <translation>Le fichier précédent n&apos;a pas pu être remis en place (%1)&#xa0;; sa sauvegarde est %2.</translation>
    </message>
    <message>
        <source>%1 is on a device that is read-only (a write-protected card, or mounted read-only). Nothing was changed.</source>
        <translation>%1 se trouve sur un appareil en lecture seule (une carte protégée en écriture, ou monté en lecture seule). Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>The device %1 went away while %2 was backed up. Nothing on it was changed.</source>
        <translation>L&apos;appareil %1 a disparu pendant la sauvegarde de %2. Rien n&apos;y a été modifié.</translation>
    </message>
    <message>
        <source>its backup was kept already: %1</source>
        <translation>sa sauvegarde était déjà conservée&#xa0;: %1</translation>
    </message>
    <message>
        <source>its backup is %1</source>
        <translation>sa sauvegarde est %1</translation>
    </message>
    <message>
        <source>%1 is neither a data file nor a voice that a device takes; nothing was changed.</source>
        <translation>%1 n&apos;est ni un fichier de données ni une voix qu&apos;un appareil accepte&#xa0;; rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>%1 is not whole: its header says %2 bytes and it holds %3; nothing was changed.</source>
        <translation>%1 n&apos;est pas complet&#xa0;: son en-tête annonce %2 octets et il en contient %3&#xa0;; rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>%1 is not a file on the device (a data file or a voice to replace); nothing was changed.</source>
        <translation>%1 n&apos;est pas un fichier de l&apos;appareil (un fichier de données ou une voix à remplacer)&#xa0;; rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>%1 and %2 are the same file; nothing was changed.</source>
        <translation>%1 et %2 sont le même fichier&#xa0;; rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>%1 is neither a data file nor a voice; a file goes on the device only in place of one of its kind. Nothing was changed.</source>
        <translation>%1 n&apos;est ni un fichier de données ni une voix&#xa0;; un fichier ne va sur l&apos;appareil qu&apos;à la place d&apos;un fichier de même nature. Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>%1 is a %2 and %3 is a %4; a file goes on the device only in place of one of its kind. Nothing was changed.</source>
        <translation>%1 est un(e) %2 et %3 un(e) %4&#xa0;; un fichier ne va sur l&apos;appareil qu&apos;à la place d&apos;un fichier de même nature. Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>Done - %1 is on the device as %2, read back and checked; %3.</source>
        <translation>Terminé - %1 est sur l&apos;appareil sous le nom %2, relu et vérifié&#xa0;; %3.</translation>
    </message>
    <message>
        <source>The device %1 that the backup %2 came from is not mounted; nothing was changed.</source>
        <translation>L&apos;appareil %1 d&apos;où vient la sauvegarde %2 n&apos;est pas monté&#xa0;; rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>The backup %1 names no place on its device (%2); nothing was changed.</source>
        <translation>La sauvegarde %1 ne désigne aucun emplacement sur son appareil (%2)&#xa0;; rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>The folder of %1 is not on the device any more; nothing was changed.</source>
        <translation>Le dossier de %1 n&apos;est plus sur l&apos;appareil&#xa0;; rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>%1 is not an ordinary file; nothing was changed.</source>
        <translation>%1 n&apos;est pas un fichier ordinaire&#xa0;; rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>Done - the backup %1 is on the device again as %2, read back and checked.</source>
        <translation>Terminé - la sauvegarde %1 est de nouveau sur l&apos;appareil sous le nom %2, relue et vérifiée.</translation>
    </message>
    <message>
        <source>What it replaced: %1.</source>
        <translation>Ce qu&apos;elle a remplacé&#xa0;: %1.</translation>
    </message>
    <message>
        <source>kept already</source>
        <translation>déjà conservé</translation>
    </message>
    <message>
        <source>%1 is not a file on the device; nothing was kept.</source>
        <translation>%1 n&apos;est pas un fichier de l&apos;appareil&#xa0;; rien n&apos;a été conservé.</translation>
    </message>
    <message>
        <source>Done - %1 was kept already: %2</source>
        <translation>Terminé - %1 était déjà conservé&#xa0;: %2</translation>
    </message>
    <message>
        <source>Done - %1 is kept at %2</source>
        <translation>Terminé - %1 est conservé dans %2</translation>
    </message>
    <message>
        <source>The device %1 went away while the new file was written, after the old %2 had been removed to make room: the device holds neither. tollmere-cli restore puts the old one back, or Restore in the Devices window.</source>
        <translation>L&apos;appareil %1 a disparu pendant l&apos;écriture du nouveau fichier, après la suppression de l&apos;ancien %2 pour faire de la place&#xa0;: l&apos;appareil ne contient ni l&apos;un ni l&apos;autre. tollmere-cli restore remet l&apos;ancien en place, ou Restaurer dans la fenêtre Appareils.</translation>
    </message>
</context>
<context>
    <name>DeviceOffer</name>
    <message>
        <source>Put %1 on the device as %2?

The device&apos;s %2 is kept as a backup on this computer first, and the new file is read back from the device and checked.</source>
        <translation>Mettre %1 sur l&apos;appareil sous le nom %2&#xa0;?

Le %2 de l&apos;appareil est d&apos;abord sauvegardé sur cet ordinateur, et le nouveau fichier est relu depuis l&apos;appareil et vérifié.</translation>
    </message>
    <message>
        <source>Put on the device</source>
        <translation>Mettre sur l&apos;appareil</translation>
    </message>
</context>
<context>
    <name>ExportSounds</name>
    <message>
        <source>%1 Skipped.</source>
        <extracomment>%1 says why a sound is not in the file</extracomment>
        <translation>%1 Sauté.</translation>
    </message>
    <message>
        <source>The file %1
holds none of the 15 POI sounds of a %2: no module where a %2 keeps them holds a wrapped sound. Nothing was written.</source>
        <translation>Le fichier %1
ne contient aucun des 15 sons de points d&apos;intérêt d&apos;un %2&#xa0;: aucun module où un %2 les garde ne contient de son emballé. Rien n&apos;a été écrit.</translation>
    </message>
    <message numerus="yes">
        <source>Done - %n sounds written.</source>
        <translation>
            <numerusform>Terminé - %n son écrit.</numerusform>
            <numerusform>Terminé - %n sons écrits.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FolderLock</name>
    <message>
        <source>another program</source>
        <translation>un autre programme</translation>
    </message>
    <message>
        <source>process %1</source>
        <translation>processus %1</translation>
    </message>
    <message>
        <source>%1, process %2</source>
        <translation>%1, processus %2</translation>
    </message>
    <message>
        <source>The voice folder %1 is in use by another job (%2); nothing was done. Try again once it has ended.</source>
        <translation>Le dossier de voix %1 est utilisé par une autre tâche (%2)&#xa0;; rien n&apos;a été fait. Réessayez quand elle sera terminée.</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>chk files (*.chk)|*.chk|All files (*.*)|*.*</source>
        <translation>fichiers chk (*.chk)|*.chk|Tous les fichiers (*.*)|*.*</translation>
    </message>
    <message>
        <source>ogg sound files (*.ogg)|*.ogg|All files (*.*)|*.*</source>
        <translation>fichiers son ogg (*.ogg)|*.ogg|Tous les fichiers (*.*)|*.*</translation>
    </message>
    <message>
        <source>will be converted to Ogg Vorbis, mono</source>
        <translation>sera converti en Ogg Vorbis, mono</translation>
    </message>
    <message>
        <source>will be levelled like the other sounds</source>
        <translation>sera normalisé comme les autres sons</translation>
    </message>
    <message>
        <source>the device&apos;s own sound will be levelled like the other sounds</source>
        <translation>le son de l&apos;appareil sera normalisé comme les autres sons</translation>
    </message>
    <message>
        <source>will be converted to Ogg Vorbis, mono, but cannot be: %1</source>
        <translation>sera converti en Ogg Vorbis, mono, mais ne peut pas l&apos;être&#xa0;: %1</translation>
    </message>
    <message>
        <source>will be levelled like the other sounds, but cannot be: %1</source>
        <translation>sera normalisé comme les autres sons, mais ne peut pas l&apos;être&#xa0;: %1</translation>
    </message>
    <message>
        <source>the device&apos;s own sound will be levelled like the other sounds, but cannot be: %1</source>
        <translation>le son de l&apos;appareil sera normalisé comme les autres sons, mais ne peut pas l&apos;être&#xa0;: %1</translation>
    </message>
    <message>
        <source>will be converted to Ogg Vorbis, mono, and becomes %1</source>
        <extracomment>%1: what the sound becomes, e.g. &quot;60.0 s → 58.7 s, 16 kHz, quality −1, 118 KB&quot;</extracomment>
        <translation>sera converti en Ogg Vorbis, mono, et devient %1</translation>
    </message>
    <message>
        <source>will be levelled like the other sounds, and becomes %1</source>
        <translation>sera normalisé comme les autres sons, et devient %1</translation>
    </message>
    <message>
        <source>the device&apos;s own sound will be levelled like the other sounds, and becomes %1</source>
        <translation>le son de l&apos;appareil sera normalisé comme les autres sons, et devient %1</translation>
    </message>
</context>
<context>
    <name>GenerateNewFile</name>
    <message>
        <source>This DATA.CHK file appears to have %1 modules.
Since I haven&apos;t seen this number before I can&apos;t be sure that
the resulting file will work.

You can continue or cancel, the choice is yours</source>
        <translation>Ce fichier DATA.CHK semble avoir %1 modules.
Comme je n&apos;ai jamais vu ce nombre, je ne peux pas être sûr que
le fichier obtenu fonctionnera.

Vous pouvez continuer ou annuler, à vous de choisir</translation>
    </message>
    <message>
        <source>Unknown file version</source>
        <translation>Version de fichier inconnue</translation>
    </message>
    <message>
        <source>Sounds left out</source>
        <translation>Sons laissés de côté</translation>
    </message>
    <message>
        <source>%1 (the device&apos;s own sound)</source>
        <translation>%1 (le son de l&apos;appareil)</translation>
    </message>
    <message>
        <source>silences this warning</source>
        <translation>coupe cette alerte</translation>
    </message>
    <message>
        <source>Verifying %1</source>
        <translation>Vérification de %1</translation>
    </message>
    <message>
        <source>The new file would be %1 bytes long, more than a container can hold (%2 bytes).</source>
        <translation>Le nouveau fichier ferait %1 octets, plus qu&apos;un conteneur ne peut contenir (%2 octets).</translation>
    </message>
    <message>
        <source>Including %1 for %2</source>
        <translation>Ajout de %1 pour %2</translation>
    </message>
    <message>
        <source>Calculating new parameters</source>
        <translation>Calcul des nouveaux paramètres</translation>
    </message>
    <message>
        <source>Recalculating header </source>
        <translation>Recalcul de l&apos;en-tête </translation>
    </message>
    <message>
        <source>New File Size is %1</source>
        <translation>Nouvelle taille du fichier&#xa0;: %1</translation>
    </message>
    <message>
        <source>Writing CHK file </source>
        <translation>Écriture du fichier CHK </translation>
    </message>
    <message>
        <source>Writing CHK file - Sounds</source>
        <translation>Écriture du fichier CHK - Sons</translation>
    </message>
    <message>
        <source>Done - real new file size is %1</source>
        <translation>Terminé - taille réelle du nouveau fichier&#xa0;: %1</translation>
    </message>
    <message numerus="yes">
        <source>it has %n modules; a data file has at least %1.</source>
        <translation>
            <numerusform>il a %n module&#xa0;; un fichier de données en a au moins %1.</numerusform>
            <numerusform>il a %n modules&#xa0;; un fichier de données en a au moins %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This file has %n modules; on a %1 it has no place for these sounds:

%2

Go on without them?</source>
        <translation>
            <numerusform>Ce fichier a %n module&#xa0;; sur un %1, il n&apos;a pas de place pour ces sons&#xa0;:

%2

Continuer sans eux&#xa0;?</numerusform>
            <numerusform>Ce fichier a %n modules&#xa0;; sur un %1, il n&apos;a pas de place pour ces sons&#xa0;:

%2

Continuer sans eux&#xa0;?</numerusform>
        </translation>
    </message>
    <message>
        <source>This file is a voice, not a data file: patching it would put POI warning sounds in place of its spoken words.</source>
        <translation>Ce fichier est une voix, pas un fichier de données&#xa0;: le modifier mettrait des sons d&apos;alerte de points d&apos;intérêt à la place de ses paroles.</translation>
    </message>
</context>
<context>
    <name>JobIO</name>
    <message>
        <source>a folder of that name is in the way.</source>
        <translation>un dossier de ce nom occupe déjà la place.</translation>
    </message>
    <message>
        <source>it is not an ordinary file.</source>
        <translation>ce n&apos;est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>et %1 de plus</translation>
    </message>
    <message>
        <source>The file to write already exists with other contents:

%1

Replace it?</source>
        <translation>Le fichier à écrire existe déjà avec un autre contenu&#xa0;:

%1

Le remplacer&#xa0;?</translation>
    </message>
    <message>
        <source>All %1 files to write already exist with other contents:

%2

Replace them?</source>
        <translation>Les %1 fichiers à écrire existent déjà avec un autre contenu&#xa0;:

%2

Les remplacer&#xa0;?</translation>
    </message>
    <message>
        <source>%1 of the %2 files to write already exists with other contents:

%3

Replace it?</source>
        <translation>%1 des %2 fichiers à écrire existe déjà avec un autre contenu&#xa0;:

%3

Le remplacer&#xa0;?</translation>
    </message>
    <message>
        <source>%1 of the %2 files to write already exist with other contents:

%3

Replace them?</source>
        <translation>%1 des %2 fichiers à écrire existent déjà avec un autre contenu&#xa0;:

%3

Les remplacer&#xa0;?</translation>
    </message>
    <message>
        <source>Replace files</source>
        <translation>Remplacer des fichiers</translation>
    </message>
    <message>
        <source>(memory)</source>
        <translation>(mémoire)</translation>
    </message>
    <message>
        <source>The file %1
cannot be opened: %2</source>
        <translation>Le fichier %1
ne peut pas être ouvert&#xa0;: %2</translation>
    </message>
    <message>
        <source>The file %1
cannot be read: %2</source>
        <translation>Le fichier %1
ne peut pas être lu&#xa0;: %2</translation>
    </message>
    <message>
        <source>The file %1
cannot be written: %2</source>
        <translation>Le fichier %1
ne peut pas être écrit&#xa0;: %2</translation>
    </message>
    <message>
        <source>The file %1
is damaged or is not a container file:
%2</source>
        <translation>Le fichier %1
est endommagé ou n&apos;est pas un fichier conteneur&#xa0;:
%2</translation>
    </message>
    <message>
        <source>The file %1
is %2 bytes long, and a container can address at most 2 GiB (%3 bytes): it cannot be read as one.</source>
        <translation>Le fichier %1
fait %2 octets, et un conteneur peut adresser au plus 2 Gio (%3 octets)&#xa0;: il ne peut pas être lu comme tel.</translation>
    </message>
    <message>
        <source>The file %1
is the source file itself and cannot be replaced.</source>
        <translation>Le fichier %1
est le fichier source lui-même et ne peut pas être remplacé.</translation>
    </message>
    <message>
        <source>the folder cannot be made: %1.</source>
        <translation>le dossier ne peut pas être créé&#xa0;: %1.</translation>
    </message>
    <message>
        <source>The file %1
would replace %2, one of the files it is made from, and is not written.</source>
        <translation>Le fichier %1
remplacerait %2, l&apos;un des fichiers dont il est fait, et n&apos;est pas écrit.</translation>
    </message>
    <message>
        <source>the file ended early; it was changed or damaged.</source>
        <translation>le fichier s&apos;est terminé trop tôt&#xa0;; il a été modifié ou endommagé.</translation>
    </message>
    <message>
        <source>

I have to abort</source>
        <translation>

Je dois abandonner</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
</context>
<context>
    <name>Numbers</name>
    <message>
        <source>%1 bytes</source>
        <translation>%1 octets</translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1 Ko</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 Mo</translation>
    </message>
</context>
<context>
    <name>Playback</name>
    <message>
        <source>No sound output is available.</source>
        <translation>Aucune sortie audio n&apos;est disponible.</translation>
    </message>
    <message>
        <source>The sound is empty.</source>
        <translation>Le son est vide.</translation>
    </message>
    <message>
        <source>The sound output takes no format this sound can be played in.</source>
        <translation>La sortie audio n&apos;accepte aucun format dans lequel ce son peut être lu.</translation>
    </message>
</context>
<context>
    <name>Recording</name>
    <message>
        <source>No sound input is available.</source>
        <translation>Aucune entrée audio n&apos;est disponible.</translation>
    </message>
    <message>
        <source>The sound input went away while it recorded.</source>
        <translation>L&apos;entrée audio a disparu pendant l&apos;enregistrement.</translation>
    </message>
    <message>
        <source>There is no sound input named %1.</source>
        <translation>Il n&apos;y a pas d&apos;entrée audio nommée %1.</translation>
    </message>
</context>
<context>
    <name>SampleState</name>
    <message>
        <source>not a sound: %1</source>
        <extracomment>A voice sample&apos;s state; %1 says why</extracomment>
        <translation>pas un son&#xa0;: %1</translation>
    </message>
    <message>
        <source>not an ordinary file</source>
        <translation>pas un fichier ordinaire</translation>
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
        <translation>Opération abandonnée&#xa0;!</translation>
    </message>
</context>
<context>
    <name>SoundConversion</name>
    <message>
        <source>The sound lasts %1; at most %2 fits in a slot.</source>
        <translation>Le son dure %1&#xa0;; un emplacement contient au plus %2.</translation>
    </message>
    <message>
        <source>The sound lasts %1; at most %2 is converted.</source>
        <translation>Le son dure %1&#xa0;; au plus %2 sont convertis.</translation>
    </message>
    <message>
        <source>the conversion was stopped</source>
        <translation>la conversion a été arrêtée</translation>
    </message>
    <message>
        <source>the Ogg Vorbis encoder gave %1 frames for %2</source>
        <translation>l&apos;encodeur Ogg Vorbis a donné %1 trames pour %2</translation>
    </message>
    <message>
        <source>it no longer fits at %1 Hz</source>
        <translation>il ne tient plus à %1 Hz</translation>
    </message>
    <message>
        <source>the Ogg Vorbis encoder keeps its peaks above %1 dBTP</source>
        <translation>l&apos;encodeur Ogg Vorbis garde ses crêtes au-dessus de %1 dBTP</translation>
    </message>
    <message>
        <source>the take is silence: nothing was heard</source>
        <translation>la prise est un silence&#xa0;: rien n&apos;a été entendu</translation>
    </message>
    <message>
        <source>more than %1</source>
        <translation>plus de %1</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vide</translation>
    </message>
    <message>
        <source>%1 s %2 cut to %3 s with a fade-out, %4 kHz, quality %5, %6</source>
        <extracomment>seconds before, an arrow, seconds after, kHz, quality, size</extracomment>
        <translation>%1 s %2 coupé à %3 s avec fondu de fin, %4 kHz, qualité %5, %6</translation>
    </message>
    <message>
        <source>%1 s %2 %3 s, %4 kHz, quality %5, %6</source>
        <translation>%1 s %2 %3 s, %4 kHz, qualité %5, %6</translation>
    </message>
    <message>
        <source>the take is empty</source>
        <translation>la prise est vide</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>arrêté</translation>
    </message>
    <message>
        <source>the sound is too long: it lasts more than %1</source>
        <translation>le son est trop long&#xa0;: il dure plus de %1</translation>
    </message>
    <message>
        <source>the sound cannot be resampled from %1 Hz</source>
        <translation>le son ne peut pas être rééchantillonné depuis %1 Hz</translation>
    </message>
    <message>
        <source>the Ogg Vorbis encoder takes one channel, not %1</source>
        <translation>l&apos;encodeur Ogg Vorbis prend un seul canal, pas %1</translation>
    </message>
    <message>
        <source>the Ogg Vorbis encoder cannot start at %1 Hz, quality %2</source>
        <translation>l&apos;encodeur Ogg Vorbis ne peut pas démarrer à %1 Hz, qualité %2</translation>
    </message>
</context>
<context>
    <name>SoundIntake</name>
    <message>
        <source>File to large</source>
        <translation>Fichier trop gros</translation>
    </message>
    <message>
        <source>The file %1
is too big to be included.</source>
        <translation>Le fichier %1
est trop gros pour être ajouté.</translation>
    </message>
    <message>
        <source>%1, %2, %3 %4, %5 Hz, %6 s, </source>
        <translation>%1, %2, %3 %4, %5 Hz, %6 s, </translation>
    </message>
    <message>
        <source>channel</source>
        <translation>canal</translation>
    </message>
    <message>
        <source>channels</source>
        <translation>canaux</translation>
    </message>
    <message>
        <source>%1 bytes: %2</source>
        <translation>%1 octets&#xa0;: %2</translation>
    </message>
    <message>
        <source>no loudness (silence, or no sound)</source>
        <translation>pas de volume (silence, ou pas de son)</translation>
    </message>
    <message>
        <source>true peak %1 dBTP</source>
        <translation>crête réelle %1 dBTP</translation>
    </message>
    <message>
        <source>too short to measure its loudness, %1</source>
        <translation>trop court pour en mesurer le volume, %1</translation>
    </message>
    <message>
        <source>%1 LUFS, %2</source>
        <translation>%1 LUFS, %2</translation>
    </message>
    <message>
        <source>levelled like the other sounds</source>
        <translation>normalisé comme les autres sons</translation>
    </message>
    <message>
        <source>empty: %1</source>
        <translation>vide&#xa0;: %1</translation>
    </message>
    <message>
        <source>Converting %1 of %2 - %3%</source>
        <translation>Conversion de %1 sur %2 - %3%</translation>
    </message>
    <message>
        <source>The sound %1
for %2 cannot be converted: %3</source>
        <translation>Le son %1
pour %2 ne peut pas être converti&#xa0;: %3</translation>
    </message>
    <message>
        <source>Cut sounds</source>
        <translation>Sons coupés</translation>
    </message>
    <message>
        <source>These sounds fit at no setting:

%1

OK keeps the part of each that fits, with a short fade-out; Cancel writes nothing.</source>
        <translation>Ces sons ne tiennent à aucun réglage&#xa0;:

%1

OK garde la partie de chacun qui tient, avec un court fondu de fin&#xa0;; Annuler n&apos;écrit rien.</translation>
    </message>
    <message>
        <source>%1: %2
    %3
    becomes %4</source>
        <translation>%1&#xa0;: %2
    %3
    devient %4</translation>
    </message>
    <message>
        <source>Convert sounds</source>
        <translation>Convertir des sons</translation>
    </message>
    <message>
        <source>These sounds must be converted to Ogg Vorbis for the device:

%1

OK converts them; Cancel writes nothing.</source>
        <translation>Ces sons doivent être convertis en Ogg Vorbis pour l&apos;appareil&#xa0;:

%1

OK les convertit&#xa0;; Annuler n&apos;écrit rien.</translation>
    </message>
    <message>
        <source>Not a sound</source>
        <translation>Pas un son</translation>
    </message>
    <message>
        <source>These files are not sounds that the device can play:

%1

</source>
        <translation>Ces fichiers ne sont pas des sons que l&apos;appareil peut lire&#xa0;:

%1

</translation>
    </message>
    <message>
        <source>Include them as they are? The device may not play them.</source>
        <translation>Les ajouter tels quels&#xa0;? L&apos;appareil risque de ne pas les lire.</translation>
    </message>
    <message>
        <source>Empty sounds</source>
        <translation>Sons vides</translation>
    </message>
    <message>
        <source>These files are empty:

%1

</source>
        <translation>Ces fichiers sont vides&#xa0;:

%1

</translation>
    </message>
    <message>
        <source>OK puts them in as they are; Cancel writes nothing.</source>
        <translation>OK les ajoute tels quels&#xa0;; Annuler n&apos;écrit rien.</translation>
    </message>
    <message>
        <source>The file %1
for %2 was changed after it was checked.</source>
        <translation>Le fichier %1
pour %2 a été modifié après sa vérification.</translation>
    </message>
    <message numerus="yes">
        <source>Converting %n sounds</source>
        <translation>
            <numerusform>Conversion de %n son</numerusform>
            <numerusform>Conversion de %n sons</numerusform>
        </translation>
    </message>
    <message>
        <source>its header says %1 s, </source>
        <translation>son en-tête indique %1 s, </translation>
    </message>
</context>
<context>
    <name>SoundProbe</name>
    <message>
        <source>the sound is too long: it lasts more than %1</source>
        <translation>le son est trop long&#xa0;: il dure plus de %1</translation>
    </message>
    <message>
        <source>it holds %1 Ogg streams; the device plays a single Vorbis stream</source>
        <translation>il contient %1 flux Ogg&#xa0;; l&apos;appareil lit un seul flux Vorbis</translation>
    </message>
    <message>
        <source>its rate of %1 Hz is outside the %2 to %3 Hz the device plays</source>
        <translation>sa fréquence de %1 Hz est hors de la plage de %2 à %3 Hz que lit l&apos;appareil</translation>
    </message>
    <message>
        <source>it is %1 bytes, more than the %2 bytes a slot holds</source>
        <translation>il fait %1 octets, plus que les %2 octets que contient un emplacement</translation>
    </message>
    <message>
        <source>the check was stopped</source>
        <translation>la vérification a été arrêtée</translation>
    </message>
    <message>
        <source>its first Ogg stream is not Vorbis; the device plays a single Vorbis stream</source>
        <translation>son premier flux Ogg n&apos;est pas du Vorbis&#xa0;; l&apos;appareil lit un seul flux Vorbis</translation>
    </message>
    <message>
        <source>it is %1; the device plays Ogg Vorbis only</source>
        <translation>c&apos;est %1&#xa0;; l&apos;appareil ne lit que l&apos;Ogg Vorbis</translation>
    </message>
    <message>
        <source>ready</source>
        <translation>prêt</translation>
    </message>
    <message>
        <source>needs conversion</source>
        <translation>à convertir</translation>
    </message>
    <message>
        <source>not a sound</source>
        <translation>pas un son</translation>
    </message>
    <message>
        <source>it is not an ordinary file</source>
        <translation>ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>it is larger than the %1 bytes such a file may hold</source>
        <translation>il dépasse les %1 octets qu&apos;un tel fichier peut contenir</translation>
    </message>
    <message>
        <source>it cannot be read: %1</source>
        <translation>il ne peut pas être lu&#xa0;: %1</translation>
    </message>
    <message>
        <source>it cannot be opened: %1</source>
        <translation>il ne peut pas être ouvert&#xa0;: %1</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>inconnu</translation>
    </message>
    <message>
        <source>it holds more than its size says</source>
        <translation>il contient plus que ce que dit sa taille</translation>
    </message>
    <message>
        <source>it is not a sound file: %1</source>
        <translation>ce n&apos;est pas un fichier son&#xa0;: %1</translation>
    </message>
    <message>
        <source>it is not a sound file: it declares %1 channels at %2 Hz</source>
        <translation>ce n&apos;est pas un fichier son&#xa0;: il déclare %1 canaux à %2 Hz</translation>
    </message>
    <message>
        <source>8-bit PCM</source>
        <translation>PCM 8 bits</translation>
    </message>
    <message>
        <source>16-bit PCM</source>
        <translation>PCM 16 bits</translation>
    </message>
    <message>
        <source>24-bit PCM</source>
        <translation>PCM 24 bits</translation>
    </message>
    <message>
        <source>32-bit PCM</source>
        <translation>PCM 32 bits</translation>
    </message>
    <message>
        <source>32-bit float</source>
        <translation>32 bits flottant</translation>
    </message>
    <message>
        <source>64-bit float</source>
        <translation>64 bits flottant</translation>
    </message>
    <message>
        <source>MPEG layer I</source>
        <translation>MPEG couche I</translation>
    </message>
    <message>
        <source>MPEG layer II</source>
        <translation>MPEG couche II</translation>
    </message>
    <message>
        <source>MPEG layer III</source>
        <translation>MPEG couche III</translation>
    </message>
    <message>
        <source>an %1 file</source>
        <extracomment>%1 is a kind of sound file that begins with a vowel sound, e.g. &quot;MP3&quot;</extracomment>
        <translation>un fichier %1</translation>
    </message>
    <message>
        <source>a %1 file</source>
        <extracomment>%1 is a kind of sound file, e.g. &quot;WAV&quot;</extracomment>
        <translation>un fichier %1</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>the sound is damaged after %1</source>
        <translation>le son est endommagé après %1</translation>
    </message>
    <message>
        <source>its format is not one of the sound formats the program reads</source>
        <translation>son format n&apos;est pas un des formats de son que le programme lit</translation>
    </message>
    <message>
        <source>it is damaged or only looks like a sound</source>
        <translation>il est endommagé ou n&apos;a que l&apos;apparence d&apos;un son</translation>
    </message>
    <message>
        <source>its sound is stored in a way the program does not read</source>
        <translation>son son est stocké d&apos;une manière que le programme ne lit pas</translation>
    </message>
    <message>
        <source>it is not a sound file (libsndfile: %1)</source>
        <translation>ce n&apos;est pas un fichier son (libsndfile&#xa0;: %1)</translation>
    </message>
    <message>
        <source>it is not a sound file: its chained Ogg streams cannot all be read</source>
        <translation>ce n&apos;est pas un fichier son&#xa0;: ses flux Ogg enchaînés ne peuvent pas tous être lus</translation>
    </message>
</context>
<context>
    <name>SpeakVoice</name>
    <message>
        <source>There is no voice sample %1.</source>
        <translation>Il n&apos;y a pas de fragment vocal %1.</translation>
    </message>
    <message>
        <source>The take of %1 cannot be kept: %2</source>
        <translation>La prise de %1 ne peut pas être gardée&#xa0;: %2</translation>
    </message>
    <message>
        <source>There is no voice for the language %1; nothing was written. The languages to choose from are: %2.</source>
        <translation>Il n&apos;y a pas de voix pour la langue %1&#xa0;; rien n&apos;a été écrit. Les langues au choix sont&#xa0;: %2.</translation>
    </message>
    <message>
        <source>The phrases in %1 are in the language %2, not in %3; nothing was spoken. Speak them in %2, or give the file the words and the language line of %3 first.</source>
        <translation>Les textes de %1 sont en %2, pas en %3&#xa0;; rien n&apos;a été dit. Dites-les en %2, ou ajoutez d&apos;abord au fichier les mots et la ligne de langue de %3.</translation>
    </message>
    <message>
        <source>The file %1
is not an ordinary file: it is a pipe, a socket, a device or a folder; nothing was spoken.</source>
        <translation>Le fichier %1
n&apos;est pas un fichier ordinaire&#xa0;: c&apos;est un tube, un socket, un périphérique ou un dossier&#xa0;; rien n&apos;a été dit.</translation>
    </message>
    <message>
        <source>%1 exists already; nothing was spoken; give --overwrite to replace it</source>
        <translation>%1 existe déjà&#xa0;; rien n&apos;a été dit&#xa0;; ajoutez --overwrite pour le remplacer</translation>
    </message>
    <message>
        <source>Speaking %1 of %2 - %3</source>
        <translation>Synthèse de %1 sur %2 - %3</translation>
    </message>
    <message>
        <source>There is no voice for the language %1; nothing was written.</source>
        <translation>Il n&apos;y a pas de voix pour la langue %1&#xa0;; rien n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>Nothing was spoken: %1.</source>
        <extracomment>%1 says why speech synthesis cannot be used</extracomment>
        <translation>Rien n&apos;a été dit&#xa0;: %1.</translation>
    </message>
    <message>
        <source>%1 cannot be spoken: %2</source>
        <translation>%1 ne peut pas être dit&#xa0;: %2</translation>
    </message>
    <message>
        <source> Not sounds, kept as they are: %1; --overwrite speaks them anew.</source>
        <translation> Pas des sons, gardés tels quels&#xa0;: %1&#xa0;; --overwrite les redit.</translation>
    </message>
    <message>
        <source>Done - %1, %2.</source>
        <extracomment>&quot;Done - 3 samples spoken, 56 kept.&quot;</extracomment>
        <translation>Terminé - %1, %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n samples spoken</source>
        <translation>
            <numerusform>%n fragment dit</numerusform>
            <numerusform>%n fragments dits</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n kept</source>
        <translation>
            <numerusform>%n gardé</numerusform>
            <numerusform>%n gardés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stopped - the %n samples spoken before the stop are kept.</source>
        <translation>
            <numerusform>Arrêté - %n fragment dit avant l&apos;arrêt est gardé.</numerusform>
            <numerusform>Arrêté - les %n fragments dits avant l&apos;arrêt sont gardés.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Speech</name>
    <message>
        <source>speech synthesis is not available: %1 (the package espeak-ng-data holds what it needs)</source>
        <translation>la synthèse vocale n&apos;est pas disponible&#xa0;: %1 (le paquet espeak-ng-data contient ce qu&apos;il lui faut)</translation>
    </message>
    <message>
        <source>the text is %1 characters long, more than the %2 a phrase may have</source>
        <translation>le texte fait %1 caractères, plus que les %2 qu&apos;un texte peut avoir</translation>
    </message>
    <message>
        <source>no voice for language %1</source>
        <translation>pas de voix pour la langue %1</translation>
    </message>
    <message>
        <source>no voice for language %1: %2</source>
        <translation>pas de voix pour la langue %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>the speaking was stopped</source>
        <translation>la synthèse a été arrêtée</translation>
    </message>
    <message>
        <source>it would be spoken for more than %1 s</source>
        <translation>une fois dit, il durerait plus de %1 s</translation>
    </message>
    <message>
        <source>speech synthesis failed: %1</source>
        <translation>la synthèse vocale a échoué&#xa0;: %1</translation>
    </message>
    <message>
        <source>its data cannot be read: %1</source>
        <translation>ses données ne peuvent pas être lues&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>Voice</name>
    <message>
        <source>%1 of the %2 files were written.</source>
        <translation>%1 des %2 fichiers ont été écrits.</translation>
    </message>
    <message>
        <source>Not a voice</source>
        <translation>Pas une voix</translation>
    </message>
    <message>
        <source>The file %1
does not look like a voice: 1 of its last %2 modules is not an Ogg sound (%3).

Extract them all the same?</source>
        <translation>Le fichier %1
ne ressemble pas à une voix&#xa0;: 1 de ses %2 derniers modules n&apos;est pas un son Ogg (%3).

Les extraire quand même&#xa0;?</translation>
    </message>
    <message>
        <source>The file %1
does not look like a voice: %2 of its last %3 modules are not Ogg sounds (the first is %4).

Extract them all the same?</source>
        <translation>Le fichier %1
ne ressemble pas à une voix&#xa0;: %2 de ses %3 derniers modules ne sont pas des sons Ogg (le premier est %4).

Les extraire quand même&#xa0;?</translation>
    </message>
    <message>
        <source>Extract into</source>
        <translation>Extraire dans</translation>
    </message>
    <message>
        <source>Calculating new parameters</source>
        <translation>Calcul des nouveaux paramètres</translation>
    </message>
    <message>
        <source>Recalculating header </source>
        <translation>Recalcul de l&apos;en-tête </translation>
    </message>
    <message>
        <source>Writing individual sounds</source>
        <translation>Écriture des sons un par un</translation>
    </message>
    <message>
        <source>the device says nothing where it speaks this</source>
        <translation>l&apos;appareil reste muet là où il devrait dire ceci</translation>
    </message>
    <message>
        <source>To mend them, record each anew (tollmere-cli record FOLDER NAME --overwrite, or the voice studio), or remove them and speak them (tollmere-cli speak FOLDER speaks every sample that is missing or empty).</source>
        <translation>Pour les réparer, enregistrez chacun à nouveau (tollmere-cli record FOLDER NAME --overwrite, ou le studio vocal), ou supprimez-les et faites-les dire (tollmere-cli speak FOLDER dit chaque fragment manquant ou vide).</translation>
    </message>
    <message>
        <source>File %1 is a link to %2, which does not exist.</source>
        <translation>Le fichier %1 est un lien vers %2, qui n&apos;existe pas.</translation>
    </message>
    <message>
        <source>File %1 is a folder, not a sound file.</source>
        <translation>Le fichier %1 est un dossier, pas un fichier son.</translation>
    </message>
    <message>
        <source>File %1 is not an ordinary file: it is a pipe, a socket or a device.</source>
        <translation>Le fichier %1 n&apos;est pas un fichier ordinaire&#xa0;: c&apos;est un tube, un socket ou un périphérique.</translation>
    </message>
    <message>
        <source>File %1%2 is missing!</source>
        <translation>Le fichier %1%2 manque&#xa0;!</translation>
    </message>
    <message>
        <source>File %1%2 is missing: %1%3 and %1%4 both differ from its name in letter case only, and either could be meant.</source>
        <translation>Le fichier %1%2 manque&#xa0;: %1%3 et %1%4 ne diffèrent tous deux de son nom que par la casse, et l&apos;un ou l&apos;autre pourrait convenir.</translation>
    </message>
    <message>
        <source>%1
together make more than a voice can hold (%2 bytes).</source>
        <translation>%1
ensemble dépassent ce qu&apos;une voix peut contenir (%2 octets).</translation>
    </message>
    <message>
        <source>Calculating offsets</source>
        <translation>Calcul des positions</translation>
    </message>
    <message>
        <source>Merging %1</source>
        <translation>Fusion de %1</translation>
    </message>
    <message>
        <source>
%1 of the %2 samples are missing: %3</source>
        <translation>
%1 des %2 fragments manquent&#xa0;: %3</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>

Aborting</source>
        <translation>

Abandon</translation>
    </message>
    <message>
        <source>The samples in %1</source>
        <translation>Les fragments dans %1</translation>
    </message>
    <message>
        <source>Verifying %1</source>
        <translation>Vérification de %1</translation>
    </message>
    <message>
        <source>The samples of %1</source>
        <translation>Les fragments de %1</translation>
    </message>
    <message>
        <source>Done - %1 files written.</source>
        <translation>Terminé - %1 fichiers écrits.</translation>
    </message>
    <message>
        <source>%1 is not a voice: its last 59 modules are not all Ogg sounds.</source>
        <translation>%1 n&apos;est pas une voix&#xa0;: ses 59 derniers modules ne sont pas tous des sons Ogg.</translation>
    </message>
    <message>
        <source>Done - %1 compiled. Written to %2 (%3).</source>
        <extracomment>%1: how many samples (59); %2: the voice file written; %3: its size, e.g. &quot;1.2 MB&quot;</extracomment>
        <translation>Terminé - %1 assemblés. Écrit dans %2 (%3).</translation>
    </message>
    <message numerus="yes">
        <source>The file %1
holds %n modules, fewer than the %2 samples of a voice.</source>
        <translation>
            <numerusform>Le fichier %1
contient %n module, moins que les %2 fragments d&apos;une voix.</numerusform>
            <numerusform>Le fichier %1
contient %n modules, moins que les %2 fragments d&apos;une voix.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Done - %1 compiled, %n replaced.</source>
        <translation>
            <numerusform>Terminé - %1 assemblés, %n remplacé.</numerusform>
            <numerusform>Terminé - %1 assemblés, %n remplacés.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>VoicePhrases</name>
    <message>
        <source>it is not an ordinary file.</source>
        <translation>ce n&apos;est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>it is larger than %1 KB.</source>
        <translation>il dépasse %1 Ko.</translation>
    </message>
    <message>
        <source>There is no voice sample %1.</source>
        <translation>Il n&apos;y a pas de fragment vocal %1.</translation>
    </message>
    <message>
        <source>The file %1
cannot be used: %2</source>
        <translation>Le fichier %1
n&apos;est pas utilisable&#xa0;: %2</translation>
    </message>
    <message>
        <source>the phrase for %1 is not UTF-8 text.</source>
        <translation>le texte de %1 n&apos;est pas du texte UTF-8.</translation>
    </message>
    <message>
        <source>the phrase for %1 is %2 characters long, more than the %3 a phrase may have.</source>
        <translation>le texte de %1 fait %2 caractères, plus que les %3 qu&apos;un texte peut avoir.</translation>
    </message>
    <message>
        <source>line %1 names no language: &quot;%2&quot;.</source>
        <translation>la ligne %1 ne nomme aucune langue&#xa0;: «&#xa0;%2&#xa0;».</translation>
    </message>
</context>
<context>
    <name>tollmere::ContentsModel</name>
    <message>
        <source>cannot be read: %1</source>
        <extracomment>Why a module is damaged, in the Kind column&apos;s tooltip; %1 is the reason</extracomment>
        <translation>illisible&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1: being probed</source>
        <extracomment>%1 is the replacing file&apos;s path</extracomment>
        <translation>%1&#xa0;: en cours d&apos;examen</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is the replacing file&apos;s path, %2 what it was found to be</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>replaced: %1</source>
        <extracomment>In the Kind column; %1 is the name of the file that replaces the sample</extracomment>
        <translation>remplacé&#xa0;: %1</translation>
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
        <translation>silence</translation>
    </message>
    <message>
        <source>waveform</source>
        <translation>forme d&apos;onde</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Numéro</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Length</source>
        <comment>size in bytes</comment>
        <extracomment>Column header: a module&apos;s size in bytes</extracomment>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Sample</source>
        <extracomment>Column header: a voice&apos;s sample name, or the data file&apos;s sound slot</extracomment>
        <translation>Fragment</translation>
    </message>
    <message>
        <source>Slot</source>
        <translation>Emplacement</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>Channels</source>
        <extracomment>Column header: a sound&apos;s number of channels</extracomment>
        <translation>Canaux</translation>
    </message>
    <message>
        <source>Rate</source>
        <comment>sample rate</comment>
        <extracomment>Column header: a sound&apos;s sample rate</extracomment>
        <translation>Fréquence</translation>
    </message>
    <message>
        <source>Waveform</source>
        <translation>Forme d&apos;onde</translation>
    </message>
</context>
<context>
    <name>tollmere::ContentsWindow</name>
    <message>
        <source>&amp;Play</source>
        <comment>a sound</comment>
        <translation>É&amp;couter</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exporter...</translation>
    </message>
    <message>
        <source>&amp;Replace sample...</source>
        <translation>&amp;Remplacer le fragment...</translation>
    </message>
    <message>
        <source>&amp;Undo replacement</source>
        <translation>Annuler le rem&amp;placement</translation>
    </message>
    <message>
        <source>Sa&amp;ve as new voice...</source>
        <translation>Enregistrer comme &amp;nouvelle voix...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Replace sample...</source>
        <translation>Remplacer le fragment...</translation>
    </message>
    <message>
        <source>Undo replacement</source>
        <translation>Annuler le remplacement</translation>
    </message>
    <message>
        <source>Save as new voice...</source>
        <translation>Enregistrer comme nouvelle voix...</translation>
    </message>
    <message>
        <source>Open in voice studio...</source>
        <translation>Ouvrir dans le studio vocal...</translation>
    </message>
    <message>
        <source>Modules</source>
        <translation>Modules</translation>
    </message>
    <message>
        <source>Export the selected sounds, or all</source>
        <translation>Exporter les sons choisis, ou tous</translation>
    </message>
    <message>
        <source>Replace the selected sample</source>
        <translation>Remplacer le fragment choisi</translation>
    </message>
    <message>
        <source>Undo the selected sample&apos;s replacement</source>
        <translation>Annuler le remplacement du fragment choisi</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is a voice&apos;s sample name, %2 what its replacing file was found to be</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Contents of %1</source>
        <extracomment>%1 is the container&apos;s file name</extracomment>
        <translation>Contenu de %1</translation>
    </message>
    <message>
        <source>%1 modules</source>
        <extracomment>%1 is how many modules the container has</extracomment>
        <translation>%1 modules</translation>
    </message>
    <message>
        <source>Play</source>
        <comment>a sound</comment>
        <translation>Écouter</translation>
    </message>
    <message>
        <source>%1 cannot be played: %2</source>
        <extracomment>%1 is a sound file&apos;s path, %2 the reason</extracomment>
        <translation>%1 ne peut pas être lu&#xa0;: %2</translation>
    </message>
    <message>
        <source>Playing module %1, %2, replaced by %3</source>
        <extracomment>%1 is the module&apos;s number, %2 its sample name, %3 the replacing file&apos;s name</extracomment>
        <translation>Lecture du module %1, %2, remplacé par %3</translation>
    </message>
    <message>
        <source>Module %1 is not a sound: %2.</source>
        <extracomment>%1 is the module&apos;s number, %2 what it holds</extracomment>
        <translation>Le module %1 n&apos;est pas un son&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Module %1 cannot be played: %2</source>
        <extracomment>%1 is the module&apos;s number, %2 the reason</extracomment>
        <translation>Le module %1 ne peut pas être lu&#xa0;: %2</translation>
    </message>
    <message>
        <source>Playing module %1</source>
        <extracomment>%1 is the module&apos;s number</extracomment>
        <translation>Lecture du module %1</translation>
    </message>
    <message>
        <source>Playing module %1, %2</source>
        <extracomment>%1 is the module&apos;s number, %2 its slot or sample name</extracomment>
        <translation>Lecture du module %1, %2</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <comment>the sound that plays</comment>
        <translation>&amp;Arrêter</translation>
    </message>
    <message>
        <source>Stop the sound that plays</source>
        <translation>Arrêter le son en cours</translation>
    </message>
    <message>
        <source>Play the selected sound</source>
        <translation>Écouter le son choisi</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>The selected module is not a sound.</source>
        <translation>Le module choisi n&apos;est pas un son.</translation>
    </message>
    <message>
        <source>There are no sounds to export.</source>
        <translation>Il n&apos;y a aucun son à exporter.</translation>
    </message>
    <message>
        <source>Export sounds to</source>
        <translation>Exporter les sons dans</translation>
    </message>
    <message>
        <source>Open in voice studio</source>
        <translation>Ouvrir dans le studio vocal</translation>
    </message>
    <message>
        <source>Choose a folder for the voice&apos;s samples</source>
        <translation>Choisissez un dossier pour les fragments de la voix</translation>
    </message>
    <message>
        <source>Replace %1</source>
        <extracomment>The file dialog&apos;s title; %1 is the sample&apos;s name</extracomment>
        <translation>Remplacer %1</translation>
    </message>
    <message>
        <source>%1 replaced by %2</source>
        <extracomment>%1 is the sample&apos;s name, %2 the file that replaces it</extracomment>
        <translation>%1 remplacé par %2</translation>
    </message>
    <message>
        <source>%1: the voice&apos;s own sample again</source>
        <extracomment>%1 is the sample&apos;s name</extracomment>
        <translation>%1&#xa0;: de nouveau le fragment d&apos;origine de la voix</translation>
    </message>
    <message>
        <source>Save as new voice</source>
        <translation>Enregistrer comme nouvelle voix</translation>
    </message>
    <message>
        <source>chk files</source>
        <translation>fichiers chk</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Tous les fichiers</translation>
    </message>
    <message>
        <source>Replacements not saved</source>
        <translation>Remplacements non enregistrés</translation>
    </message>
    <message numerus="yes">
        <source>Exported %n sounds to %1</source>
        <extracomment>%1 is the folder</extracomment>
        <translation>
            <numerusform>%n son exporté dans %1</numerusform>
            <numerusform>%n sons exportés dans %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1; %n damaged modules left out</source>
        <extracomment>%1 is &quot;Exported 5 sounds to FOLDER&quot;</extracomment>
        <translation>
            <numerusform>%1&#xa0;; %n module endommagé laissé de côté</numerusform>
            <numerusform>%1&#xa0;; %n modules endommagés laissés de côté</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n samples written to %1</source>
        <extracomment>%1 is the folder</extracomment>
        <translation>
            <numerusform>%n fragment écrit dans %1</numerusform>
            <numerusform>%n fragments écrits dans %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n samples of this voice are replaced and not saved as a new voice.

Save them as a new voice before closing?</source>
        <translation>
            <numerusform>%n fragment de cette voix est remplacé et n&apos;est pas enregistré comme nouvelle voix.

L&apos;enregistrer comme nouvelle voix avant de fermer&#xa0;?</numerusform>
            <numerusform>%n fragments de cette voix sont remplacés et ne sont pas enregistrés comme nouvelle voix.

Les enregistrer comme nouvelle voix avant de fermer&#xa0;?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n samples of this voice are replaced and not saved as a new voice.

Show %1 and drop the replacements?</source>
        <extracomment>%1 is the container dropped on the window</extracomment>
        <translation>
            <numerusform>%n fragment de cette voix est remplacé et n&apos;est pas enregistré comme nouvelle voix.

Afficher %1 et abandonner le remplacement&#xa0;?</numerusform>
            <numerusform>%n fragments de cette voix sont remplacés et ne sont pas enregistrés comme nouvelle voix.

Afficher %1 et abandonner les remplacements&#xa0;?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tollmere::DeviceWindow</name>
    <message>
        <source>&amp;Devices:</source>
        <translation>&amp;Appareils&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Put on device...</source>
        <translation>&amp;Mettre sur l&apos;appareil...</translation>
    </message>
    <message>
        <source>&amp;Back up now</source>
        <translation>&amp;Sauvegarder maintenant</translation>
    </message>
    <message>
        <source>Look a&amp;gain</source>
        <translation>&amp;Chercher de nouveau</translation>
    </message>
    <message>
        <source>Bac&amp;kups on this computer:</source>
        <translation>Sau&amp;vegardes sur cet ordinateur&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Restaurer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Appareils</translation>
    </message>
    <message>
        <source>Device or file</source>
        <translation>Appareil ou fichier</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Nature</translation>
    </message>
    <message>
        <source>Modules</source>
        <translation>Modules</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Backups</source>
        <translation>Sauvegardes</translation>
    </message>
    <message>
        <source>Id</source>
        <translation>Identifiant</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Appareil</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Put a file in place of the chosen device file</source>
        <translation>Mettre un fichier à la place du fichier choisi de l&apos;appareil</translation>
    </message>
    <message>
        <source>Keep a backup of the chosen device file</source>
        <translation>Conserver une sauvegarde du fichier choisi de l&apos;appareil</translation>
    </message>
    <message>
        <source>Write the chosen backup back onto its device</source>
        <translation>Réécrire la sauvegarde choisie sur son appareil</translation>
    </message>
    <message>
        <source>Choose the device file that %1 is to replace, then Put on device.</source>
        <translation>Choisissez le fichier de l&apos;appareil que %1 doit remplacer, puis Mettre sur l&apos;appareil.</translation>
    </message>
    <message>
        <source>Looking for devices...</source>
        <translation>Recherche des appareils...</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 dans %2</translation>
    </message>
    <message>
        <source>%1, read-only</source>
        <translation>%1, en lecture seule</translation>
    </message>
    <message>
        <source>%1 free</source>
        <translation>%1 libres</translation>
    </message>
    <message>
        <source>free space unknown</source>
        <translation>espace libre inconnu</translation>
    </message>
    <message>
        <source>No device found. Plug the device in (or put its card in), and it shows here.</source>
        <translation>Aucun appareil trouvé. Branchez l&apos;appareil (ou insérez sa carte), il apparaîtra ici.</translation>
    </message>
    <message>
        <source>1 device found.</source>
        <translation>1 appareil trouvé.</translation>
    </message>
    <message>
        <source>%1 devices found.</source>
        <translation>%1 appareils trouvés.</translation>
    </message>
    <message>
        <source>chk files (*.chk)|*.chk|All files (*.*)|*.*</source>
        <translation>Fichiers chk (*.chk)|*.chk|Tous les fichiers (*.*)|*.*</translation>
    </message>
    <message>
        <source>Choose the file to put on the device</source>
        <translation>Choisir le fichier à mettre sur l&apos;appareil</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>Write the backup %1 back onto its device as %2?

What the device holds there now is kept as a backup first.</source>
        <translation>Réécrire la sauvegarde %1 sur son appareil sous le nom %2&#xa0;?

Ce que l&apos;appareil contient là maintenant est d&apos;abord sauvegardé.</translation>
    </message>
</context>
<context>
    <name>tollmere::Form1</name>
    <message>
        <source>1. Select your original data.chk file name or voice file*</source>
        <translation>1. Choisissez le fichier data.chk d&apos;origine ou une voix*</translation>
    </message>
    <message>
        <source>Source .chk file</source>
        <translation>Fichier .chk source</translation>
    </message>
    <message>
        <source>&amp;Browse</source>
        <translation>&amp;Parcourir</translation>
    </message>
    <message>
        <source>Browse for a data file</source>
        <translation>Chercher un fichier de données</translation>
    </message>
    <message>
        <source>* only tested with V5.0 English voices -  I don&apos;t speak German, French etc, so can&apos;t check if the voice extraction is correct.</source>
        <translation>* Testé seulement avec les voix anglaises V5.0&#xa0;: l&apos;extraction des voix françaises, allemandes et autres n&apos;a pas été vérifiée.</translation>
    </message>
    <message>
        <source>2. Is your device a TomTomGO?</source>
        <translation>2. Votre appareil est-il un TomTom GO&#xa0;?</translation>
    </message>
    <message>
        <source>&amp;YES, my device is a TomTom GO (Go/300/500 etc.) -</source>
        <translation>&amp;OUI, mon appareil est un TomTom GO (Go/300/500 etc.) -</translation>
    </message>
    <message>
        <source>If you use TomTom Mobile rather than a TomTom GO uncheck this box</source>
        <translation>Si vous utilisez TomTom Mobile plutôt qu&apos;un TomTom GO, décochez cette case</translation>
    </message>
    <message>
        <source>3. Select your new sounds (click name)</source>
        <translation>3. Choisissez vos sons (cliquez sur un nom)</translation>
    </message>
    <message>
        <source>Click to browse</source>
        <translation>Cliquez pour parcourir</translation>
    </message>
    <message>
        <source>4. Generate your new file</source>
        <translation>4. Générez votre nouveau fichier</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Exit the application</source>
        <translation>Quitter l&apos;application</translation>
    </message>
    <message>
        <source>&amp;Generate new file</source>
        <translation>&amp;Générer le fichier</translation>
    </message>
    <message>
        <source>Generate patched data.chk</source>
        <translation>Générer le data.chk modifié</translation>
    </message>
    <message>
        <source>Extract Voice</source>
        <translation>Extraire une voix</translation>
    </message>
    <message>
        <source>Break a voice into its parts</source>
        <translation>Décomposer une voix en fragments</translation>
    </message>
    <message>
        <source>Build Voice</source>
        <translation>Assembler une voix</translation>
    </message>
    <message>
        <source>Create a new voice from individual files
Make a new voice... (Ctrl+N, or the right button): record or speak one in the voice studio</source>
        <translation>Créer une voix à partir de fichiers séparés
Créer une voix... (Ctrl+N, ou le bouton droit)&#xa0;: l&apos;enregistrer ou la faire dire dans le studio vocal</translation>
    </message>
    <message>
        <source>&amp;Info</source>
        <translation>&amp;Infos</translation>
    </message>
    <message>
        <source>About this application</source>
        <translation>À propos de cette application</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>%1 sound file</source>
        <translation>Fichier son de %1</translation>
    </message>
    <message>
        <source>the replacements not saved as a new voice were dropped</source>
        <translation>les remplacements non enregistrés comme nouvelle voix ont été abandonnés</translation>
    </message>
    <message>
        <source>tollmere: %1</source>
        <translation>tollmere&#xa0;: %1</translation>
    </message>
    <message>
        <source>Play chosen sound</source>
        <translation>Écouter le son choisi</translation>
    </message>
    <message>
        <source>Play the device&apos;s sound</source>
        <translation>Écouter le son de l&apos;appareil</translation>
    </message>
    <message>
        <source>Stop playing</source>
        <translation>Arrêter la lecture</translation>
    </message>
    <message>
        <source>Export the device&apos;s sound...</source>
        <translation>Exporter le son de l&apos;appareil...</translation>
    </message>
    <message>
        <source>Level like the other sounds</source>
        <translation>Normaliser comme les autres sons</translation>
    </message>
    <message>
        <source>%1 keeps its level</source>
        <translation>%1 garde son niveau</translation>
    </message>
    <message>
        <source>%1: the device&apos;s own sound will be converted to the loudness of the device&apos;s other sounds</source>
        <translation>%1&#xa0;: le son de l&apos;appareil sera converti au volume de ses autres sons</translation>
    </message>
    <message>
        <source>%1: the chosen sound will be converted to the loudness of the device&apos;s other sounds</source>
        <translation>%1&#xa0;: le son choisi sera converti au volume des autres sons de l&apos;appareil</translation>
    </message>
    <message>
        <source>Show contents...</source>
        <translation>Afficher le contenu...</translation>
    </message>
    <message>
        <source>Make a new voice...</source>
        <translation>Créer une voix...</translation>
    </message>
    <message>
        <source>%1 cannot be played: %2</source>
        <translation>%1 ne peut pas être lu&#xa0;: %2</translation>
    </message>
    <message>
        <source>Playing %1</source>
        <translation>Lecture de %1</translation>
    </message>
    <message>
        <source>Choose the source .chk file first: the device&apos;s sounds are in it.</source>
        <translation>Choisissez d&apos;abord le fichier .chk source&#xa0;: les sons de l&apos;appareil s&apos;y trouvent.</translation>
    </message>
    <message>
        <source>The device&apos;s sound cannot be played: %1</source>
        <translation>Le son de l&apos;appareil ne peut pas être lu&#xa0;: %1</translation>
    </message>
    <message>
        <source>Playing the device&apos;s %1</source>
        <translation>Lecture de %1 (son de l&apos;appareil)</translation>
    </message>
    <message>
        <source>Export the device&apos;s sound</source>
        <translation>Exporter le son de l&apos;appareil</translation>
    </message>
    <message>
        <source>ogg sound files (*.ogg);;All files (*)</source>
        <translation>fichiers son ogg (*.ogg);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>%1: the device&apos;s sound saved as %2</source>
        <translation>%1&#xa0;: son de l&apos;appareil enregistré sous %2</translation>
    </message>
    <message>
        <source>Choose the source .chk file</source>
        <translation>Choisissez le fichier .chk source</translation>
    </message>
    <message>
        <source>Choose the sound for %1</source>
        <translation>Choisissez le son pour %1</translation>
    </message>
    <message>
        <source>empty: silences this warning</source>
        <translation>vide&#xa0;: coupe cette alerte</translation>
    </message>
    <message>
        <source>0 bytes: %1</source>
        <translation>0 octet&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1; it %2</source>
        <extracomment>%1 is what the sound is, %2 what becomes of it</extracomment>
        <translation>%1&#xa0;; il %2</translation>
    </message>
    <message>
        <source>ready</source>
        <translation>prêt</translation>
    </message>
    <message>
        <source>not a sound</source>
        <translation>pas un son</translation>
    </message>
    <message>
        <source>device&apos;s own sound</source>
        <translation>son de l&apos;appareil</translation>
    </message>
    <message>
        <source>chosen: %1</source>
        <translation>choisi&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>a slot&apos;s state, then what its sound is</extracomment>
        <translation>%1&#xa0;; %2</translation>
    </message>
    <message>
        <source>Voice Extraction</source>
        <translation>Extraction de voix</translation>
    </message>
    <message>
        <source>Voice files will be saved in the same folder
as the data file. They will be named with shortnames
of their content - eg: 100.ogg</source>
        <translation>Les fichiers de la voix seront enregistrés dans le même dossier
que le fichier de données. Ils porteront un nom court
d&apos;après leur contenu - ex.&#xa0;: 100.ogg</translation>
    </message>
    <message>
        <source>Voice Builder</source>
        <translation>Assemblage de voix</translation>
    </message>
    <message>
        <source>Select one of the OGG files used to build a Voice.
Te resulting folder will be used to search for the
required OGG files.</source>
        <translation>Choisissez l&apos;un des fichiers OGG servant à assembler une voix.
Les fichiers OGG nécessaires seront cherchés
dans son dossier.</translation>
    </message>
    <message>
        <source>Choose one of the voice&apos;s OGG files</source>
        <translation>Choisissez l&apos;un des fichiers OGG de la voix</translation>
    </message>
    <message>
        <source>Job running</source>
        <translation>Opération en cours</translation>
    </message>
    <message>
        <source>Another job is still running, so Build Voice was not started.
Wait until it has ended, or press Escape to stop it.</source>
        <translation>Une autre opération est encore en cours&#xa0;: Assembler une voix n&apos;a pas démarré.
Attendez qu&apos;elle se termine, ou appuyez sur Échap pour l&apos;arrêter.</translation>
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
        <translation>la prise en cours d&apos;enregistrement a été abandonnée</translation>
    </message>
    <message>
        <source>Devices...</source>
        <translation>Appareils...</translation>
    </message>
    <message>
        <source>missing</source>
        <extracomment>A chosen sound&apos;s state: there is no file by its name</extracomment>
        <translation>manquant</translation>
    </message>
</context>
<context>
    <name>tollmere::Form2</name>
    <message>
        <source>App Info</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Tollmere V</source>
        <translation>Tollmere V</translation>
    </message>
    <message>
        <source>Written by the Tollmere developers, alias Kestrelwick and Quillon</source>
        <translation>Écrit par l&apos;équipe de Tollmere, alias Kestrelwick et Quillon</translation>
    </message>
    <message>
        <source>Based on code that Orla Fenmarch posted on the Wayside Tinkerers message board</source>
        <translation>D&apos;après le code publié par Orla Fenmarch sur le forum Wayside Tinkerers</translation>
    </message>
    <message>
        <source>This version has been tested on the TomTom Go Classic ONLY, its use is entirely at your own risk.</source>
        <translation>Cette version n&apos;a été testée QUE sur le TomTom Go Classic&#xa0;; vous l&apos;utilisez à vos risques et périls.</translation>
    </message>
    <message>
        <source>ALWAYS BACKUP YOUR FILES FIRST</source>
        <translation>SAUVEGARDEZ D&apos;ABORD VOS FICHIERS</translation>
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
        <translation>Arrêté - rien n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>Cancelled - nothing was written.</source>
        <translation>Annulé - rien n&apos;a été écrit.</translation>
    </message>
</context>
<context>
    <name>tollmere::LevelMeter</name>
    <message>
        <source>Input level</source>
        <translation>Niveau d&apos;entrée</translation>
    </message>
    <message>
        <source>%v dBFS</source>
        <extracomment>The bar&apos;s value; %v is the level, as Qt writes it</extracomment>
        <translation>%v dBFS</translation>
    </message>
    <message>
        <source>Too loud: it clips</source>
        <translation>Trop fort&#xa0;: saturation</translation>
    </message>
    <message>
        <source>Too quiet</source>
        <translation>Trop faible</translation>
    </message>
    <message>
        <source>Good level</source>
        <translation>Bon niveau</translation>
    </message>
</context>
<context>
    <name>tollmere::QtUiServices</name>
    <message>
        <source>Stop the job that is running?
%1</source>
        <extracomment>%1 says what a stop keeps of the job&apos;s output</extracomment>
        <translation>Arrêter l&apos;opération en cours&#xa0;?
%1</translation>
    </message>
    <message>
        <source>Nothing of it is written; files written earlier stay as they were.</source>
        <translation>Rien n&apos;en est écrit&#xa0;; les fichiers écrits auparavant restent tels quels.</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <comment>the running job</comment>
        <translation>&amp;Arrêter</translation>
    </message>
    <message>
        <source>&amp;Go on</source>
        <translation>&amp;Continuer</translation>
    </message>
    <message>
        <source>%1 (The job ended while you were asked; nothing was stopped.)</source>
        <extracomment>%1 is the status text shown before the question to stop the job</extracomment>
        <translation>%1 (L&apos;opération s&apos;est terminée pendant la question&#xa0;; rien n&apos;a été arrêté.)</translation>
    </message>
    <message>
        <source>Another Folder...</source>
        <translation>Autre dossier...</translation>
    </message>
</context>
<context>
    <name>tollmere::SessionPanel</name>
    <message>
        <source>Recording session</source>
        <translation>Séance d&apos;enregistrement</translation>
    </message>
    <message>
        <source>Sample</source>
        <extracomment>The label that names the sample being made</extracomment>
        <translation>Fragment</translation>
    </message>
    <message>
        <source>Say</source>
        <extracomment>The label that shows the words to say</extracomment>
        <translation>Dites</translation>
    </message>
    <message>
        <source>As in</source>
        <extracomment>The label that shows the sentence the words are heard in</extracomment>
        <translation>Comme dans</translation>
    </message>
    <message>
        <source>Keys of the session</source>
        <translation>Touches de la séance</translation>
    </message>
    <message>
        <source>Space or Enter: record, or keep the take now. R: record the last sample again. N: skip. Escape: pause; Escape again leaves the session.</source>
        <extracomment>R and N are the keys themselves and stay as they are</extracomment>
        <translation>Espace ou Entrée&#xa0;: enregistrer, ou garder la prise tout de suite. R&#xa0;: réenregistrer le dernier fragment. N&#xa0;: passer. Échap&#xa0;: pause&#xa0;; Échap à nouveau quitte la séance.</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Again</source>
        <translation>Refaire</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Passer</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Escape</source>
        <comment>the key</comment>
        <translation>Échap</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A button&apos;s accessible name: %1 is its text, %2 its key</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Space or Enter</source>
        <extracomment>The keys of the session&apos;s first button</extracomment>
        <translation>Espace ou Entrée</translation>
    </message>
    <message>
        <source>Record (Space or Enter)</source>
        <translation>Enregistrer (Espace ou Entrée)</translation>
    </message>
    <message>
        <source>Play each take bac&amp;k</source>
        <translation>Réécouter chaque &amp;prise</translation>
    </message>
    <message>
        <source>Play each take back</source>
        <translation>Réécouter chaque prise</translation>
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
        <translation>Comme dans&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1. Say: %2. %3</source>
        <extracomment>%1 is the sample and its place, %2 the words to say, %3 &quot;As in: ...&quot; with its sentence</extracomment>
        <translation>%1. Dites&#xa0;: %2. %3</translation>
    </message>
    <message>
        <source>%1 (Space or Enter)</source>
        <extracomment>%1 is the text of the session&apos;s first button</extracomment>
        <translation>%1 (Espace ou Entrée)</translation>
    </message>
</context>
<context>
    <name>tollmere::SoundInputBox</name>
    <message>
        <source>Default: %1</source>
        <extracomment>%1 is the name of the sound server&apos;s default input</extracomment>
        <translation>Par défaut&#xa0;: %1</translation>
    </message>
    <message>
        <source>Default</source>
        <comment>the sound server&apos;s default input</comment>
        <translation>Par défaut</translation>
    </message>
</context>
<context>
    <name>tollmere::StatusLine</name>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Written: %1</source>
        <extracomment>On the status line&apos;s tooltip; %1 is the file a job wrote</extracomment>
        <translation>Écrit&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 files written in %2</source>
        <extracomment>On the status line&apos;s tooltip; %1 is how many files a job wrote (more than one), %2 the folder that holds them</extracomment>
        <translation>%1 fichiers écrits dans %2</translation>
    </message>
</context>
<context>
    <name>tollmere::VoiceStudioModel</name>
    <message>
        <source>missing</source>
        <extracomment>A sample&apos;s state, in the State column and on the status line</extracomment>
        <translation>manquant</translation>
    </message>
    <message>
        <source>present</source>
        <extracomment>A sample&apos;s state, in the State column and on the status line</extracomment>
        <translation>présent</translation>
    </message>
    <message>
        <source>recorded</source>
        <extracomment>A sample&apos;s state, in the State column and on the status line</extracomment>
        <translation>enregistré</translation>
    </message>
    <message>
        <source>spoken</source>
        <extracomment>A sample&apos;s state, in the State column and on the status line</extracomment>
        <translation>dit</translation>
    </message>
    <message>
        <source>from a file</source>
        <extracomment>A sample&apos;s state, in the State column and on the status line</extracomment>
        <translation>d&apos;un fichier</translation>
    </message>
    <message>
        <source>%1, damaged</source>
        <translation>%1, endommagé</translation>
    </message>
    <message>
        <source>phrase changed</source>
        <extracomment>A sample&apos;s state: its phrase was edited after it was made</extracomment>
        <translation>texte modifié</translation>
    </message>
    <message>
        <source>Made from &quot;%1&quot;</source>
        <extracomment>%1 is the phrase the sample was made from, before it was edited</extracomment>
        <translation>Fait d&apos;après «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>being measured</source>
        <translation>mesure en cours</translation>
    </message>
    <message>
        <source>silence</source>
        <extracomment>In the Loudness column: the sample is silent</extracomment>
        <translation>silence</translation>
    </message>
    <message>
        <source>waveform</source>
        <extracomment>Read out for a sample&apos;s waveform cell</extracomment>
        <translation>forme d&apos;onde</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>Column header: the sample&apos;s name</extracomment>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Phrase</source>
        <extracomment>Column header: the words the sample says</extracomment>
        <translation>Texte</translation>
    </message>
    <message>
        <source>State</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Length (s)</source>
        <extracomment>Column header: the sample&apos;s duration in seconds</extracomment>
        <translation>Durée (s)</translation>
    </message>
    <message>
        <source>Loudness (LUFS)</source>
        <translation>Volume (LUFS)</translation>
    </message>
    <message>
        <source>Waveform</source>
        <translation>Forme d&apos;onde</translation>
    </message>
    <message>
        <source>%1 cannot be removed: %2</source>
        <extracomment>%1 is the sample file&apos;s path, %2 the system&apos;s reason</extracomment>
        <translation>%1 ne peut pas être supprimé&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>tollmere::VoiceStudioWindow</name>
    <message>
        <source>Every sample is made: nothing is missing.</source>
        <translation>Tous les fragments sont faits&#xa0;: rien ne manque.</translation>
    </message>
    <message>
        <source>the last to make</source>
        <extracomment>Where the sample is in the session: the last one it makes</extracomment>
        <translation>le dernier à faire</translation>
    </message>
    <message>
        <source>%1 to make</source>
        <extracomment>Where the sample is in the session: %1 samples are left to make, this one among them</extracomment>
        <translation>%1 à faire</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Space or Enter starts the recording. R records %1 again.</source>
        <extracomment>%1 is the sample recorded last; R is the key</extracomment>
        <translation>Espace ou Entrée lance l&apos;enregistrement. R réenregistre %1.</translation>
    </message>
    <message>
        <source>Space or Enter starts the recording.</source>
        <translation>Espace ou Entrée lance l&apos;enregistrement.</translation>
    </message>
    <message>
        <source>Paused. Space or Enter goes on; Escape leaves the session.</source>
        <translation>En pause. Espace ou Entrée reprend&#xa0;; Échap quitte la séance.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>what happened, then the pause</comment>
        <extracomment>%1 says what happened, %2 that the session is paused</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Go on</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Get ready: %1</source>
        <extracomment>%1 is the beats left before the recording starts</extracomment>
        <translation>Préparez-vous&#xa0;: %1</translation>
    </message>
    <message>
        <source>Record now</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Recording: say it now. It stops after a second of silence; Space or Enter keeps it at once.</source>
        <translation>Enregistrement&#xa0;: parlez maintenant. Il s&apos;arrête après une seconde de silence&#xa0;; Espace ou Entrée garde la prise tout de suite.</translation>
    </message>
    <message>
        <source>Keep</source>
        <extracomment>Keep the take being recorded</extracomment>
        <translation>Garder</translation>
    </message>
    <message>
        <source>Saving the take</source>
        <translation>Sauvegarde de la prise</translation>
    </message>
    <message>
        <source>Playing the take back. Space or Enter goes on; R records it again.</source>
        <extracomment>R is the key</extracomment>
        <translation>Réécoute de la prise. Espace ou Entrée continue&#xa0;; R la réenregistre.</translation>
    </message>
    <message>
        <source>Next</source>
        <extracomment>Go on to the next sample</extracomment>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>The take under way was not kept.</source>
        <translation>La prise en cours n&apos;a pas été gardée.</translation>
    </message>
    <message>
        <source>The recording session was left at %1; Record all missing takes it up again.</source>
        <extracomment>%1 is the sample the session was at</extracomment>
        <translation>La séance d&apos;enregistrement a été quittée à %1&#xa0;; Enregistrer les manquants la reprend.</translation>
    </message>
    <message>
        <source>Recording %1: say &quot;%2&quot; (Space or Enter keeps it; it stops by itself after a second of silence, and at 30 s)</source>
        <extracomment>%1 is the sample&apos;s name, %2 its words</extracomment>
        <translation>Enregistrement de %1&#xa0;: dites «&#xa0;%2&#xa0;» (Espace ou Entrée garde la prise&#xa0;; il s&apos;arrête seul après une seconde de silence, et à 30 s)</translation>
    </message>
    <message>
        <source>Sound files</source>
        <translation>Fichiers son</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Tous les fichiers</translation>
    </message>
    <message>
        <source>Voice studio</source>
        <translation>Studio vocal</translation>
    </message>
    <message>
        <source>Words of %1</source>
        <extracomment>The phrase&apos;s editor; %1 is the sample&apos;s name</extracomment>
        <translation>Texte de %1</translation>
    </message>
    <message>
        <source>Choose a folder for the voice</source>
        <translation>Choisissez un dossier pour la voix</translation>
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
        <translation>Écouter</translation>
    </message>
    <message>
        <source>Speak</source>
        <translation>Dire</translation>
    </message>
    <message>
        <source>Use a file...</source>
        <translation>Importer un fichier...</translation>
    </message>
    <message>
        <source>Undo take</source>
        <translation>Annuler la prise</translation>
    </message>
    <message>
        <source>Redo take</source>
        <translation>Rétablir la prise</translation>
    </message>
    <message>
        <source>Edit phrase</source>
        <translation>Modifier le texte</translation>
    </message>
    <message>
        <source>F&amp;older...</source>
        <translation>D&amp;ossier...</translation>
    </message>
    <message>
        <source>Choose another voice folder</source>
        <translation>Choisir un autre dossier de voix</translation>
    </message>
    <message>
        <source>R&amp;ecent</source>
        <translation>Réc&amp;ents</translation>
    </message>
    <message>
        <source>Recent voice folders</source>
        <translation>Dossiers de voix récents</translation>
    </message>
    <message>
        <source>Samples</source>
        <translation>Fragments</translation>
    </message>
    <message>
        <source>Example sentence</source>
        <translation>Phrase d&apos;exemple</translation>
    </message>
    <message>
        <source>Keys on the table: R records, S speaks, Space plays or stops, Ctrl+O takes a file, Ctrl+Z undoes a take and Ctrl+Y brings it back, F2 or Enter edits the words, Escape stops what plays.</source>
        <extracomment>The keys named here are those of the table; R and S stay as they are</extracomment>
        <translation>Touches du tableau&#xa0;: R enregistre, S dit, Espace écoute ou arrête, Ctrl+O prend un fichier, Ctrl+Z annule une prise et Ctrl+Y la rétablit, F2 ou Entrée modifie le texte, Échap arrête la lecture.</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Touches</translation>
    </message>
    <message>
        <source>&amp;Record</source>
        <translation>En&amp;registrer</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <comment>a sample</comment>
        <translation>É&amp;couter</translation>
    </message>
    <message>
        <source>&amp;Speak</source>
        <translation>&amp;Dire</translation>
    </message>
    <message>
        <source>Use a &amp;file...</source>
        <translation>Importer un &amp;fichier...</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Record the selected sample</source>
        <translation>Enregistrer le fragment choisi</translation>
    </message>
    <message>
        <source>Play the selected sample</source>
        <translation>Écouter le fragment choisi</translation>
    </message>
    <message>
        <source>Speak the selected sample</source>
        <translation>Dire le fragment choisi par synthèse vocale</translation>
    </message>
    <message>
        <source>Use a sound file for the selected sample</source>
        <translation>Utiliser un fichier son pour le fragment choisi</translation>
    </message>
    <message>
        <source>Undo the selected sample&apos;s latest take</source>
        <translation>Annuler la dernière prise du fragment choisi</translation>
    </message>
    <message>
        <source>Sound input</source>
        <translation>Entrée audio</translation>
    </message>
    <message>
        <source>Re&amp;duce noise</source>
        <translation>Réduire le &amp;bruit</translation>
    </message>
    <message>
        <source>Reduce the noise of recordings</source>
        <translation>Réduire le bruit des enregistrements</translation>
    </message>
    <message>
        <source>Take the steady noise (a fan, a hum) out of recordings and files taken</source>
        <translation>Retirer le bruit continu (un ventilateur, un ronflement) des enregistrements et des fichiers importés</translation>
    </message>
    <message>
        <source>Speech language</source>
        <translation>Langue de la synthèse</translation>
    </message>
    <message>
        <source>Speech rate in words per minute</source>
        <translation>Débit de la synthèse en mots par minute</translation>
    </message>
    <message>
        <source>Speech pitch</source>
        <translation>Hauteur de la synthèse</translation>
    </message>
    <message>
        <source>Speak all &amp;missing</source>
        <translation>Dire les man&amp;quants</translation>
    </message>
    <message>
        <source>Speak all missing samples</source>
        <translation>Dire tous les fragments manquants</translation>
    </message>
    <message>
        <source>Play &amp;voice</source>
        <translation>Écouter la &amp;voix</translation>
    </message>
    <message>
        <source>Play the voice as sentences</source>
        <translation>Écouter la voix en phrases</translation>
    </message>
    <message>
        <source>&amp;Build voice...</source>
        <translation>A&amp;ssembler la voix...</translation>
    </message>
    <message>
        <source>Build voice</source>
        <translation>Assembler la voix</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Open the folder</source>
        <translation>Ouvrir le dossier</translation>
    </message>
    <message>
        <source>Open the folder of the built voice</source>
        <translation>Ouvrir le dossier de la voix assemblée</translation>
    </message>
    <message>
        <source>Record &amp;all missing</source>
        <translation>Enregistrer les &amp;manquants</translation>
    </message>
    <message>
        <source>Record all missing samples, one after another</source>
        <translation>Enregistrer tous les fragments manquants, l&apos;un après l&apos;autre</translation>
    </message>
    <message>
        <source>Record from &amp;here</source>
        <translation>Enregistrer à partir d&apos;&amp;ici</translation>
    </message>
    <message>
        <source>Record every sample from the selected one, one after another</source>
        <translation>Enregistrer chaque fragment à partir de celui choisi, l&apos;un après l&apos;autre</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progression</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>Dossier&#xa0;:</translation>
    </message>
    <message>
        <source>I&amp;nput:</source>
        <translation>E&amp;ntrée&#xa0;:</translation>
    </message>
    <message>
        <source>The whole voice</source>
        <translation>Toute la voix</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>&amp;Langue&#xa0;:</translation>
    </message>
    <message>
        <source>Ra&amp;te:</source>
        <extracomment>The speech&apos;s rate, in words per minute</extracomment>
        <translation>Débi&amp;t&#xa0;:</translation>
    </message>
    <message>
        <source>P&amp;itch:</source>
        <translation>&amp;Hauteur&#xa0;:</translation>
    </message>
    <message>
        <source>%1 phrases are still the words of the language before, and %2 were edited.
Replace the %1 with the words of %3? The edited ones are kept.</source>
        <extracomment>%1 and %2 are counts of phrases, %3 the language chosen</extracomment>
        <translation>%1 textes sont encore les mots de la langue précédente, et %2 ont été modifiés.
Remplacer les %1 par les textes en %3&#xa0;? Les textes modifiés sont gardés.</translation>
    </message>
    <message>
        <source>%1 phrases now in %2; %3 edited phrases kept.</source>
        <extracomment>%1 and %3 are counts of phrases, %2 the language chosen</extracomment>
        <translation>%1 textes maintenant en %2&#xa0;; %3 textes modifiés gardés.</translation>
    </message>
    <message>
        <source>%1 This language has no phrases of its own: they are English words until they are edited.</source>
        <extracomment>%1 is the sentence that says how many phrases are now in the language</extracomment>
        <translation>%1 Cette langue n&apos;a pas de textes propres&#xa0;: ce sont des mots anglais jusqu&apos;à ce qu&apos;ils soient modifiés.</translation>
    </message>
    <message>
        <source>Voice folder %1</source>
        <extracomment>%1 is the voice folder&apos;s path</extracomment>
        <translation>Dossier de voix %1</translation>
    </message>
    <message>
        <source>Voice studio - %1</source>
        <extracomment>%1 is the voice folder&apos;s path</extracomment>
        <translation>Studio vocal - %1</translation>
    </message>
    <message>
        <source>No other folder yet</source>
        <translation>Pas encore d&apos;autre dossier</translation>
    </message>
    <message>
        <source>%1 of %2 done</source>
        <extracomment>%1 is how many samples are made, %2 how many a voice has</extracomment>
        <translation>%1 sur %2 faits</translation>
    </message>
    <message>
        <source>%1 says &quot;%2&quot;, as in: %3</source>
        <extracomment>%1 is the sample&apos;s name, %2 its words, %3 a sentence they are heard in</extracomment>
        <translation>%1 dit «&#xa0;%2&#xa0;», comme dans&#xa0;: %3</translation>
    </message>
    <message>
        <source>Stop &amp;recording</source>
        <translation>A&amp;rrêter l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Arrêter l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Recording %1: say &quot;%2&quot; (R stops; it stops by itself after a second of silence, and at %3 s)</source>
        <extracomment>%1 is the sample&apos;s name, %2 its words, %3 the longest take in seconds; R is the key</extracomment>
        <translation>Enregistrement de %1&#xa0;: dites «&#xa0;%2&#xa0;» (R arrête&#xa0;; il s&apos;arrête seul après une seconde de silence, et à %3 s)</translation>
    </message>
    <message>
        <source>%1: nothing was heard in 3 s; nothing saved. Is the input muted or turned down?</source>
        <extracomment>%1 is the sample&apos;s name</extracomment>
        <translation>%1&#xa0;: rien n&apos;a été entendu en 3 s&#xa0;; aucune prise n&apos;a été gardée. L&apos;entrée est-elle coupée ou trop basse&#xa0;?</translation>
    </message>
    <message>
        <source>%1: %2 Nothing was saved.</source>
        <extracomment>%1 is the sample&apos;s name, %2 says that the sound input went away</extracomment>
        <translation>%1&#xa0;: %2 Rien n&apos;a été enregistré.</translation>
    </message>
    <message>
        <source>%1 %2: %3 s</source>
        <extracomment>%1 is the sample&apos;s name, %2 its state (&quot;recorded&quot;, &quot;spoken&quot;...), %3 its duration</extracomment>
        <translation>%1 %2&#xa0;: %3 s</translation>
    </message>
    <message>
        <source>%1: nothing saved</source>
        <extracomment>%1 is the sample&apos;s name</extracomment>
        <translation>%1&#xa0;: aucune prise gardée</translation>
    </message>
    <message>
        <source>%1 cannot be played: %2</source>
        <extracomment>%1 is the sample&apos;s name, %2 the reason</extracomment>
        <translation>%1 ne peut pas être lu&#xa0;: %2</translation>
    </message>
    <message>
        <source>Playing %1</source>
        <extracomment>%1 is the sample&apos;s name</extracomment>
        <translation>Lecture de %1</translation>
    </message>
    <message>
        <source>Stopped playing</source>
        <translation>Lecture arrêtée</translation>
    </message>
    <message>
        <source>Speaking %1</source>
        <extracomment>%1 is the sample&apos;s name</extracomment>
        <translation>Synthèse de %1</translation>
    </message>
    <message>
        <source>Taking %1 from %2</source>
        <extracomment>%1 is the sample&apos;s name, %2 the sound file it is taken from</extracomment>
        <translation>Import de %1 depuis %2</translation>
    </message>
    <message>
        <source>%1 cannot be used: %2</source>
        <translation>%1 n&apos;est pas utilisable&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1: back to the previous take</source>
        <extracomment>%1 is the sample&apos;s name</extracomment>
        <translation>%1&#xa0;: retour à la prise précédente</translation>
    </message>
    <message>
        <source>%1: the take undone is back</source>
        <extracomment>%1 is the sample&apos;s name</extracomment>
        <translation>%1&#xa0;: la prise annulée est rétablie</translation>
    </message>
    <message>
        <source>The samples spoken until then are kept; the one being spoken is not written.</source>
        <translation>Les fragments dits jusque-là sont gardés&#xa0;; celui en cours n&apos;est pas écrit.</translation>
    </message>
    <message>
        <source>%1
is not a voice. Replace it with this folder&apos;s voice?</source>
        <extracomment>%1 is the path of the file the voice would replace</extracomment>
        <translation>%1
n&apos;est pas une voix. Le remplacer par la voix de ce dossier&#xa0;?</translation>
    </message>
    <message>
        <source>Nothing was built; %1 stays as it was.</source>
        <extracomment>%1 is the path of the file that is not a voice</extracomment>
        <translation>Rien n&apos;a été assemblé&#xa0;; %1 reste tel quel.</translation>
    </message>
    <message>
        <source>Building the voice into %1</source>
        <extracomment>%1 is the path of the voice file being built</extracomment>
        <translation>Assemblage de la voix dans %1</translation>
    </message>
    <message>
        <source>%1 The voice is %2</source>
        <extracomment>%1 is what the build says it did, %2 the voice file&apos;s path</extracomment>
        <translation>%1 La voix est %2</translation>
    </message>
    <message>
        <source>Joining the samples</source>
        <translation>Assemblage des fragments</translation>
    </message>
    <message>
        <source>There are no samples to play yet.</source>
        <translation>Il n&apos;y a encore aucun fragment à écouter.</translation>
    </message>
    <message>
        <source>Stop &amp;voice</source>
        <translation>Arrêter la &amp;voix</translation>
    </message>
    <message>
        <source>Playing the voice (Play voice or Escape stops it)</source>
        <translation>Lecture de la voix (Échap ou Arrêter la voix l&apos;arrête)</translation>
    </message>
    <message>
        <source>Stop recording and close?</source>
        <translation>Arrêter l&apos;enregistrement et fermer&#xa0;?</translation>
    </message>
    <message numerus="yes">
        <source>Recording session: %n samples to make</source>
        <translation>
            <numerusform>Séance d&apos;enregistrement&#xa0;: %n fragment à faire</numerusform>
            <numerusform>Séance d&apos;enregistrement&#xa0;: %n fragments à faire</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Recording session done: %n takes.</source>
        <translation>
            <numerusform>Séance d&apos;enregistrement terminée&#xa0;: %n prise.</numerusform>
            <numerusform>Séance d&apos;enregistrement terminée&#xa0;: %n prises.</numerusform>
        </translation>
    </message>
    <message>
        <source>Every sample is made; Build voice... writes the voice.</source>
        <extracomment>After &quot;Recording session done: 5 takes.&quot;</extracomment>
        <translation>Tous les fragments sont faits&#xa0;; Assembler la voix... écrit la voix.</translation>
    </message>
    <message numerus="yes">
        <source>%n samples are still missing.</source>
        <translation>
            <numerusform>%n fragment manque encore.</numerusform>
            <numerusform>%n fragments manquent encore.</numerusform>
        </translation>
    </message>
</context>
</TS>
