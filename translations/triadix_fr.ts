<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>AboutForm</name>
    <message>
        <source>About Triadix</source>
        <translation>À propos de Triadix</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Copyright © 2026 The Triadix developers</source>
        <translation>Copyright © 2026 Les développeurs de Triadix</translation>
    </message>
    <message>
        <source>Licence: %1</source>
        <translation>Licence&#xa0;: %1</translation>
    </message>
    <message>
        <source>SoundFont</source>
        <translation>SoundFont</translation>
    </message>
    <message>
        <source>Libraries</source>
        <translation>Bibliothèques</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>No SoundFont loaded</source>
        <translation>Aucune SoundFont chargée</translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation>Fichier&#xa0;: %1</translation>
    </message>
    <message>
        <source>Path: %1</source>
        <translation>Chemin&#xa0;: %1</translation>
    </message>
    <message>
        <source>The file holds no SoundFont information that could be read.</source>
        <translation>Le fichier ne contient aucune information SoundFont lisible.</translation>
    </message>
    <message>
        <source>Name: %1</source>
        <translation>Nom&#xa0;: %1</translation>
    </message>
    <message>
        <source>Copyright: %1</source>
        <translation>Copyright&#xa0;: %1</translation>
    </message>
    <message>
        <source>Engineers: %1</source>
        <translation>Ingénieurs&#xa0;: %1</translation>
    </message>
    <message>
        <source>The file names no copyright holder and no engineers.</source>
        <translation>Le fichier n&apos;indique ni titulaire des droits d&apos;auteur ni ingénieurs.</translation>
    </message>
    <message>
        <source>Credit: %1 (as its Debian package states)</source>
        <translation>Crédit&#xa0;: %1 (comme l&apos;indique son paquet Debian)</translation>
    </message>
    <message>
        <source>Comment: %1</source>
        <translation>Commentaire&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 %2, licence %3</source>
        <translation>%1 %2, licence %3</translation>
    </message>
</context>
<context>
    <name>AnswerHistory</name>
    <message>
        <source>A row just written cannot be read back.</source>
        <translation>Une ligne qui vient d’être écrite ne peut pas être relue.</translation>
    </message>
    <message>
        <source>The journal cannot be kept beside the database.</source>
        <translation>Le journal ne peut pas être tenu à côté de la base de données.</translation>
    </message>
    <message>
        <source>It was written by a newer version of Triadix (its version %1, this one reads up to %2) and is left as it is.</source>
        <translation>Il a été écrit par une version plus récente de Triadix (sa version %1, celle-ci lit jusqu’à la %2) et il est laissé tel quel.</translation>
    </message>
    <message>
        <source>It is damaged.</source>
        <translation>Il est endommagé.</translation>
    </message>
    <message>
        <source>%1 (the folder cannot be written)</source>
        <translation>%1 (le dossier n’est pas accessible en écriture)</translation>
    </message>
    <message>
        <source>It is damaged and could not be set aside as &quot;%1&quot;.</source>
        <translation>Il est endommagé et n’a pas pu être mis de côté sous le nom «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>The answer history &quot;%1&quot; is damaged. It has been set aside as &quot;%2&quot;, and a new history begins.</source>
        <translation>L’historique des réponses «&#xa0;%1&#xa0;» est endommagé. Il a été mis de côté sous le nom «&#xa0;%2&#xa0;», et un nouvel historique commence.</translation>
    </message>
    <message>
        <source>Triadix Answer History</source>
        <translation>Historique des réponses de Triadix</translation>
    </message>
    <message>
        <source>The answers cannot be kept in the answer history &quot;%1&quot;:

%2

The drill goes on; its answers are not kept.</source>
        <translation>Les réponses ne peuvent pas être conservées dans l’historique des réponses «&#xa0;%1&#xa0;»&#xa0;:

%2

L’exercice continue&#xa0;; ses réponses ne sont pas conservées.</translation>
    </message>
</context>
<context>
    <name>AppRoot</name>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>Voulez-vous vraiment quitter&#xa0;?</translation>
    </message>
    <message>
        <source>Exit Triadix</source>
        <translation>Quitter Triadix</translation>
    </message>
</context>
<context>
    <name>BrowseForm</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Progress Report Location</source>
        <translation>Emplacement des rapports de progression</translation>
    </message>
    <message>
        <source>Custom Exercise Location</source>
        <translation>Emplacement des exercices personnalisés</translation>
    </message>
</context>
<context>
    <name>CCustomFile</name>
    <message>
        <source>Custom Exercise: Untitled</source>
        <translation>Exercice personnalisé&#xa0;: Sans titre</translation>
    </message>
    <message>
        <source>CustomExercise: %1</source>
        <translation>Exercice personnalisé&#xa0;: %1</translation>
    </message>
    <message>
        <source>Custom Exercises (*.tdc)|*.tdc</source>
        <translation>Exercices personnalisés (*.tdc)|*.tdc</translation>
    </message>
    <message>
        <source>Record %1 of &quot;%2&quot; is one chord more than the %3 a custom exercise holds.</source>
        <translation>L&apos;enregistrement %1 de «&#xa0;%2&#xa0;» est un accord de trop&#xa0;: un exercice personnalisé contient au plus %3 accords.</translation>
    </message>
    <message>
        <source>Record %1 of &quot;%2&quot; is not a chord of a custom exercise.</source>
        <translation>L&apos;enregistrement %1 de «&#xa0;%2&#xa0;» n&apos;est pas un accord d&apos;exercice personnalisé.</translation>
    </message>
    <message>
        <source>Invalid Custom Exercise</source>
        <translation>Exercice personnalisé non valide</translation>
    </message>
    <message>
        <source>Save the current custom exercise?</source>
        <translation>Enregistrer l&apos;exercice personnalisé en cours&#xa0;?</translation>
    </message>
    <message>
        <source>Save Custom Exercise</source>
        <translation>Enregistrer l&apos;exercice personnalisé</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sans titre</translation>
    </message>
</context>
<context>
    <name>CExercise</name>
    <message>
        <source>You haven&apos;t identified the current chord yet!</source>
        <translation>Vous n&apos;avez pas encore identifié l&apos;accord en cours&#xa0;!</translation>
    </message>
    <message>
        <source>Sorry! There has been an error in
 creating a new chord.</source>
        <translation>Désolé&#xa0;! Une erreur s&apos;est produite lors de
 la création d&apos;un nouvel accord.</translation>
    </message>
    <message>
        <source>There was a minor error in creating some of the sample chords for this exercise. It will probably have no impact upon the exercise.</source>
        <translation>Une erreur mineure s&apos;est produite lors de la création de certains accords types de cet exercice. Elle n&apos;aura probablement aucune incidence sur l&apos;exercice.</translation>
    </message>
    <message>
        <source>Triadix Error</source>
        <translation>Erreur de Triadix</translation>
    </message>
    <message>
        <source>Triadix Help</source>
        <translation>Aide de Triadix</translation>
    </message>
    <message>
        <source>Error Notice</source>
        <translation>Avis d&apos;erreur</translation>
    </message>
</context>
<context>
    <name>CPlayer</name>
    <message>
        <source>I was unable to set up MIDI output.</source>
        <translation>Je n&apos;ai pas pu configurer la sortie MIDI.</translation>
    </message>
    <message>
        <source>I was unable to set up MIDI output.
%1</source>
        <translation>Je n&apos;ai pas pu configurer la sortie MIDI.
%1</translation>
    </message>
    <message>
        <source>MIDI Configuration Failure</source>
        <translation>Échec de la configuration MIDI</translation>
    </message>
</context>
<context>
    <name>CProgressReport</name>
    <message>
        <source>Do you wish to record your current score?</source>
        <translation>Voulez-vous enregistrer votre score actuel&#xa0;?</translation>
    </message>
    <message>
        <source>Save Scores</source>
        <translation>Enregistrer les scores</translation>
    </message>
    <message>
        <source>This will delete all your current information. Continue?</source>
        <translation>Toutes vos informations actuelles seront supprimées. Continuer&#xa0;?</translation>
    </message>
    <message>
        <source>Progress Report Warning</source>
        <translation>Avertissement sur le rapport de progression</translation>
    </message>
    <message>
        <source> Part %1 %2    </source>
        <extracomment>A score line&apos;s part and mode: &quot; Part 2 Minor &quot;</extracomment>
        <translation> Partie %1 %2    </translation>
    </message>
    <message>
        <source> chords %1%</source>
        <extracomment>What follows a score line&apos;s number of chords: &quot; chords 80%&quot;</extracomment>
        <translation> accords %1&#xa0;%</translation>
    </message>
    <message>
        <source>Progress Reports (*.tdp)</source>
        <translation>Rapports de progression (*.tdp)</translation>
    </message>
    <message>
        <source>Shall I save your Progress Report before exiting?</source>
        <translation>Dois-je enregistrer votre rapport de progression avant de quitter&#xa0;?</translation>
    </message>
    <message>
        <source>Triadix Exit</source>
        <translation>Quitter Triadix</translation>
    </message>
    <message>
        <source>There is no disk in the drive: 

%1

which is the designated default drive for progress reports.
If you wish to open a progress report after the program has started, 
please use the Open command on the File Menu.</source>
        <translation>Il n&apos;y a pas de disque dans le lecteur&#xa0;: 

%1

qui est le lecteur désigné par défaut pour les rapports de progression.
Si vous souhaitez ouvrir un rapport de progression une fois le programme démarré, 
veuillez utiliser la commande Ouvrir du menu Fichier.</translation>
    </message>
    <message>
        <source>Triadix Startup Message</source>
        <translation>Message de démarrage de Triadix</translation>
    </message>
    <message>
        <source>Shall I open your current progress report, %1?</source>
        <translation>Dois-je ouvrir votre rapport de progression actuel, %1&#xa0;?</translation>
    </message>
    <message>
        <source>Triadix Startup</source>
        <translation>Démarrage de Triadix</translation>
    </message>
    <message>
        <source>Welcome to Triadix!
Enter your name to start a new progress report:</source>
        <translation>Bienvenue dans Triadix&#xa0;!
Entrez votre nom pour commencer un nouveau rapport de progression&#xa0;:</translation>
    </message>
    <message>
        <source>Welcome to Triadix</source>
        <translation>Bienvenue dans Triadix</translation>
    </message>
</context>
<context>
    <name>ChooseExForm</name>
    <message>
        <source>Click on an exercise, then click OK:</source>
        <translation>Cliquez sur un exercice, puis sur OK&#xa0;:</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>&amp;Major</source>
        <translation>&amp;Majeur</translation>
    </message>
    <message>
        <source>Mi&amp;nor</source>
        <translation>Mi&amp;neur</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Chapter %1</source>
        <translation>Chapitre %1</translation>
    </message>
</context>
<context>
    <name>ChordView</name>
    <message>
        <source>You: %1 — Played: %2</source>
        <translation>Vous&#xa0;: %1 — Joué&#xa0;: %2</translation>
    </message>
    <message>
        <source>B</source>
        <comment>the bass voice</comment>
        <translation>B</translation>
    </message>
    <message>
        <source>T</source>
        <comment>the tenor voice</comment>
        <translation>T</translation>
    </message>
    <message>
        <source>A</source>
        <comment>the alto voice</comment>
        <translation>A</translation>
    </message>
    <message>
        <source>S</source>
        <comment>the soprano voice</comment>
        <translation>S</translation>
    </message>
    <message>
        <source>C%1</source>
        <comment>the note C of octave %1</comment>
        <translation>Do%1</translation>
    </message>
    <message>
        <source>The chord is shown after your answer.</source>
        <translation>L&apos;accord s&apos;affiche après votre réponse.</translation>
    </message>
    <message>
        <source>Chord View</source>
        <translation>Vue de l&apos;accord</translation>
    </message>
    <message>
        <source>Play as arpeggio</source>
        <translation>Jouer en arpège</translation>
    </message>
    <message>
        <source>Play bass</source>
        <translation>Jouer la basse</translation>
    </message>
    <message>
        <source>Play soprano</source>
        <translation>Jouer le soprano</translation>
    </message>
    <message>
        <source>C</source>
        <comment>the note C, spoken</comment>
        <translation>do</translation>
    </message>
    <message>
        <source>D</source>
        <comment>the note D, spoken</comment>
        <translation>ré</translation>
    </message>
    <message>
        <source>E</source>
        <comment>the note E, spoken</comment>
        <translation>mi</translation>
    </message>
    <message>
        <source>F</source>
        <comment>the note F, spoken</comment>
        <translation>fa</translation>
    </message>
    <message>
        <source>G</source>
        <comment>the note G, spoken</comment>
        <translation>sol</translation>
    </message>
    <message>
        <source>A</source>
        <comment>the note A, spoken</comment>
        <translation>la</translation>
    </message>
    <message>
        <source>B</source>
        <comment>the note B, spoken</comment>
        <translation>si</translation>
    </message>
    <message>
        <source>%1 double flat</source>
        <comment>the note %1 lowered two semitones, spoken</comment>
        <translation>%1 double bémol</translation>
    </message>
    <message>
        <source>%1 flat</source>
        <comment>the note %1 lowered a semitone, spoken</comment>
        <translation>%1 bémol</translation>
    </message>
    <message>
        <source>%1 sharp</source>
        <comment>the note %1 raised a semitone, spoken</comment>
        <translation>%1 dièse</translation>
    </message>
    <message>
        <source>%1 double sharp</source>
        <comment>the note %1 raised two semitones, spoken</comment>
        <translation>%1 double dièse</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a spoken note&apos;s name and its octave</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 major</source>
        <comment>a key, spoken</comment>
        <translation>%1 majeur</translation>
    </message>
    <message>
        <source>%1 minor</source>
        <comment>a key, spoken</comment>
        <translation>%1 mineur</translation>
    </message>
    <message>
        <source>Bass %1, tenor %2, alto %3, soprano %4; %5 in %6</source>
        <comment>the chord shown, spoken: its notes, its name and its key</comment>
        <translation>Basse %1, ténor %2, alto %3, soprano %4&#xa0;; %5 en %6</translation>
    </message>
    <message>
        <source>%1; you answered %2</source>
        <comment>the chord shown, spoken, then the wrong answer given to it</comment>
        <translation>%1&#xa0;; vous avez répondu %2</translation>
    </message>
    <message>
        <source>Shortcut: %1</source>
        <translation>Raccourci&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 plays it as an arpeggio, %2 the bass, %3 the soprano; %4 or Esc goes back to the main window</source>
        <translation>%1 joue l&apos;accord en arpège, %2 la basse, %3 le soprano&#xa0;; %4 ou Échap ramène à la fenêtre principale</translation>
    </message>
    <message>
        <source>About this chord</source>
        <translation>À propos de cet accord</translation>
    </message>
    <message>
        <source>Opens the manual at this chord&apos;s theory page</source>
        <translation>Ouvre le manuel à la page de théorie de cet accord</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Triadix trains the ear for four-part harmony.</source>
        <translation>Triadix exerce l&apos;oreille à l&apos;harmonie à quatre voix.</translation>
    </message>
    <message>
        <source>Print this help and exit.</source>
        <translation>Affiche cette aide et quitte.</translation>
    </message>
    <message>
        <source>Print the version and exit.</source>
        <translation>Affiche la version et quitte.</translation>
    </message>
    <message>
        <source>Play &lt;file&gt; (.sf2 or .sf3) instead of the system&apos;s SoundFont.</source>
        <translation>Joue &lt;file&gt; (.sf2 ou .sf3) au lieu de la SoundFont du système.</translation>
    </message>
    <message>
        <source>file</source>
        <translation>file</translation>
    </message>
    <message>
        <source>Print the SoundFonts found, one a line, the one played first, and exit.</source>
        <translation>Affiche les SoundFonts trouvées, une par ligne, en commençant par celle qui est jouée, et quitte.</translation>
    </message>
    <message>
        <source>A progress report (.tdp) to open instead of asking who the student is, or a custom exercise (.tdc) to open in the custom exercise editor.</source>
        <translation>Un rapport de progression (.tdp) à ouvrir au lieu de demander qui est l&apos;élève, ou un exercice personnalisé (.tdc) à ouvrir dans l&apos;éditeur d&apos;exercices personnalisés.</translation>
    </message>
    <message>
        <source>[file]</source>
        <translation>[file]</translation>
    </message>
    <message>
        <source>%1
Try --help for the options.</source>
        <translation>%1
Essayez --help pour voir les options.</translation>
    </message>
    <message>
        <source>Only one file can be opened at a time.</source>
        <translation>Un seul fichier peut être ouvert à la fois.</translation>
    </message>
    <message>
        <source>%1 is neither a progress report (.tdp) nor a custom exercise (.tdc).</source>
        <translation>%1 n&apos;est ni un rapport de progression (.tdp) ni un exercice personnalisé (.tdc).</translation>
    </message>
</context>
<context>
    <name>Curriculum</name>
    <message>
        <source>Ch%1: %2</source>
        <translation>Ch. %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Chapter %1: %2</source>
        <translation>Chapitre %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>One</source>
        <translation>un</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>deux</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>trois</translation>
    </message>
    <message>
        <source>Inversions of V7</source>
        <translation>Renversements de V7</translation>
    </message>
    <message>
        <source>Four</source>
        <translation>quatre</translation>
    </message>
    <message>
        <source>Five</source>
        <translation>cinq</translation>
    </message>
    <message>
        <source>Six</source>
        <translation>six</translation>
    </message>
    <message>
        <source>Seven</source>
        <translation>sept</translation>
    </message>
    <message>
        <source>Eight</source>
        <translation>huit</translation>
    </message>
    <message>
        <source>Nine</source>
        <translation>neuf</translation>
    </message>
    <message>
        <source>Ten</source>
        <translation>dix</translation>
    </message>
    <message>
        <source>Eleven</source>
        <translation>onze</translation>
    </message>
    <message>
        <source>Twelve</source>
        <translation>douze</translation>
    </message>
    <message>
        <source>Thirteen</source>
        <translation>treize</translation>
    </message>
    <message>
        <source>Fourteen</source>
        <translation>quatorze</translation>
    </message>
    <message>
        <source>Fifteen</source>
        <translation>quinze</translation>
    </message>
    <message>
        <source>Neapolitan</source>
        <translation>Accord napolitain</translation>
    </message>
    <message>
        <source>Neapolitan 5/3</source>
        <translation>Napolitain 5/3</translation>
    </message>
    <message>
        <source>Neapolitan Sixth</source>
        <translation>Sixte napolitaine</translation>
    </message>
    <message>
        <source>Sixteen</source>
        <translation>seize</translation>
    </message>
    <message>
        <source>Augmented Sixth</source>
        <translation>Sixte augmentée</translation>
    </message>
    <message>
        <source>Italian Augmented Sixth</source>
        <translation>Sixte augmentée italienne</translation>
    </message>
    <message>
        <source>German Augmented Sixth</source>
        <translation>Sixte augmentée allemande</translation>
    </message>
    <message>
        <source>French Augmented Sixth</source>
        <translation>Sixte augmentée française</translation>
    </message>
    <message>
        <source>Part %1: %2</source>
        <translation>Partie %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a Chapters menu item: the number, the chords</comment>
        <translation>%1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>CustomForm</name>
    <message>
        <source>&amp;Exercise</source>
        <translation>&amp;Exercice</translation>
    </message>
    <message>
        <source>&amp;New Custom Exercise</source>
        <translation>&amp;Nouvel exercice personnalisé</translation>
    </message>
    <message>
        <source>&amp;Open Custom Exercise...</source>
        <translation>&amp;Ouvrir un exercice personnalisé...</translation>
    </message>
    <message>
        <source>Save Custom Exercise &amp;As...</source>
        <translation>Enregistrer l&apos;exercice personnalisé &amp;sous...</translation>
    </message>
    <message>
        <source>&amp;Save Custom Exercise</source>
        <translation>&amp;Enregistrer l&apos;exercice personnalisé</translation>
    </message>
    <message>
        <source>&amp;Print Custom Exercise</source>
        <translation>&amp;Imprimer l&apos;exercice personnalisé</translation>
    </message>
    <message>
        <source>Major Key</source>
        <translation>Tonalité majeure</translation>
    </message>
    <message>
        <source>Minor Key</source>
        <translation>Tonalité mineure</translation>
    </message>
    <message>
        <source>Choose Chords</source>
        <translation>Choix des accords</translation>
    </message>
    <message>
        <source>Move &gt;&gt;</source>
        <translation>Ajouter &gt;&gt;</translation>
    </message>
    <message>
        <source>Clear Selection</source>
        <translation>Effacer la sélection</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Tout effacer</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>The maximum number of chords is %1.
Remove a chord if you want to add another.</source>
        <translation>Le nombre maximal d&apos;accords est de %1.
Retirez un accord si vous voulez en ajouter un autre.</translation>
    </message>
    <message>
        <source>Custom Exercise List Full</source>
        <translation>Liste de l&apos;exercice personnalisé pleine</translation>
    </message>
    <message>
        <source>Delete this item?</source>
        <translation>Supprimer cet élément&#xa0;?</translation>
    </message>
    <message numerus="yes">
        <source>Delete these %n items?</source>
        <translation>
            <numerusform>Supprimer %n élément&#xa0;?</numerusform>
            <numerusform>Supprimer ces %n éléments&#xa0;?</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete Item</source>
        <translation>Supprimer l&apos;élément</translation>
    </message>
    <message>
        <source>Clear all items?</source>
        <translation>Effacer tous les éléments&#xa0;?</translation>
    </message>
    <message>
        <source>Clear Custom Exercise</source>
        <translation>Effacer l&apos;exercice personnalisé</translation>
    </message>
    <message>
        <source>Triadix Custom Exercise</source>
        <translation>Exercice personnalisé Triadix</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>the date and time of printing</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Mode:  %1</source>
        <translation>Mode&#xa0;:  %1</translation>
    </message>
    <message>
        <source>Major</source>
        <translation>Majeur</translation>
    </message>
    <message>
        <source>Minor</source>
        <translation>Mineur</translation>
    </message>
    <message>
        <source>Chords in this exercise:</source>
        <translation>Accords de cet exercice&#xa0;:</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>The custom exercise was not printed.
%1</source>
        <translation>L&apos;exercice personnalisé n&apos;a pas été imprimé.
%1</translation>
    </message>
    <message>
        <source>Print Custom Exercise</source>
        <translation>Imprimer l&apos;exercice personnalisé</translation>
    </message>
</context>
<context>
    <name>ExerciseController</name>
    <message>
        <source>Make a choice from the Chapters Menu to begin.</source>
        <translation>Choisissez un exercice dans le menu Chapitres pour commencer.</translation>
    </message>
    <message>
        <source>Triadix Startup</source>
        <translation>Démarrage de Triadix</translation>
    </message>
</context>
<context>
    <name>FileErrors</name>
    <message>
        <source>File Not Found</source>
        <translation>Fichier introuvable</translation>
    </message>
    <message>
        <source>Bad File Mode</source>
        <translation>Mode de fichier incorrect</translation>
    </message>
    <message>
        <source>File Already Open</source>
        <translation>Fichier déjà ouvert</translation>
    </message>
    <message>
        <source>Device I/O Error</source>
        <translation>Erreur d&apos;entrée/sortie de périphérique</translation>
    </message>
    <message>
        <source>File Already Exists</source>
        <translation>Le fichier existe déjà</translation>
    </message>
    <message>
        <source>Disk Full</source>
        <translation>Disque plein</translation>
    </message>
    <message>
        <source>Too Many Files</source>
        <translation>Trop de fichiers</translation>
    </message>
    <message>
        <source>Device Unavailable</source>
        <translation>Périphérique non disponible</translation>
    </message>
    <message>
        <source>Permission Denied</source>
        <translation>Permission refusée</translation>
    </message>
    <message>
        <source>Device Not Ready</source>
        <translation>Périphérique non prêt</translation>
    </message>
    <message>
        <source>Path/File Error</source>
        <translation>Erreur d&apos;accès chemin/fichier</translation>
    </message>
    <message>
        <source>Path Not Found</source>
        <translation>Chemin introuvable</translation>
    </message>
    <message>
        <source>The file name is empty.</source>
        <translation>Le nom de fichier est vide.</translation>
    </message>
    <message>
        <source>The file name &quot;%1&quot; starts with a dot, which would hide the file.</source>
        <translation>Le nom de fichier «&#xa0;%1&#xa0;» commence par un point, ce qui masquerait le fichier.</translation>
    </message>
    <message>
        <source>The file name &quot;%1&quot; has nothing but spaces before its extension.</source>
        <translation>Le nom de fichier «&#xa0;%1&#xa0;» ne contient que des espaces avant son extension.</translation>
    </message>
    <message>
        <source>The file name &quot;%1&quot; is too long: it takes %2 bytes, and this system allows at most %3.</source>
        <translation>Le nom de fichier «&#xa0;%1&#xa0;» est trop long&#xa0;: il occupe %2 octets, et ce système en autorise au plus %3.</translation>
    </message>
    <message>
        <source>The file name &quot;%1&quot; contains a control character, such as a tab or a line break.</source>
        <translation>Le nom de fichier «&#xa0;%1&#xa0;» contient un caractère de contrôle, comme une tabulation ou un saut de ligne.</translation>
    </message>
    <message>
        <source>The file name &quot;%1&quot; contains &quot;%2&quot;. A file name may contain none of these characters: %3</source>
        <translation>Le nom de fichier «&#xa0;%1&#xa0;» contient «&#xa0;%2&#xa0;». Un nom de fichier ne peut contenir aucun de ces caractères&#xa0;: %3</translation>
    </message>
    <message>
        <source>The file name &quot;%1&quot; cannot name a file.</source>
        <translation>«&#xa0;%1&#xa0;» ne peut pas servir de nom de fichier.</translation>
    </message>
    <message>
        <source>Invalid File Name</source>
        <translation>Nom de fichier non valide</translation>
    </message>
    <message>
        <source>Error %1
%2</source>
        <translation>Erreur %1
%2</translation>
    </message>
</context>
<context>
    <name>FluidSynthMidiOut</name>
    <message>
        <source>No SoundFont was found: looked for %1 and %2, then any %3 file, in %4.</source>
        <translation>Aucune SoundFont n&apos;a été trouvée&#xa0;: %1 et %2, puis tout fichier %3, ont été cherchés dans %4.</translation>
    </message>
    <message>
        <source> or </source>
        <translation> ou </translation>
    </message>
    <message>
        <source>The SoundFont %1 could not be loaded.</source>
        <translation>La SoundFont %1 n&apos;a pas pu être chargée.</translation>
    </message>
    <message>
        <source>The SoundFont %1 was not loaded: it is not a regular file.</source>
        <translation>La SoundFont %1 n&apos;a pas été chargée&#xa0;: ce n&apos;est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>No audio output could be opened: tried the %1 driver.</source>
        <translation>Aucune sortie audio n&apos;a pu être ouverte&#xa0;: le pilote %1 a été essayé.</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>No audio output could be opened: tried the %1 and %2 drivers.</source>
        <translation>Aucune sortie audio n&apos;a pu être ouverte&#xa0;: les pilotes %1 et %2 ont été essayés.</translation>
    </message>
    <message>
        <source>PulseAudio client library</source>
        <translation>Bibliothèque cliente PulseAudio</translation>
    </message>
</context>
<context>
    <name>GetUserForm</name>
    <message>
        <source>Triadix Progress Reports</source>
        <translation>Rapports de progression Triadix</translation>
    </message>
    <message>
        <source>The following progress reports have been found on this disk. Please choose one to open:</source>
        <translation>Les rapports de progression suivants ont été trouvés sur ce disque. Veuillez en choisir un à ouvrir&#xa0;:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
</context>
<context>
    <name>GuardedApplication</name>
    <message>
        <source>An internal error stopped the last action:
%1</source>
        <translation>Une erreur interne a interrompu la dernière action&#xa0;:
%1</translation>
    </message>
    <message>
        <source>an exception of unknown type</source>
        <translation>une exception de type inconnu</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Triadix Help</source>
        <translation>Aide de Triadix</translation>
    </message>
    <message>
        <source>Contents, index and search</source>
        <translation>Sommaire, index et recherche</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Sommaire</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommaire</translation>
    </message>
    <message>
        <source>Look for</source>
        <translation>Chercher</translation>
    </message>
    <message>
        <source>Type a word of the index</source>
        <translation>Saisissez un mot de l&apos;index</translation>
    </message>
    <message>
        <source>&amp;Look for:</source>
        <translation>&amp;Chercher&#xa0;:</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>&amp;Index</translation>
    </message>
    <message>
        <source>Search for</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Pages found</source>
        <translation>Pages trouvées</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Recherche</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>The page shown before (Alt+Left)</source>
        <translation>La page affichée précédemment (Alt+Gauche)</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>The next page again (Alt+Right)</source>
        <translation>De nouveau la page suivante (Alt+Droite)</translation>
    </message>
    <message>
        <source>Start Page</source>
        <translation>Page d&apos;accueil</translation>
    </message>
    <message>
        <source>The manual&apos;s first page</source>
        <translation>La première page du manuel</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Page d&apos;aide</translation>
    </message>
</context>
<context>
    <name>KeyNames</name>
    <message>
        <source>C Major</source>
        <translation>Do majeur</translation>
    </message>
    <message>
        <source>C Minor</source>
        <translation>Do mineur</translation>
    </message>
    <message>
        <source>C#/Db Major</source>
        <translation>Do♯/Ré♭ majeur</translation>
    </message>
    <message>
        <source>C# Minor</source>
        <translation>Do♯ mineur</translation>
    </message>
    <message>
        <source>D Major</source>
        <translation>Ré majeur</translation>
    </message>
    <message>
        <source>D Minor</source>
        <translation>Ré mineur</translation>
    </message>
    <message>
        <source>Eb Major</source>
        <translation>Mi♭ majeur</translation>
    </message>
    <message>
        <source>Eb/D# Minor</source>
        <translation>Mi♭/Ré♯ mineur</translation>
    </message>
    <message>
        <source>E Major</source>
        <translation>Mi majeur</translation>
    </message>
    <message>
        <source>E Minor</source>
        <translation>Mi mineur</translation>
    </message>
    <message>
        <source>F Major</source>
        <translation>Fa majeur</translation>
    </message>
    <message>
        <source>F Minor</source>
        <translation>Fa mineur</translation>
    </message>
    <message>
        <source>F#/Gb Major</source>
        <translation>Fa♯/Sol♭ majeur</translation>
    </message>
    <message>
        <source>F# Minor</source>
        <translation>Fa♯ mineur</translation>
    </message>
    <message>
        <source>G Major</source>
        <translation>Sol majeur</translation>
    </message>
    <message>
        <source>G Minor</source>
        <translation>Sol mineur</translation>
    </message>
    <message>
        <source>Ab Major</source>
        <translation>La♭ majeur</translation>
    </message>
    <message>
        <source>Ab/G# Minor</source>
        <translation>La♭/Sol♯ mineur</translation>
    </message>
    <message>
        <source>A Major</source>
        <translation>La majeur</translation>
    </message>
    <message>
        <source>A Minor</source>
        <translation>La mineur</translation>
    </message>
    <message>
        <source>Bb Major</source>
        <translation>Si♭ majeur</translation>
    </message>
    <message>
        <source>Bb/A# Minor</source>
        <translation>Si♭/La♯ mineur</translation>
    </message>
    <message>
        <source>B/Cb Major</source>
        <translation>Si/Do♭ majeur</translation>
    </message>
    <message>
        <source>B Minor</source>
        <translation>Si mineur</translation>
    </message>
    <message>
        <source>Major</source>
        <translation>Majeur</translation>
    </message>
    <message>
        <source>Minor</source>
        <translation>Mineur</translation>
    </message>
</context>
<context>
    <name>LabelTexts</name>
    <message>
        <source>Chapter %1 Part %2</source>
        <translation>Chapitre %1, partie %2</translation>
    </message>
    <message>
        <source>Major Mode</source>
        <translation>Mode majeur</translation>
    </message>
    <message>
        <source>Minor Mode</source>
        <translation>Mode mineur</translation>
    </message>
    <message>
        <source>Key Of %1</source>
        <translation>Tonalité de %1</translation>
    </message>
    <message>
        <source>Chord #%1</source>
        <translation>Accord n°&#xa0;%1</translation>
    </message>
    <message>
        <source>Score:  %1%</source>
        <translation>Score&#xa0;:  %1&#xa0;%</translation>
    </message>
    <message>
        <source>Your Answer:  %1</source>
        <translation>Votre réponse&#xa0;:  %1</translation>
    </message>
    <message>
        <source>Correct Answer:  %1</source>
        <translation>Bonne réponse&#xa0;:  %1</translation>
    </message>
    <message>
        <source>Right!</source>
        <translation>Juste&#xa0;!</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Faux</translation>
    </message>
</context>
<context>
    <name>MainForm</name>
    <message>
        <source>Triadix</source>
        <translation>Triadix</translation>
    </message>
    <message>
        <source>Play New Chord</source>
        <translation>Nouvel accord</translation>
    </message>
    <message>
        <source>Answer Buttons</source>
        <translation>Boutons de réponse</translation>
    </message>
    <message>
        <source>Control Buttons</source>
        <translation>Boutons de commande</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Play Tonic</source>
        <translation>Jouer la tonique</translation>
    </message>
    <message>
        <source>Repeat Chord</source>
        <translation>Répéter l&apos;accord</translation>
    </message>
    <message>
        <source>Play My Answer</source>
        <translation>Jouer ma réponse</translation>
    </message>
    <message>
        <source>Key of C Major</source>
        <translation>Tonalité de Do majeur</translation>
    </message>
    <message>
        <source>Chord #</source>
        <translation>Accord n°</translation>
    </message>
    <message>
        <source>Score: 0</source>
        <translation>Score&#xa0;: 0</translation>
    </message>
    <message>
        <source>Your Answer: </source>
        <translation>Votre réponse&#xa0;: </translation>
    </message>
    <message>
        <source>Correct Answer:</source>
        <translation>Bonne réponse&#xa0;:</translation>
    </message>
    <message>
        <source>Right!</source>
        <translation>Juste&#xa0;!</translation>
    </message>
    <message>
        <source>Chap. 1 Part 1</source>
        <translation>Chap. 1, partie 1</translation>
    </message>
    <message>
        <source>Major Mode</source>
        <translation>Mode majeur</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>Show Progress &amp;Report...</source>
        <translation>&amp;Afficher le rapport de progression...</translation>
    </message>
    <message>
        <source>&amp;New Progress Report</source>
        <translation>&amp;Nouveau rapport de progression</translation>
    </message>
    <message>
        <source>&amp;Open Progress Report...</source>
        <translation>&amp;Ouvrir un rapport de progression...</translation>
    </message>
    <message>
        <source>&amp;Save Progress Report</source>
        <translation>&amp;Enregistrer le rapport de progression</translation>
    </message>
    <message>
        <source>Save Progress Report &amp;As...</source>
        <translation>Enregistrer le rapport de progression &amp;sous...</translation>
    </message>
    <message>
        <source>&amp;Print Progress Report...</source>
        <translation>&amp;Imprimer le rapport de progression...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>&amp;Playback Settings...</source>
        <translation>Paramètres de &amp;lecture...</translation>
    </message>
    <message>
        <source>&amp;Custom Exercises...</source>
        <translation>Exercices &amp;personnalisés...</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Options...</translation>
    </message>
    <message>
        <source>Chord &amp;View</source>
        <translation>&amp;Vue de l&apos;accord</translation>
    </message>
    <message>
        <source>&amp;Chapters</source>
        <translation>&amp;Chapitres</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Contents...</source>
        <translation>&amp;Sommaire...</translation>
    </message>
    <message>
        <source>&amp;Search For Help On...</source>
        <translation>&amp;Rechercher de l&apos;aide sur...</translation>
    </message>
    <message>
        <source>&amp;Index...</source>
        <translation>&amp;Index...</translation>
    </message>
    <message>
        <source>&amp;About Triadix...</source>
        <translation>À &amp;propos de Triadix...</translation>
    </message>
    <message>
        <source>&amp;Button</source>
        <translation>&amp;Bouton</translation>
    </message>
    <message>
        <source>Play Chord</source>
        <translation>Jouer l&apos;accord</translation>
    </message>
    <message>
        <source>About Chord</source>
        <translation>À propos de l&apos;accord</translation>
    </message>
    <message>
        <source>Play a %1 Chord</source>
        <translation>Jouer un accord %1</translation>
    </message>
    <message>
        <source>About the %1 Chord</source>
        <translation>À propos de l&apos;accord %1</translation>
    </message>
    <message>
        <source>Enter plays a new chord</source>
        <translation>Entrée joue un nouvel accord</translation>
    </message>
    <message>
        <source>Choose a chapter from the Chapters menu, then press Start.</source>
        <translation>Choisissez un chapitre dans le menu Chapitres, puis appuyez sur Démarrer.</translation>
    </message>
    <message>
        <source>F%1 answers with this chord; a right-click or the Menu key plays it</source>
        <translation>F%1 répond avec cet accord&#xa0;; un clic droit ou la touche Menu le joue</translation>
    </message>
    <message>
        <source>Enter starts the exercise; a right-click opens the Chapters menu</source>
        <translation>Entrée démarre l’exercice&#xa0;; un clic droit ouvre le menu Chapitres</translation>
    </message>
    <message>
        <source>Esc stops the exercise</source>
        <translation>Échap arrête l’exercice</translation>
    </message>
</context>
<context>
    <name>ManualHelp</name>
    <message>
        <source>The manual (%1) is not installed.</source>
        <translation>Le manuel (%1) n&apos;est pas installé.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>Le dossier %1 ne peut pas être créé.</translation>
    </message>
    <message>
        <source>Another copy of Triadix is still setting up the manual.</source>
        <translation>Une autre instance de Triadix est encore en train de préparer le manuel.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be written.</source>
        <translation>Le dossier %1 n&apos;est pas accessible en écriture.</translation>
    </message>
    <message>
        <source>%1 is not a compiled manual.</source>
        <translation>%1 n&apos;est pas un manuel compilé.</translation>
    </message>
    <message>
        <source>Triadix cannot open its manual.

%1</source>
        <translation>Triadix ne peut pas ouvrir son manuel.

%1</translation>
    </message>
    <message>
        <source>Triadix Help</source>
        <translation>Aide de Triadix</translation>
    </message>
</context>
<context>
    <name>OptionsForm</name>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>File Locations</source>
        <translation>Emplacement des fichiers</translation>
    </message>
    <message>
        <source>Progress Reports:</source>
        <translation>Rapports de progression&#xa0;:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Parcourir...</translation>
    </message>
    <message>
        <source>Custom Exercises:</source>
        <translation>Exercices personnalisés&#xa0;:</translation>
    </message>
    <message>
        <source>Browse..</source>
        <translation>Parcourir...</translation>
    </message>
    <message>
        <source>Screen Colors</source>
        <translation>Couleurs de l&apos;écran</translation>
    </message>
    <message>
        <source>Text...</source>
        <translation>Texte...</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Background...</source>
        <translation>Fond...</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Default Text Color</source>
        <translation>Couleur du texte par défaut</translation>
    </message>
    <message>
        <source>Default Background Color</source>
        <translation>Couleur de fond par défaut</translation>
    </message>
    <message>
        <source>High contrast</source>
        <translation>Contraste élevé</translation>
    </message>
</context>
<context>
    <name>PlaybackForm</name>
    <message>
        <source>Acoustic Grand Piano</source>
        <translation>Piano acoustique à queue</translation>
    </message>
    <message>
        <source>Bright Acoustic Piano</source>
        <translation>Piano brillant</translation>
    </message>
    <message>
        <source>Electric Grand Piano</source>
        <translation>Piano électrique à queue</translation>
    </message>
    <message>
        <source>Honky-tonk Piano</source>
        <translation>Piano bastringue</translation>
    </message>
    <message>
        <source>Electric Piano 1</source>
        <translation>Piano électrique 1</translation>
    </message>
    <message>
        <source>Electric Piano 2</source>
        <translation>Piano électrique 2</translation>
    </message>
    <message>
        <source>Harpsichord</source>
        <translation>Clavecin</translation>
    </message>
    <message>
        <source>Clavi</source>
        <translation>Clavinet</translation>
    </message>
    <message>
        <source>Celesta</source>
        <translation>Célesta</translation>
    </message>
    <message>
        <source>Glockenspiel</source>
        <translation>Glockenspiel</translation>
    </message>
    <message>
        <source>Music Box</source>
        <translation>Boîte à musique</translation>
    </message>
    <message>
        <source>Vibraphone</source>
        <translation>Vibraphone</translation>
    </message>
    <message>
        <source>Marimba</source>
        <translation>Marimba</translation>
    </message>
    <message>
        <source>Xylophone</source>
        <translation>Xylophone</translation>
    </message>
    <message>
        <source>Tubular Bells</source>
        <translation>Cloches tubulaires</translation>
    </message>
    <message>
        <source>Dulcimer</source>
        <translation>Tympanon</translation>
    </message>
    <message>
        <source>Drawbar Organ</source>
        <translation>Orgue à tirettes</translation>
    </message>
    <message>
        <source>Percussive Organ</source>
        <translation>Orgue percussif</translation>
    </message>
    <message>
        <source>Rock Organ</source>
        <translation>Orgue rock</translation>
    </message>
    <message>
        <source>Church Organ</source>
        <translation>Orgue d&apos;église</translation>
    </message>
    <message>
        <source>Reed Organ</source>
        <translation>Harmonium</translation>
    </message>
    <message>
        <source>Accordion</source>
        <translation>Accordéon</translation>
    </message>
    <message>
        <source>Harmonica</source>
        <translation>Harmonica</translation>
    </message>
    <message>
        <source>Tango Accordion</source>
        <translation>Bandonéon</translation>
    </message>
    <message>
        <source>Acoustic Guitar (nylon)</source>
        <translation>Guitare classique (nylon)</translation>
    </message>
    <message>
        <source>Acoustic Guitar (steel)</source>
        <translation>Guitare folk (acier)</translation>
    </message>
    <message>
        <source>Electric Guitar (jazz)</source>
        <translation>Guitare électrique (jazz)</translation>
    </message>
    <message>
        <source>Electric Guitar (clean)</source>
        <translation>Guitare électrique (son clair)</translation>
    </message>
    <message>
        <source>Electric Guitar (muted)</source>
        <translation>Guitare électrique (étouffée)</translation>
    </message>
    <message>
        <source>Overdriven Guitar</source>
        <translation>Guitare saturée</translation>
    </message>
    <message>
        <source>Distortion Guitar</source>
        <translation>Guitare distorsion</translation>
    </message>
    <message>
        <source>Guitar Harmonics</source>
        <translation>Harmoniques de guitare</translation>
    </message>
    <message>
        <source>Acoustic Bass</source>
        <translation>Basse acoustique</translation>
    </message>
    <message>
        <source>Electric Bass (finger)</source>
        <translation>Basse électrique (doigts)</translation>
    </message>
    <message>
        <source>Electric Bass (pick)</source>
        <translation>Basse électrique (médiator)</translation>
    </message>
    <message>
        <source>Fretless Bass</source>
        <translation>Basse fretless</translation>
    </message>
    <message>
        <source>Slap Bass 1</source>
        <translation>Basse slap 1</translation>
    </message>
    <message>
        <source>Slap Bass 2</source>
        <translation>Basse slap 2</translation>
    </message>
    <message>
        <source>Synth Bass 1</source>
        <translation>Basse synthé 1</translation>
    </message>
    <message>
        <source>Synth Bass 2</source>
        <translation>Basse synthé 2</translation>
    </message>
    <message>
        <source>Violin</source>
        <translation>Violon</translation>
    </message>
    <message>
        <source>Viola</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Cello</source>
        <translation>Violoncelle</translation>
    </message>
    <message>
        <source>Contrabass</source>
        <translation>Contrebasse</translation>
    </message>
    <message>
        <source>Tremolo Strings</source>
        <translation>Cordes en trémolo</translation>
    </message>
    <message>
        <source>Pizzicato Strings</source>
        <translation>Cordes en pizzicato</translation>
    </message>
    <message>
        <source>Orchestral Harp</source>
        <translation>Harpe</translation>
    </message>
    <message>
        <source>Timpani</source>
        <translation>Timbales</translation>
    </message>
    <message>
        <source>String Ensemble 1</source>
        <translation>Ensemble de cordes 1</translation>
    </message>
    <message>
        <source>String Ensemble 2</source>
        <translation>Ensemble de cordes 2</translation>
    </message>
    <message>
        <source>Synth Strings 1</source>
        <translation>Cordes synthé 1</translation>
    </message>
    <message>
        <source>Synth Strings 2</source>
        <translation>Cordes synthé 2</translation>
    </message>
    <message>
        <source>Choir Aahs</source>
        <translation>Chœur «&#xa0;Aah&#xa0;»</translation>
    </message>
    <message>
        <source>Voice Oohs</source>
        <translation>Voix «&#xa0;Ooh&#xa0;»</translation>
    </message>
    <message>
        <source>Synth Voice</source>
        <translation>Voix synthé</translation>
    </message>
    <message>
        <source>Orchestra Hit</source>
        <translation>Coup d&apos;orchestre</translation>
    </message>
    <message>
        <source>Trumpet</source>
        <translation>Trompette</translation>
    </message>
    <message>
        <source>Trombone</source>
        <translation>Trombone</translation>
    </message>
    <message>
        <source>Tuba</source>
        <translation>Tuba</translation>
    </message>
    <message>
        <source>Muted Trumpet</source>
        <translation>Trompette avec sourdine</translation>
    </message>
    <message>
        <source>French Horn</source>
        <translation>Cor d&apos;harmonie</translation>
    </message>
    <message>
        <source>Brass Section</source>
        <translation>Section de cuivres</translation>
    </message>
    <message>
        <source>Synth Brass 1</source>
        <translation>Cuivres synthé 1</translation>
    </message>
    <message>
        <source>Synth Brass 2</source>
        <translation>Cuivres synthé 2</translation>
    </message>
    <message>
        <source>Soprano Sax</source>
        <translation>Saxophone soprano</translation>
    </message>
    <message>
        <source>Alto Sax</source>
        <translation>Saxophone alto</translation>
    </message>
    <message>
        <source>Tenor Sax</source>
        <translation>Saxophone ténor</translation>
    </message>
    <message>
        <source>Baritone Sax</source>
        <translation>Saxophone baryton</translation>
    </message>
    <message>
        <source>Oboe</source>
        <translation>Hautbois</translation>
    </message>
    <message>
        <source>English Horn</source>
        <translation>Cor anglais</translation>
    </message>
    <message>
        <source>Bassoon</source>
        <translation>Basson</translation>
    </message>
    <message>
        <source>Clarinet</source>
        <translation>Clarinette</translation>
    </message>
    <message>
        <source>Piccolo</source>
        <translation>Piccolo</translation>
    </message>
    <message>
        <source>Flute</source>
        <translation>Flûte</translation>
    </message>
    <message>
        <source>Recorder</source>
        <translation>Flûte à bec</translation>
    </message>
    <message>
        <source>Pan Flute</source>
        <translation>Flûte de Pan</translation>
    </message>
    <message>
        <source>Blown Bottle</source>
        <translation>Bouteille soufflée</translation>
    </message>
    <message>
        <source>Shakuhachi</source>
        <translation>Shakuhachi</translation>
    </message>
    <message>
        <source>Whistle</source>
        <translation>Sifflet</translation>
    </message>
    <message>
        <source>Ocarina</source>
        <translation>Ocarina</translation>
    </message>
    <message>
        <source>Lead 1 (square)</source>
        <translation>Lead 1 (carré)</translation>
    </message>
    <message>
        <source>Lead 2 (sawtooth)</source>
        <translation>Lead 2 (dent de scie)</translation>
    </message>
    <message>
        <source>Lead 3 (calliope)</source>
        <translation>Lead 3 (orgue à vapeur)</translation>
    </message>
    <message>
        <source>Lead 4 (chiff)</source>
        <translation>Lead 4 (chiff)</translation>
    </message>
    <message>
        <source>Lead 5 (charang)</source>
        <translation>Lead 5 (charang)</translation>
    </message>
    <message>
        <source>Lead 6 (voice)</source>
        <translation>Lead 6 (voix)</translation>
    </message>
    <message>
        <source>Lead 7 (fifths)</source>
        <translation>Lead 7 (quintes)</translation>
    </message>
    <message>
        <source>Lead 8 (bass + lead)</source>
        <translation>Lead 8 (basse + lead)</translation>
    </message>
    <message>
        <source>Pad 1 (new age)</source>
        <translation>Pad 1 (new age)</translation>
    </message>
    <message>
        <source>Pad 2 (warm)</source>
        <translation>Pad 2 (chaud)</translation>
    </message>
    <message>
        <source>Pad 3 (polysynth)</source>
        <translation>Pad 3 (polysynth)</translation>
    </message>
    <message>
        <source>Pad 4 (choir)</source>
        <translation>Pad 4 (chœur)</translation>
    </message>
    <message>
        <source>Pad 5 (bowed)</source>
        <translation>Pad 5 (archet)</translation>
    </message>
    <message>
        <source>Pad 6 (metallic)</source>
        <translation>Pad 6 (métallique)</translation>
    </message>
    <message>
        <source>Pad 7 (halo)</source>
        <translation>Pad 7 (halo)</translation>
    </message>
    <message>
        <source>Pad 8 (sweep)</source>
        <translation>Pad 8 (balayage)</translation>
    </message>
    <message>
        <source>FX 1 (rain)</source>
        <translation>FX 1 (pluie)</translation>
    </message>
    <message>
        <source>FX 2 (soundtrack)</source>
        <translation>FX 2 (bande originale)</translation>
    </message>
    <message>
        <source>FX 3 (crystal)</source>
        <translation>FX 3 (cristal)</translation>
    </message>
    <message>
        <source>FX 4 (atmosphere)</source>
        <translation>FX 4 (atmosphère)</translation>
    </message>
    <message>
        <source>FX 5 (brightness)</source>
        <translation>FX 5 (brillance)</translation>
    </message>
    <message>
        <source>FX 6 (goblins)</source>
        <translation>FX 6 (gobelins)</translation>
    </message>
    <message>
        <source>FX 7 (echoes)</source>
        <translation>FX 7 (échos)</translation>
    </message>
    <message>
        <source>FX 8 (sci-fi)</source>
        <translation>FX 8 (science-fiction)</translation>
    </message>
    <message>
        <source>Sitar</source>
        <translation>Sitar</translation>
    </message>
    <message>
        <source>Banjo</source>
        <translation>Banjo</translation>
    </message>
    <message>
        <source>Shamisen</source>
        <translation>Shamisen</translation>
    </message>
    <message>
        <source>Koto</source>
        <translation>Koto</translation>
    </message>
    <message>
        <source>Kalimba</source>
        <translation>Kalimba</translation>
    </message>
    <message>
        <source>Bagpipe</source>
        <translation>Cornemuse</translation>
    </message>
    <message>
        <source>Fiddle</source>
        <translation>Violon folk</translation>
    </message>
    <message>
        <source>Shanai</source>
        <translation>Shehnai</translation>
    </message>
    <message>
        <source>Tinkle Bell</source>
        <translation>Clochettes</translation>
    </message>
    <message>
        <source>Agogo</source>
        <translation>Agogo</translation>
    </message>
    <message>
        <source>Steel Drums</source>
        <translation>Steel-drums</translation>
    </message>
    <message>
        <source>Woodblock</source>
        <translation>Wood-block</translation>
    </message>
    <message>
        <source>Taiko Drum</source>
        <translation>Taiko</translation>
    </message>
    <message>
        <source>Melodic Tom</source>
        <translation>Tom mélodique</translation>
    </message>
    <message>
        <source>Synth Drum</source>
        <translation>Batterie synthé</translation>
    </message>
    <message>
        <source>Reverse Cymbal</source>
        <translation>Cymbale inversée</translation>
    </message>
    <message>
        <source>Guitar Fret Noise</source>
        <translation>Bruit de frettes</translation>
    </message>
    <message>
        <source>Breath Noise</source>
        <translation>Bruit de souffle</translation>
    </message>
    <message>
        <source>Seashore</source>
        <translation>Bord de mer</translation>
    </message>
    <message>
        <source>Bird Tweet</source>
        <translation>Chant d&apos;oiseau</translation>
    </message>
    <message>
        <source>Telephone Ring</source>
        <translation>Sonnerie de téléphone</translation>
    </message>
    <message>
        <source>Helicopter</source>
        <translation>Hélicoptère</translation>
    </message>
    <message>
        <source>Applause</source>
        <translation>Applaudissements</translation>
    </message>
    <message>
        <source>Gunshot</source>
        <translation>Coup de feu</translation>
    </message>
    <message>
        <source>.5 Second</source>
        <translation>0,5 seconde</translation>
    </message>
    <message>
        <source>1 Second</source>
        <translation>1 seconde</translation>
    </message>
    <message>
        <source>1.5 Seconds</source>
        <translation>1,5 seconde</translation>
    </message>
    <message>
        <source>2 Seconds</source>
        <translation>2 secondes</translation>
    </message>
    <message>
        <source>Playback Settings</source>
        <translation>Paramètres de lecture</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Écouter</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>Chord Duration</source>
        <translation>Durée de l&apos;accord</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Output MIDI Channel: %1</source>
        <translation>Canal MIDI de sortie&#xa0;: %1</translation>
    </message>
    <message>
        <source>Program: %1</source>
        <translation>Programme&#xa0;: %1</translation>
    </message>
    <message>
        <source>Output MIDI Channel</source>
        <translation>Canal MIDI de sortie</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Programme</translation>
    </message>
</context>
<context>
    <name>PrintForm</name>
    <message>
        <source>Print Progress Report</source>
        <translation>Imprimer le rapport de progression</translation>
    </message>
    <message>
        <source>What to print</source>
        <translation>Contenu à imprimer</translation>
    </message>
    <message>
        <source>A complete report with all chapters</source>
        <translation>Un rapport complet de tous les chapitres</translation>
    </message>
    <message>
        <source>A partial report of only:</source>
        <translation>Un rapport partiel limité à&#xa0;:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
</context>
<context>
    <name>PrintSplash</name>
    <message>
        <source>Printing</source>
        <translation>Impression</translation>
    </message>
    <message>
        <source>Currently Printing:</source>
        <translation>Impression en cours&#xa0;:</translation>
    </message>
    <message>
        <source>on</source>
        <comment>Currently printing: the document, on the printer</comment>
        <translation>sur</translation>
    </message>
</context>
<context>
    <name>ProgressForm</name>
    <message>
        <source>Progress Report</source>
        <translation>Rapport de progression</translation>
    </message>
    <message>
        <source>Sort by Date</source>
        <translation>Trier par date</translation>
    </message>
    <message>
        <source>Sort by Part</source>
        <translation>Trier par partie</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Tout supprimer</translation>
    </message>
    <message>
        <source>Delete Selection</source>
        <translation>Supprimer la sélection</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Delete this selected item?</source>
        <translation>Supprimer l&apos;élément sélectionné&#xa0;?</translation>
    </message>
    <message numerus="yes">
        <source>Delete these %n selected items?</source>
        <translation>
            <numerusform>Supprimer %n élément sélectionné&#xa0;?</numerusform>
            <numerusform>Supprimer ces %n éléments sélectionnés&#xa0;?</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete all the scores for this Chapter?</source>
        <translation>Supprimer tous les scores de ce chapitre&#xa0;?</translation>
    </message>
    <message>
        <source>There are no items selected.</source>
        <translation>Aucun élément n&apos;est sélectionné.</translation>
    </message>
    <message>
        <source>Clear Selection</source>
        <translation>Effacer la sélection</translation>
    </message>
</context>
<context>
    <name>QtLinePrinter</name>
    <message>
        <source>The printer has no font named &quot;%1&quot;.</source>
        <translation>L&apos;imprimante n&apos;a pas de police nommée «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>A font of %1 points cannot be printed.</source>
        <translation>Une police de %1 points ne peut pas être imprimée.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; could not be started.</source>
        <translation>L&apos;imprimante «&#xa0;%1&#xa0;» n&apos;a pas pu être démarrée.</translation>
    </message>
    <message>
        <source>The printer could not start a new page.</source>
        <translation>L&apos;imprimante n&apos;a pas pu commencer une nouvelle page.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; reported an error.</source>
        <translation>L&apos;imprimante «&#xa0;%1&#xa0;» a signalé une erreur.</translation>
    </message>
    <message>
        <source>The document could not be sent to &quot;%1&quot;.</source>
        <translation>Le document n&apos;a pas pu être envoyé à «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be written (%2).</source>
        <translation>Le fichier «&#xa0;%1&#xa0;» n&apos;a pas pu être écrit (%2).</translation>
    </message>
</context>
<context>
    <name>QtPrompts</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Oui</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Non</translation>
    </message>
</context>
<context>
    <name>ReportPrint</name>
    <message>
        <source>Triadix Progress Report</source>
        <translation>Rapport de progression Triadix</translation>
    </message>
    <message>
        <source>The progress report was not printed.
%1</source>
        <translation>Le rapport de progression n&apos;a pas été imprimé.
%1</translation>
    </message>
    <message>
        <source>Print Progress Report</source>
        <translation>Imprimer le rapport de progression</translation>
    </message>
    <message>
        <source>Chapter %1</source>
        <translation>Chapitre %1</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>the date and time of printing</comment>
        <translation>%1 %2</translation>
    </message>
</context>
<context>
    <name>ScoresModel</name>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Part</source>
        <translation>Partie</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>Chords</source>
        <translation>Accords</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>%1, part %2, %3, %4 chords, score %5 percent</source>
        <translation>%1, partie %2, %3, %4 accords, score %5 pour cent</translation>
    </message>
</context>
<context>
    <name>Spelling</name>
    <message>
        <source>C major</source>
        <translation>Do majeur</translation>
    </message>
    <message>
        <source>D♭ major</source>
        <translation>Ré♭ majeur</translation>
    </message>
    <message>
        <source>D major</source>
        <translation>Ré majeur</translation>
    </message>
    <message>
        <source>E♭ major</source>
        <translation>Mi♭ majeur</translation>
    </message>
    <message>
        <source>E major</source>
        <translation>Mi majeur</translation>
    </message>
    <message>
        <source>F major</source>
        <translation>Fa majeur</translation>
    </message>
    <message>
        <source>F♯ major</source>
        <translation>Fa♯ majeur</translation>
    </message>
    <message>
        <source>G major</source>
        <translation>Sol majeur</translation>
    </message>
    <message>
        <source>A♭ major</source>
        <translation>La♭ majeur</translation>
    </message>
    <message>
        <source>A major</source>
        <translation>La majeur</translation>
    </message>
    <message>
        <source>B♭ major</source>
        <translation>Si♭ majeur</translation>
    </message>
    <message>
        <source>B major</source>
        <translation>Si majeur</translation>
    </message>
    <message>
        <source>C minor</source>
        <translation>Do mineur</translation>
    </message>
    <message>
        <source>C♯ minor</source>
        <translation>Do♯ mineur</translation>
    </message>
    <message>
        <source>D minor</source>
        <translation>Ré mineur</translation>
    </message>
    <message>
        <source>E♭ minor</source>
        <translation>Mi♭ mineur</translation>
    </message>
    <message>
        <source>E minor</source>
        <translation>Mi mineur</translation>
    </message>
    <message>
        <source>F minor</source>
        <translation>Fa mineur</translation>
    </message>
    <message>
        <source>F♯ minor</source>
        <translation>Fa♯ mineur</translation>
    </message>
    <message>
        <source>G minor</source>
        <translation>Sol mineur</translation>
    </message>
    <message>
        <source>G♯ minor</source>
        <translation>Sol♯ mineur</translation>
    </message>
    <message>
        <source>A minor</source>
        <translation>La mineur</translation>
    </message>
    <message>
        <source>B♭ minor</source>
        <translation>Si♭ mineur</translation>
    </message>
    <message>
        <source>B minor</source>
        <translation>Si mineur</translation>
    </message>
</context>
<context>
    <name>SplashForm</name>
    <message>
        <source>Triadix</source>
        <translation>Triadix</translation>
    </message>
    <message>
        <source>Ear training in four-part harmony</source>
        <translation>Éducation de l&apos;oreille en harmonie à quatre voix</translation>
    </message>
</context>
<context>
    <name>SpokenNames</name>
    <message>
        <source>one</source>
        <translation>un</translation>
    </message>
    <message>
        <source>two</source>
        <translation>deux</translation>
    </message>
    <message>
        <source>three</source>
        <translation>trois</translation>
    </message>
    <message>
        <source>four</source>
        <translation>quatre</translation>
    </message>
    <message>
        <source>five</source>
        <translation>cinq</translation>
    </message>
    <message>
        <source>six</source>
        <translation>six</translation>
    </message>
    <message>
        <source>seven</source>
        <translation>sept</translation>
    </message>
    <message>
        <source>six four</source>
        <translation>six quatre</translation>
    </message>
    <message>
        <source>six five</source>
        <translation>six cinq</translation>
    </message>
    <message>
        <source>four three</source>
        <translation>quatre trois</translation>
    </message>
    <message>
        <source>four two</source>
        <translation>quatre deux</translation>
    </message>
    <message>
        <source>C major</source>
        <translation>do majeur</translation>
    </message>
    <message>
        <source>C minor</source>
        <translation>do mineur</translation>
    </message>
    <message>
        <source>C sharp or D flat major</source>
        <translation>do dièse ou ré bémol majeur</translation>
    </message>
    <message>
        <source>C sharp minor</source>
        <translation>do dièse mineur</translation>
    </message>
    <message>
        <source>D major</source>
        <translation>ré majeur</translation>
    </message>
    <message>
        <source>D minor</source>
        <translation>ré mineur</translation>
    </message>
    <message>
        <source>E flat major</source>
        <translation>mi bémol majeur</translation>
    </message>
    <message>
        <source>E flat or D sharp minor</source>
        <translation>mi bémol ou ré dièse mineur</translation>
    </message>
    <message>
        <source>E major</source>
        <translation>mi majeur</translation>
    </message>
    <message>
        <source>E minor</source>
        <translation>mi mineur</translation>
    </message>
    <message>
        <source>F major</source>
        <translation>fa majeur</translation>
    </message>
    <message>
        <source>F minor</source>
        <translation>fa mineur</translation>
    </message>
    <message>
        <source>F sharp or G flat major</source>
        <translation>fa dièse ou sol bémol majeur</translation>
    </message>
    <message>
        <source>F sharp minor</source>
        <translation>fa dièse mineur</translation>
    </message>
    <message>
        <source>G major</source>
        <translation>sol majeur</translation>
    </message>
    <message>
        <source>G minor</source>
        <translation>sol mineur</translation>
    </message>
    <message>
        <source>A flat major</source>
        <translation>la bémol majeur</translation>
    </message>
    <message>
        <source>A flat or G sharp minor</source>
        <translation>la bémol ou sol dièse mineur</translation>
    </message>
    <message>
        <source>A major</source>
        <translation>la majeur</translation>
    </message>
    <message>
        <source>A minor</source>
        <translation>la mineur</translation>
    </message>
    <message>
        <source>B flat major</source>
        <translation>si bémol majeur</translation>
    </message>
    <message>
        <source>B flat or A sharp minor</source>
        <translation>si bémol ou la dièse mineur</translation>
    </message>
    <message>
        <source>B or C flat major</source>
        <translation>si ou do bémol majeur</translation>
    </message>
    <message>
        <source>B minor</source>
        <translation>si mineur</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a chord&apos;s name followed by its quality or figure</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>diminished</source>
        <translation>diminué</translation>
    </message>
    <message>
        <source>augmented</source>
        <translation>augmenté</translation>
    </message>
    <message>
        <source>major</source>
        <translation>majeur</translation>
    </message>
    <message>
        <source>minor</source>
        <translation>mineur</translation>
    </message>
    <message>
        <source>half diminished</source>
        <translation>semi-diminué</translation>
    </message>
    <message>
        <source>Italian sixth</source>
        <translation>sixte italienne</translation>
    </message>
    <message>
        <source>German sixth</source>
        <translation>sixte allemande</translation>
    </message>
    <message>
        <source>French sixth</source>
        <translation>sixte française</translation>
    </message>
    <message>
        <source>Neapolitan sixth</source>
        <translation>sixte napolitaine</translation>
    </message>
    <message>
        <source>Neapolitan</source>
        <translation>napolitain</translation>
    </message>
    <message>
        <source>Key of %1</source>
        <translation>Tonalité de %1</translation>
    </message>
    <message>
        <source>Chord %1</source>
        <translation>Accord %1</translation>
    </message>
    <message>
        <source>Score %1 percent</source>
        <translation>Score %1 pour cent</translation>
    </message>
    <message>
        <source>Right. %1.</source>
        <translation>Juste. %1.</translation>
    </message>
    <message>
        <source>Wrong. It was %1. %2.</source>
        <translation>Faux. C&apos;était %1. %2.</translation>
    </message>
</context>
</TS>
