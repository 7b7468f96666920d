<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>AboutForm</name>
    <message>
        <source>About Triadix</source>
        <translation>Über Triadix</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Copyright © 2026 The Triadix developers</source>
        <translation>Copyright © 2026 Die Triadix-Entwickler</translation>
    </message>
    <message>
        <source>Licence: %1</source>
        <translation>Lizenz: %1</translation>
    </message>
    <message>
        <source>SoundFont</source>
        <translation>SoundFont</translation>
    </message>
    <message>
        <source>Libraries</source>
        <translation>Bibliotheken</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>No SoundFont loaded</source>
        <translation>Kein SoundFont geladen</translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation>Datei: %1</translation>
    </message>
    <message>
        <source>Path: %1</source>
        <translation>Pfad: %1</translation>
    </message>
    <message>
        <source>The file holds no SoundFont information that could be read.</source>
        <translation>Die Datei enthält keine lesbaren SoundFont-Informationen.</translation>
    </message>
    <message>
        <source>Name: %1</source>
        <translation>Name: %1</translation>
    </message>
    <message>
        <source>Copyright: %1</source>
        <translation>Copyright: %1</translation>
    </message>
    <message>
        <source>Engineers: %1</source>
        <translation>Toningenieure: %1</translation>
    </message>
    <message>
        <source>The file names no copyright holder and no engineers.</source>
        <translation>Die Datei nennt weder einen Rechteinhaber noch Toningenieure.</translation>
    </message>
    <message>
        <source>Credit: %1 (as its Debian package states)</source>
        <translation>Urheber: %1 (laut Angabe seines Debian-Pakets)</translation>
    </message>
    <message>
        <source>Comment: %1</source>
        <translation>Kommentar: %1</translation>
    </message>
    <message>
        <source>%1 %2, licence %3</source>
        <translation>%1 %2, Lizenz %3</translation>
    </message>
</context>
<context>
    <name>AnswerHistory</name>
    <message>
        <source>A row just written cannot be read back.</source>
        <translation>Eine eben geschriebene Zeile lässt sich nicht zurücklesen.</translation>
    </message>
    <message>
        <source>The journal cannot be kept beside the database.</source>
        <translation>Das Journal kann nicht neben der Datenbank angelegt werden.</translation>
    </message>
    <message>
        <source>It was written by a newer version of Triadix (its version %1, this one reads up to %2) and is left as it is.</source>
        <translation>Sie wurde von einer neueren Version von Triadix geschrieben (ihre Version %1, diese liest bis %2) und bleibt unverändert.</translation>
    </message>
    <message>
        <source>It is damaged.</source>
        <translation>Sie ist beschädigt.</translation>
    </message>
    <message>
        <source>%1 (the folder cannot be written)</source>
        <translation>%1 (in den Ordner kann nicht geschrieben werden)</translation>
    </message>
    <message>
        <source>It is damaged and could not be set aside as &quot;%1&quot;.</source>
        <translation>Sie ist beschädigt und konnte nicht als „%1“ beiseitegelegt werden.</translation>
    </message>
    <message>
        <source>The answer history &quot;%1&quot; is damaged. It has been set aside as &quot;%2&quot;, and a new history begins.</source>
        <translation>Der Antwortverlauf „%1“ ist beschädigt. Er wurde als „%2“ beiseitegelegt, und ein neuer Verlauf beginnt.</translation>
    </message>
    <message>
        <source>Triadix Answer History</source>
        <translation>Triadix-Antwortverlauf</translation>
    </message>
    <message>
        <source>The answers cannot be kept in the answer history &quot;%1&quot;:

%2

The drill goes on; its answers are not kept.</source>
        <translation>Die Antworten können nicht im Antwortverlauf „%1“ gespeichert werden:

%2

Die Übung geht weiter; ihre Antworten werden nicht gespeichert.</translation>
    </message>
</context>
<context>
    <name>AppRoot</name>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>Möchten Sie Triadix wirklich beenden?</translation>
    </message>
    <message>
        <source>Exit Triadix</source>
        <translation>Triadix beenden</translation>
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
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Progress Report Location</source>
        <translation>Ordner für Fortschrittsberichte</translation>
    </message>
    <message>
        <source>Custom Exercise Location</source>
        <translation>Ordner für eigene Übungen</translation>
    </message>
</context>
<context>
    <name>CCustomFile</name>
    <message>
        <source>Custom Exercise: Untitled</source>
        <translation>Eigene Übung: Unbenannt</translation>
    </message>
    <message>
        <source>CustomExercise: %1</source>
        <translation>Eigene Übung: %1</translation>
    </message>
    <message>
        <source>Custom Exercises (*.tdc)|*.tdc</source>
        <translation>Eigene Übungen (*.tdc)|*.tdc</translation>
    </message>
    <message>
        <source>Record %1 of &quot;%2&quot; is one chord more than the %3 a custom exercise holds.</source>
        <translation>Datensatz %1 von „%2“ ist ein Akkord mehr als die %3, die eine eigene Übung fasst.</translation>
    </message>
    <message>
        <source>Record %1 of &quot;%2&quot; is not a chord of a custom exercise.</source>
        <translation>Datensatz %1 von „%2“ ist kein Akkord einer eigenen Übung.</translation>
    </message>
    <message>
        <source>Invalid Custom Exercise</source>
        <translation>Ungültige eigene Übung</translation>
    </message>
    <message>
        <source>Save the current custom exercise?</source>
        <translation>Möchten Sie die aktuelle eigene Übung speichern?</translation>
    </message>
    <message>
        <source>Save Custom Exercise</source>
        <translation>Eigene Übung speichern</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Unbenannt</translation>
    </message>
</context>
<context>
    <name>CExercise</name>
    <message>
        <source>You haven&apos;t identified the current chord yet!</source>
        <translation>Sie haben den aktuellen Akkord noch nicht bestimmt!</translation>
    </message>
    <message>
        <source>Sorry! There has been an error in
 creating a new chord.</source>
        <translation>Leider ist beim Erzeugen eines neuen
 Akkords ein Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>There was a minor error in creating some of the sample chords for this exercise. It will probably have no impact upon the exercise.</source>
        <translation>Beim Erzeugen einiger Beispielakkorde für diese Übung ist ein kleiner Fehler aufgetreten. Er wirkt sich wahrscheinlich nicht auf die Übung aus.</translation>
    </message>
    <message>
        <source>Triadix Error</source>
        <translation>Triadix-Fehler</translation>
    </message>
    <message>
        <source>Triadix Help</source>
        <translation>Triadix-Hilfe</translation>
    </message>
    <message>
        <source>Error Notice</source>
        <translation>Fehlerhinweis</translation>
    </message>
</context>
<context>
    <name>CPlayer</name>
    <message>
        <source>I was unable to set up MIDI output.</source>
        <translation>Die MIDI-Ausgabe konnte nicht eingerichtet werden.</translation>
    </message>
    <message>
        <source>I was unable to set up MIDI output.
%1</source>
        <translation>Die MIDI-Ausgabe konnte nicht eingerichtet werden.
%1</translation>
    </message>
    <message>
        <source>MIDI Configuration Failure</source>
        <translation>Fehler bei der MIDI-Einrichtung</translation>
    </message>
</context>
<context>
    <name>CProgressReport</name>
    <message>
        <source>Do you wish to record your current score?</source>
        <translation>Möchten Sie Ihr aktuelles Ergebnis eintragen?</translation>
    </message>
    <message>
        <source>Save Scores</source>
        <translation>Ergebnis eintragen</translation>
    </message>
    <message>
        <source>This will delete all your current information. Continue?</source>
        <translation>Dadurch werden alle Ihre aktuellen Angaben gelöscht. Fortfahren?</translation>
    </message>
    <message>
        <source>Progress Report Warning</source>
        <translation>Warnung zum Fortschrittsbericht</translation>
    </message>
    <message>
        <source> Part %1 %2    </source>
        <extracomment>A score line&apos;s part and mode: &quot; Part 2 Minor &quot;</extracomment>
        <translation> Teil %1 %2    </translation>
    </message>
    <message>
        <source> chords %1%</source>
        <extracomment>What follows a score line&apos;s number of chords: &quot; chords 80%&quot;</extracomment>
        <translation> Akkorde %1%</translation>
    </message>
    <message>
        <source>Progress Reports (*.tdp)</source>
        <translation>Fortschrittsberichte (*.tdp)</translation>
    </message>
    <message>
        <source>Shall I save your Progress Report before exiting?</source>
        <translation>Soll Ihr Fortschrittsbericht vor dem Beenden gespeichert werden?</translation>
    </message>
    <message>
        <source>Triadix Exit</source>
        <translation>Triadix beenden</translation>
    </message>
    <message>
        <source>There is no disk in the drive: 

%1

which is the designated default drive for progress reports.
If you wish to open a progress report after the program has started, 
please use the Open command on the File Menu.</source>
        <translation>Im Laufwerk ist kein Datenträger: 

%1

Dieses Laufwerk ist als Standard für Fortschrittsberichte festgelegt.
Wenn Sie nach dem Programmstart einen Fortschrittsbericht öffnen möchten, 
verwenden Sie bitte den Befehl „Öffnen“ im Menü „Datei“.</translation>
    </message>
    <message>
        <source>Triadix Startup Message</source>
        <translation>Triadix-Startmeldung</translation>
    </message>
    <message>
        <source>Shall I open your current progress report, %1?</source>
        <translation>Soll Ihr aktueller Fortschrittsbericht geöffnet werden, %1?</translation>
    </message>
    <message>
        <source>Triadix Startup</source>
        <translation>Triadix-Start</translation>
    </message>
    <message>
        <source>Welcome to Triadix!
Enter your name to start a new progress report:</source>
        <translation>Willkommen bei Triadix!
Geben Sie Ihren Namen ein, um einen neuen Fortschrittsbericht zu beginnen:</translation>
    </message>
    <message>
        <source>Welcome to Triadix</source>
        <translation>Willkommen bei Triadix</translation>
    </message>
</context>
<context>
    <name>ChooseExForm</name>
    <message>
        <source>Click on an exercise, then click OK:</source>
        <translation>Klicken Sie auf eine Übung und dann auf OK:</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Tongeschlecht</translation>
    </message>
    <message>
        <source>&amp;Major</source>
        <translation>&amp;Dur</translation>
    </message>
    <message>
        <source>Mi&amp;nor</source>
        <translation>&amp;Moll</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Chapter %1</source>
        <translation>Kapitel %1</translation>
    </message>
</context>
<context>
    <name>ChordView</name>
    <message>
        <source>You: %1 — Played: %2</source>
        <translation>Ihre Antwort: %1 — gespielt: %2</translation>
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
        <translation>C%1</translation>
    </message>
    <message>
        <source>The chord is shown after your answer.</source>
        <translation>Der Akkord wird nach Ihrer Antwort gezeigt.</translation>
    </message>
    <message>
        <source>Chord View</source>
        <translation>Akkordansicht</translation>
    </message>
    <message>
        <source>Play as arpeggio</source>
        <translation>Als Arpeggio spielen</translation>
    </message>
    <message>
        <source>Play bass</source>
        <translation>Bass spielen</translation>
    </message>
    <message>
        <source>Play soprano</source>
        <translation>Sopran spielen</translation>
    </message>
    <message>
        <source>C</source>
        <comment>the note C, spoken</comment>
        <translation>C</translation>
    </message>
    <message>
        <source>D</source>
        <comment>the note D, spoken</comment>
        <translation>D</translation>
    </message>
    <message>
        <source>E</source>
        <comment>the note E, spoken</comment>
        <translation>E</translation>
    </message>
    <message>
        <source>F</source>
        <comment>the note F, spoken</comment>
        <translation>F</translation>
    </message>
    <message>
        <source>G</source>
        <comment>the note G, spoken</comment>
        <translation>G</translation>
    </message>
    <message>
        <source>A</source>
        <comment>the note A, spoken</comment>
        <translation>A</translation>
    </message>
    <message>
        <source>B</source>
        <comment>the note B, spoken</comment>
        <translation>H</translation>
    </message>
    <message>
        <source>%1 double flat</source>
        <comment>the note %1 lowered two semitones, spoken</comment>
        <translation>%1 doppelt erniedrigt</translation>
    </message>
    <message>
        <source>%1 flat</source>
        <comment>the note %1 lowered a semitone, spoken</comment>
        <translation>%1 erniedrigt</translation>
    </message>
    <message>
        <source>%1 sharp</source>
        <comment>the note %1 raised a semitone, spoken</comment>
        <translation>%1 erhöht</translation>
    </message>
    <message>
        <source>%1 double sharp</source>
        <comment>the note %1 raised two semitones, spoken</comment>
        <translation>%1 doppelt erhöht</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a spoken note&apos;s name and its octave</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 major</source>
        <comment>a key, spoken</comment>
        <translation>%1 Dur</translation>
    </message>
    <message>
        <source>%1 minor</source>
        <comment>a key, spoken</comment>
        <translation>%1 Moll</translation>
    </message>
    <message>
        <source>Bass %1, tenor %2, alto %3, soprano %4; %5 in %6</source>
        <comment>the chord shown, spoken: its notes, its name and its key</comment>
        <translation>Bass %1, Tenor %2, Alt %3, Sopran %4; %5 in %6</translation>
    </message>
    <message>
        <source>%1; you answered %2</source>
        <comment>the chord shown, spoken, then the wrong answer given to it</comment>
        <translation>%1; Ihre Antwort war %2</translation>
    </message>
    <message>
        <source>Shortcut: %1</source>
        <translation>Tastenkürzel: %1</translation>
    </message>
    <message>
        <source>%1 plays it as an arpeggio, %2 the bass, %3 the soprano; %4 or Esc goes back to the main window</source>
        <translation>%1 spielt den Akkord als Arpeggio, %2 den Bass, %3 den Sopran; %4 oder Esc führt zurück zum Hauptfenster</translation>
    </message>
    <message>
        <source>About this chord</source>
        <translation>Über diesen Akkord</translation>
    </message>
    <message>
        <source>Opens the manual at this chord&apos;s theory page</source>
        <translation>Öffnet das Handbuch auf der Theorieseite dieses Akkords</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Triadix trains the ear for four-part harmony.</source>
        <translation>Triadix schult das Gehör für den vierstimmigen Satz.</translation>
    </message>
    <message>
        <source>Print this help and exit.</source>
        <translation>Diese Hilfe ausgeben und beenden.</translation>
    </message>
    <message>
        <source>Print the version and exit.</source>
        <translation>Die Version ausgeben und beenden.</translation>
    </message>
    <message>
        <source>Play &lt;file&gt; (.sf2 or .sf3) instead of the system&apos;s SoundFont.</source>
        <translation>&lt;file&gt; (.sf2 oder .sf3) statt des SoundFonts des Systems spielen.</translation>
    </message>
    <message>
        <source>file</source>
        <translation>file</translation>
    </message>
    <message>
        <source>Print the SoundFonts found, one a line, the one played first, and exit.</source>
        <translation>Die gefundenen SoundFonts ausgeben, einen je Zeile, den gespielten zuerst, und beenden.</translation>
    </message>
    <message>
        <source>A progress report (.tdp) to open instead of asking who the student is, or a custom exercise (.tdc) to open in the custom exercise editor.</source>
        <translation>Ein Fortschrittsbericht (.tdp), der geöffnet wird, statt nach dem Namen des Schülers zu fragen, oder eine eigene Übung (.tdc), die im Editor für eigene Übungen geöffnet wird.</translation>
    </message>
    <message>
        <source>[file]</source>
        <translation>[file]</translation>
    </message>
    <message>
        <source>%1
Try --help for the options.</source>
        <translation>%1
Die Optionen zeigt --help.</translation>
    </message>
    <message>
        <source>Only one file can be opened at a time.</source>
        <translation>Es kann nur eine Datei auf einmal geöffnet werden.</translation>
    </message>
    <message>
        <source>%1 is neither a progress report (.tdp) nor a custom exercise (.tdc).</source>
        <translation>%1 ist weder ein Fortschrittsbericht (.tdp) noch eine eigene Übung (.tdc).</translation>
    </message>
</context>
<context>
    <name>Curriculum</name>
    <message>
        <source>Ch%1: %2</source>
        <translation>Kap. %1: %2</translation>
    </message>
    <message>
        <source>Chapter %1: %2</source>
        <translation>Kapitel %1: %2</translation>
    </message>
    <message>
        <source>One</source>
        <translation>Eins</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>Zwei</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>Drei</translation>
    </message>
    <message>
        <source>Inversions of V7</source>
        <translation>Umkehrungen von V7</translation>
    </message>
    <message>
        <source>Four</source>
        <translation>Vier</translation>
    </message>
    <message>
        <source>Five</source>
        <translation>Fünf</translation>
    </message>
    <message>
        <source>Six</source>
        <translation>Sechs</translation>
    </message>
    <message>
        <source>Seven</source>
        <translation>Sieben</translation>
    </message>
    <message>
        <source>Eight</source>
        <translation>Acht</translation>
    </message>
    <message>
        <source>Nine</source>
        <translation>Neun</translation>
    </message>
    <message>
        <source>Ten</source>
        <translation>Zehn</translation>
    </message>
    <message>
        <source>Eleven</source>
        <translation>Elf</translation>
    </message>
    <message>
        <source>Twelve</source>
        <translation>Zwölf</translation>
    </message>
    <message>
        <source>Thirteen</source>
        <translation>Dreizehn</translation>
    </message>
    <message>
        <source>Fourteen</source>
        <translation>Vierzehn</translation>
    </message>
    <message>
        <source>Fifteen</source>
        <translation>Fünfzehn</translation>
    </message>
    <message>
        <source>Neapolitan</source>
        <translation>Neapolitaner</translation>
    </message>
    <message>
        <source>Neapolitan 5/3</source>
        <translation>Neapolitaner 5/3</translation>
    </message>
    <message>
        <source>Neapolitan Sixth</source>
        <translation>Neapolitanischer Sextakkord</translation>
    </message>
    <message>
        <source>Sixteen</source>
        <translation>Sechzehn</translation>
    </message>
    <message>
        <source>Augmented Sixth</source>
        <translation>Übermäßiger Sextakkord</translation>
    </message>
    <message>
        <source>Italian Augmented Sixth</source>
        <translation>Italienischer übermäßiger Sextakkord</translation>
    </message>
    <message>
        <source>German Augmented Sixth</source>
        <translation>Deutscher übermäßiger Sextakkord</translation>
    </message>
    <message>
        <source>French Augmented Sixth</source>
        <translation>Französischer übermäßiger Sextakkord</translation>
    </message>
    <message>
        <source>Part %1: %2</source>
        <translation>Teil %1: %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a Chapters menu item: the number, the chords</comment>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>CustomForm</name>
    <message>
        <source>&amp;Exercise</source>
        <translation>&amp;Übung</translation>
    </message>
    <message>
        <source>&amp;New Custom Exercise</source>
        <translation>&amp;Neue eigene Übung</translation>
    </message>
    <message>
        <source>&amp;Open Custom Exercise...</source>
        <translation>Eigene Übung ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>Save Custom Exercise &amp;As...</source>
        <translation>Eigene Übung speichern &amp;unter...</translation>
    </message>
    <message>
        <source>&amp;Save Custom Exercise</source>
        <translation>Eigene Übung &amp;speichern</translation>
    </message>
    <message>
        <source>&amp;Print Custom Exercise</source>
        <translation>Eigene Übung &amp;drucken</translation>
    </message>
    <message>
        <source>Major Key</source>
        <translation>Durtonart</translation>
    </message>
    <message>
        <source>Minor Key</source>
        <translation>Molltonart</translation>
    </message>
    <message>
        <source>Choose Chords</source>
        <translation>Akkorde wählen</translation>
    </message>
    <message>
        <source>Move &gt;&gt;</source>
        <translation>Übernehmen &gt;&gt;</translation>
    </message>
    <message>
        <source>Clear Selection</source>
        <translation>Auswahl entfernen</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Alle entfernen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>The maximum number of chords is %1.
Remove a chord if you want to add another.</source>
        <translation>Eine Übung fasst höchstens %1 Akkorde.
Entfernen Sie einen Akkord, wenn Sie einen anderen hinzufügen möchten.</translation>
    </message>
    <message>
        <source>Custom Exercise List Full</source>
        <translation>Liste der eigenen Übung voll</translation>
    </message>
    <message>
        <source>Delete this item?</source>
        <translation>Diesen Eintrag löschen?</translation>
    </message>
    <message numerus="yes">
        <source>Delete these %n items?</source>
        <translation>
            <numerusform>Diesen %n Eintrag löschen?</numerusform>
            <numerusform>Diese %n Einträge löschen?</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete Item</source>
        <translation>Eintrag löschen</translation>
    </message>
    <message>
        <source>Clear all items?</source>
        <translation>Alle Einträge entfernen?</translation>
    </message>
    <message>
        <source>Clear Custom Exercise</source>
        <translation>Eigene Übung leeren</translation>
    </message>
    <message>
        <source>Triadix Custom Exercise</source>
        <translation>Triadix – Eigene Übung</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>the date and time of printing</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Mode:  %1</source>
        <translation>Tongeschlecht:  %1</translation>
    </message>
    <message>
        <source>Major</source>
        <translation>Dur</translation>
    </message>
    <message>
        <source>Minor</source>
        <translation>Moll</translation>
    </message>
    <message>
        <source>Chords in this exercise:</source>
        <translation>Akkorde dieser Übung:</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>The custom exercise was not printed.
%1</source>
        <translation>Die eigene Übung wurde nicht gedruckt.
%1</translation>
    </message>
    <message>
        <source>Print Custom Exercise</source>
        <translation>Eigene Übung drucken</translation>
    </message>
</context>
<context>
    <name>ExerciseController</name>
    <message>
        <source>Make a choice from the Chapters Menu to begin.</source>
        <translation>Wählen Sie zum Beginnen eine Übung im Menü „Kapitel“.</translation>
    </message>
    <message>
        <source>Triadix Startup</source>
        <translation>Triadix-Start</translation>
    </message>
</context>
<context>
    <name>FileErrors</name>
    <message>
        <source>File Not Found</source>
        <translation>Datei nicht gefunden</translation>
    </message>
    <message>
        <source>Bad File Mode</source>
        <translation>Falscher Dateimodus</translation>
    </message>
    <message>
        <source>File Already Open</source>
        <translation>Datei bereits geöffnet</translation>
    </message>
    <message>
        <source>Device I/O Error</source>
        <translation>E/A-Fehler des Geräts</translation>
    </message>
    <message>
        <source>File Already Exists</source>
        <translation>Datei bereits vorhanden</translation>
    </message>
    <message>
        <source>Disk Full</source>
        <translation>Datenträger voll</translation>
    </message>
    <message>
        <source>Too Many Files</source>
        <translation>Zu viele Dateien</translation>
    </message>
    <message>
        <source>Device Unavailable</source>
        <translation>Gerät nicht verfügbar</translation>
    </message>
    <message>
        <source>Permission Denied</source>
        <translation>Zugriff verweigert</translation>
    </message>
    <message>
        <source>Device Not Ready</source>
        <translation>Gerät nicht bereit</translation>
    </message>
    <message>
        <source>Path/File Error</source>
        <translation>Fehler bei Pfad/Datei</translation>
    </message>
    <message>
        <source>Path Not Found</source>
        <translation>Pfad nicht gefunden</translation>
    </message>
    <message>
        <source>The file name is empty.</source>
        <translation>Der Dateiname ist leer.</translation>
    </message>
    <message>
        <source>The file name &quot;%1&quot; starts with a dot, which would hide the file.</source>
        <translation>Der Dateiname „%1“ beginnt mit einem Punkt, wodurch die Datei versteckt würde.</translation>
    </message>
    <message>
        <source>The file name &quot;%1&quot; has nothing but spaces before its extension.</source>
        <translation>Der Dateiname „%1“ hat vor seiner Endung nur Leerzeichen.</translation>
    </message>
    <message>
        <source>The file name &quot;%1&quot; is too long: it takes %2 bytes, and this system allows at most %3.</source>
        <translation>Der Dateiname „%1“ ist zu lang: Er belegt %2 Bytes, dieses System erlaubt höchstens %3.</translation>
    </message>
    <message>
        <source>The file name &quot;%1&quot; contains a control character, such as a tab or a line break.</source>
        <translation>Der Dateiname „%1“ enthält ein Steuerzeichen, etwa einen Tabulator oder einen Zeilenumbruch.</translation>
    </message>
    <message>
        <source>The file name &quot;%1&quot; contains &quot;%2&quot;. A file name may contain none of these characters: %3</source>
        <translation>Der Dateiname „%1“ enthält „%2“. Ein Dateiname darf keines dieser Zeichen enthalten: %3</translation>
    </message>
    <message>
        <source>The file name &quot;%1&quot; cannot name a file.</source>
        <translation>„%1“ kann nicht als Dateiname verwendet werden.</translation>
    </message>
    <message>
        <source>Invalid File Name</source>
        <translation>Ungültiger Dateiname</translation>
    </message>
    <message>
        <source>Error %1
%2</source>
        <translation>Fehler %1
%2</translation>
    </message>
</context>
<context>
    <name>FluidSynthMidiOut</name>
    <message>
        <source>No SoundFont was found: looked for %1 and %2, then any %3 file, in %4.</source>
        <translation>Es wurde kein SoundFont gefunden: gesucht wurde nach %1 und %2, dann nach einer beliebigen Datei vom Typ %3, in %4.</translation>
    </message>
    <message>
        <source> or </source>
        <translation> oder </translation>
    </message>
    <message>
        <source>The SoundFont %1 could not be loaded.</source>
        <translation>Der SoundFont %1 konnte nicht geladen werden.</translation>
    </message>
    <message>
        <source>The SoundFont %1 was not loaded: it is not a regular file.</source>
        <translation>Der SoundFont %1 wurde nicht geladen: Er ist keine reguläre Datei.</translation>
    </message>
    <message>
        <source>No audio output could be opened: tried the %1 driver.</source>
        <translation>Es konnte keine Audioausgabe geöffnet werden: Versucht wurde der Treiber %1.</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>No audio output could be opened: tried the %1 and %2 drivers.</source>
        <translation>Es konnte keine Audioausgabe geöffnet werden: Versucht wurden die Treiber %1 und %2.</translation>
    </message>
    <message>
        <source>PulseAudio client library</source>
        <translation>PulseAudio-Clientbibliothek</translation>
    </message>
</context>
<context>
    <name>GetUserForm</name>
    <message>
        <source>Triadix Progress Reports</source>
        <translation>Triadix – Fortschrittsberichte</translation>
    </message>
    <message>
        <source>The following progress reports have been found on this disk. Please choose one to open:</source>
        <translation>Auf diesem Datenträger wurden die folgenden Fortschrittsberichte gefunden. Bitte wählen Sie den Bericht, der geöffnet werden soll:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
</context>
<context>
    <name>GuardedApplication</name>
    <message>
        <source>An internal error stopped the last action:
%1</source>
        <translation>Ein interner Fehler hat die letzte Aktion abgebrochen:
%1</translation>
    </message>
    <message>
        <source>an exception of unknown type</source>
        <translation>eine Ausnahme unbekannten Typs</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Triadix Help</source>
        <translation>Triadix-Hilfe</translation>
    </message>
    <message>
        <source>Contents, index and search</source>
        <translation>Inhalt, Index und Suche</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Inhalt</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>Look for</source>
        <translation>Suchen nach</translation>
    </message>
    <message>
        <source>Type a word of the index</source>
        <translation>Geben Sie ein Wort aus dem Index ein</translation>
    </message>
    <message>
        <source>&amp;Look for:</source>
        <translation>Suchen &amp;nach:</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>Inde&amp;x</translation>
    </message>
    <message>
        <source>Search for</source>
        <translation>Suchbegriff</translation>
    </message>
    <message>
        <source>Pages found</source>
        <translation>Gefundene Seiten</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Suche</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>The page shown before (Alt+Left)</source>
        <translation>Die zuvor angezeigte Seite (Alt+Links)</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Vorwärts</translation>
    </message>
    <message>
        <source>The next page again (Alt+Right)</source>
        <translation>Wieder die nächste Seite (Alt+Rechts)</translation>
    </message>
    <message>
        <source>Start Page</source>
        <translation>Startseite</translation>
    </message>
    <message>
        <source>The manual&apos;s first page</source>
        <translation>Die erste Seite des Handbuchs</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Hilfeseite</translation>
    </message>
</context>
<context>
    <name>KeyNames</name>
    <message>
        <source>C Major</source>
        <translation>C-Dur</translation>
    </message>
    <message>
        <source>C Minor</source>
        <translation>c-Moll</translation>
    </message>
    <message>
        <source>C#/Db Major</source>
        <translation>Cis-/Des-Dur</translation>
    </message>
    <message>
        <source>C# Minor</source>
        <translation>cis-Moll</translation>
    </message>
    <message>
        <source>D Major</source>
        <translation>D-Dur</translation>
    </message>
    <message>
        <source>D Minor</source>
        <translation>d-Moll</translation>
    </message>
    <message>
        <source>Eb Major</source>
        <translation>Es-Dur</translation>
    </message>
    <message>
        <source>Eb/D# Minor</source>
        <translation>es-/dis-Moll</translation>
    </message>
    <message>
        <source>E Major</source>
        <translation>E-Dur</translation>
    </message>
    <message>
        <source>E Minor</source>
        <translation>e-Moll</translation>
    </message>
    <message>
        <source>F Major</source>
        <translation>F-Dur</translation>
    </message>
    <message>
        <source>F Minor</source>
        <translation>f-Moll</translation>
    </message>
    <message>
        <source>F#/Gb Major</source>
        <translation>Fis-/Ges-Dur</translation>
    </message>
    <message>
        <source>F# Minor</source>
        <translation>fis-Moll</translation>
    </message>
    <message>
        <source>G Major</source>
        <translation>G-Dur</translation>
    </message>
    <message>
        <source>G Minor</source>
        <translation>g-Moll</translation>
    </message>
    <message>
        <source>Ab Major</source>
        <translation>As-Dur</translation>
    </message>
    <message>
        <source>Ab/G# Minor</source>
        <translation>as-/gis-Moll</translation>
    </message>
    <message>
        <source>A Major</source>
        <translation>A-Dur</translation>
    </message>
    <message>
        <source>A Minor</source>
        <translation>a-Moll</translation>
    </message>
    <message>
        <source>Bb Major</source>
        <translation>B-Dur</translation>
    </message>
    <message>
        <source>Bb/A# Minor</source>
        <translation>b-/ais-Moll</translation>
    </message>
    <message>
        <source>B/Cb Major</source>
        <translation>H-/Ces-Dur</translation>
    </message>
    <message>
        <source>B Minor</source>
        <translation>h-Moll</translation>
    </message>
    <message>
        <source>Major</source>
        <translation>Dur</translation>
    </message>
    <message>
        <source>Minor</source>
        <translation>Moll</translation>
    </message>
</context>
<context>
    <name>LabelTexts</name>
    <message>
        <source>Chapter %1 Part %2</source>
        <translation>Kapitel %1 Teil %2</translation>
    </message>
    <message>
        <source>Major Mode</source>
        <translation>Dur</translation>
    </message>
    <message>
        <source>Minor Mode</source>
        <translation>Moll</translation>
    </message>
    <message>
        <source>Key Of %1</source>
        <translation>Tonart %1</translation>
    </message>
    <message>
        <source>Chord #%1</source>
        <translation>Akkord Nr. %1</translation>
    </message>
    <message>
        <source>Score:  %1%</source>
        <translation>Ergebnis:  %1%</translation>
    </message>
    <message>
        <source>Your Answer:  %1</source>
        <translation>Ihre Antwort:  %1</translation>
    </message>
    <message>
        <source>Correct Answer:  %1</source>
        <translation>Richtige Antwort:  %1</translation>
    </message>
    <message>
        <source>Right!</source>
        <translation>Richtig!</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Falsch</translation>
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
        <translation>Neuen Akkord spielen</translation>
    </message>
    <message>
        <source>Answer Buttons</source>
        <translation>Antworten</translation>
    </message>
    <message>
        <source>Control Buttons</source>
        <translation>Steuerung</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Play Tonic</source>
        <translation>Tonika spielen</translation>
    </message>
    <message>
        <source>Repeat Chord</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Play My Answer</source>
        <translation>Antwort spielen</translation>
    </message>
    <message>
        <source>Key of C Major</source>
        <translation>Tonart C-Dur</translation>
    </message>
    <message>
        <source>Chord #</source>
        <translation>Akkord Nr.</translation>
    </message>
    <message>
        <source>Score: 0</source>
        <translation>Ergebnis: 0</translation>
    </message>
    <message>
        <source>Your Answer: </source>
        <translation>Ihre Antwort: </translation>
    </message>
    <message>
        <source>Correct Answer:</source>
        <translation>Richtige Antwort:</translation>
    </message>
    <message>
        <source>Right!</source>
        <translation>Richtig!</translation>
    </message>
    <message>
        <source>Chap. 1 Part 1</source>
        <translation>Kap. 1 Teil 1</translation>
    </message>
    <message>
        <source>Major Mode</source>
        <translation>Dur</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>Show Progress &amp;Report...</source>
        <translation>Fortschrittsbericht an&amp;zeigen...</translation>
    </message>
    <message>
        <source>&amp;New Progress Report</source>
        <translation>&amp;Neuer Fortschrittsbericht</translation>
    </message>
    <message>
        <source>&amp;Open Progress Report...</source>
        <translation>Fortschrittsbericht ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>&amp;Save Progress Report</source>
        <translation>Fortschrittsbericht &amp;speichern</translation>
    </message>
    <message>
        <source>Save Progress Report &amp;As...</source>
        <translation>Fortschrittsbericht speichern &amp;unter...</translation>
    </message>
    <message>
        <source>&amp;Print Progress Report...</source>
        <translation>Fortschrittsbericht &amp;drucken...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>&amp;Playback Settings...</source>
        <translation>&amp;Wiedergabe-Einstellungen...</translation>
    </message>
    <message>
        <source>&amp;Custom Exercises...</source>
        <translation>&amp;Eigene Übungen...</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Optionen...</translation>
    </message>
    <message>
        <source>Chord &amp;View</source>
        <translation>&amp;Akkordansicht</translation>
    </message>
    <message>
        <source>&amp;Chapters</source>
        <translation>&amp;Kapitel</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Contents...</source>
        <translation>&amp;Inhalt...</translation>
    </message>
    <message>
        <source>&amp;Search For Help On...</source>
        <translation>&amp;Suche nach Hilfe zu...</translation>
    </message>
    <message>
        <source>&amp;Index...</source>
        <translation>Inde&amp;x...</translation>
    </message>
    <message>
        <source>&amp;About Triadix...</source>
        <translation>Ü&amp;ber Triadix...</translation>
    </message>
    <message>
        <source>&amp;Button</source>
        <translation>&amp;Schaltfläche</translation>
    </message>
    <message>
        <source>Play Chord</source>
        <translation>Akkord spielen</translation>
    </message>
    <message>
        <source>About Chord</source>
        <translation>Über den Akkord</translation>
    </message>
    <message>
        <source>Play a %1 Chord</source>
        <translation>Akkord %1 spielen</translation>
    </message>
    <message>
        <source>About the %1 Chord</source>
        <translation>Über den Akkord %1</translation>
    </message>
    <message>
        <source>Enter plays a new chord</source>
        <translation>Eingabe spielt einen neuen Akkord</translation>
    </message>
    <message>
        <source>Choose a chapter from the Chapters menu, then press Start.</source>
        <translation>Wählen Sie ein Kapitel im Menü „Kapitel“ und drücken Sie dann „Start“.</translation>
    </message>
    <message>
        <source>F%1 answers with this chord; a right-click or the Menu key plays it</source>
        <translation>F%1 antwortet mit diesem Akkord; ein Rechtsklick oder die Menütaste spielt ihn</translation>
    </message>
    <message>
        <source>Enter starts the exercise; a right-click opens the Chapters menu</source>
        <translation>Eingabe startet die Übung; ein Rechtsklick öffnet das Menü „Kapitel“</translation>
    </message>
    <message>
        <source>Esc stops the exercise</source>
        <translation>Esc beendet die Übung</translation>
    </message>
</context>
<context>
    <name>ManualHelp</name>
    <message>
        <source>The manual (%1) is not installed.</source>
        <translation>Das Handbuch (%1) ist nicht installiert.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>Der Ordner %1 kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>Another copy of Triadix is still setting up the manual.</source>
        <translation>Eine andere Instanz von Triadix richtet das Handbuch gerade noch ein.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be written.</source>
        <translation>In den Ordner %1 kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>%1 is not a compiled manual.</source>
        <translation>%1 ist kein kompiliertes Handbuch.</translation>
    </message>
    <message>
        <source>Triadix cannot open its manual.

%1</source>
        <translation>Triadix kann sein Handbuch nicht öffnen.

%1</translation>
    </message>
    <message>
        <source>Triadix Help</source>
        <translation>Triadix-Hilfe</translation>
    </message>
</context>
<context>
    <name>OptionsForm</name>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>File Locations</source>
        <translation>Speicherorte</translation>
    </message>
    <message>
        <source>Progress Reports:</source>
        <translation>Fortschrittsberichte:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Durchsuchen...</translation>
    </message>
    <message>
        <source>Custom Exercises:</source>
        <translation>Eigene Übungen:</translation>
    </message>
    <message>
        <source>Browse..</source>
        <translation>Durchsuchen...</translation>
    </message>
    <message>
        <source>Screen Colors</source>
        <translation>Bildschirmfarben</translation>
    </message>
    <message>
        <source>Text...</source>
        <translation>Text...</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Background...</source>
        <translation>Hintergrund...</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Beispiel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Default Text Color</source>
        <translation>Standard-Textfarbe</translation>
    </message>
    <message>
        <source>Default Background Color</source>
        <translation>Standard-Hintergrundfarbe</translation>
    </message>
    <message>
        <source>High contrast</source>
        <translation>Hoher Kontrast</translation>
    </message>
</context>
<context>
    <name>PlaybackForm</name>
    <message>
        <source>Acoustic Grand Piano</source>
        <translation>Konzertflügel</translation>
    </message>
    <message>
        <source>Bright Acoustic Piano</source>
        <translation>Helles Klavier</translation>
    </message>
    <message>
        <source>Electric Grand Piano</source>
        <translation>Elektrischer Flügel</translation>
    </message>
    <message>
        <source>Honky-tonk Piano</source>
        <translation>Honky-Tonk-Klavier</translation>
    </message>
    <message>
        <source>Electric Piano 1</source>
        <translation>E-Piano 1</translation>
    </message>
    <message>
        <source>Electric Piano 2</source>
        <translation>E-Piano 2</translation>
    </message>
    <message>
        <source>Harpsichord</source>
        <translation>Cembalo</translation>
    </message>
    <message>
        <source>Clavi</source>
        <translation>Clavinet</translation>
    </message>
    <message>
        <source>Celesta</source>
        <translation>Celesta</translation>
    </message>
    <message>
        <source>Glockenspiel</source>
        <translation>Glockenspiel</translation>
    </message>
    <message>
        <source>Music Box</source>
        <translation>Spieldose</translation>
    </message>
    <message>
        <source>Vibraphone</source>
        <translation>Vibraphon</translation>
    </message>
    <message>
        <source>Marimba</source>
        <translation>Marimba</translation>
    </message>
    <message>
        <source>Xylophone</source>
        <translation>Xylophon</translation>
    </message>
    <message>
        <source>Tubular Bells</source>
        <translation>Röhrenglocken</translation>
    </message>
    <message>
        <source>Dulcimer</source>
        <translation>Hackbrett</translation>
    </message>
    <message>
        <source>Drawbar Organ</source>
        <translation>Zugriegelorgel</translation>
    </message>
    <message>
        <source>Percussive Organ</source>
        <translation>Perkussive Orgel</translation>
    </message>
    <message>
        <source>Rock Organ</source>
        <translation>Rockorgel</translation>
    </message>
    <message>
        <source>Church Organ</source>
        <translation>Kirchenorgel</translation>
    </message>
    <message>
        <source>Reed Organ</source>
        <translation>Harmonium</translation>
    </message>
    <message>
        <source>Accordion</source>
        <translation>Akkordeon</translation>
    </message>
    <message>
        <source>Harmonica</source>
        <translation>Mundharmonika</translation>
    </message>
    <message>
        <source>Tango Accordion</source>
        <translation>Tango-Akkordeon</translation>
    </message>
    <message>
        <source>Acoustic Guitar (nylon)</source>
        <translation>Akustikgitarre (Nylon)</translation>
    </message>
    <message>
        <source>Acoustic Guitar (steel)</source>
        <translation>Akustikgitarre (Stahl)</translation>
    </message>
    <message>
        <source>Electric Guitar (jazz)</source>
        <translation>E-Gitarre (Jazz)</translation>
    </message>
    <message>
        <source>Electric Guitar (clean)</source>
        <translation>E-Gitarre (clean)</translation>
    </message>
    <message>
        <source>Electric Guitar (muted)</source>
        <translation>E-Gitarre (gedämpft)</translation>
    </message>
    <message>
        <source>Overdriven Guitar</source>
        <translation>Übersteuerte Gitarre</translation>
    </message>
    <message>
        <source>Distortion Guitar</source>
        <translation>Verzerrte Gitarre</translation>
    </message>
    <message>
        <source>Guitar Harmonics</source>
        <translation>Gitarren-Flageolett</translation>
    </message>
    <message>
        <source>Acoustic Bass</source>
        <translation>Akustikbass</translation>
    </message>
    <message>
        <source>Electric Bass (finger)</source>
        <translation>E-Bass (Finger)</translation>
    </message>
    <message>
        <source>Electric Bass (pick)</source>
        <translation>E-Bass (Plektrum)</translation>
    </message>
    <message>
        <source>Fretless Bass</source>
        <translation>Bundloser Bass</translation>
    </message>
    <message>
        <source>Slap Bass 1</source>
        <translation>Slap-Bass 1</translation>
    </message>
    <message>
        <source>Slap Bass 2</source>
        <translation>Slap-Bass 2</translation>
    </message>
    <message>
        <source>Synth Bass 1</source>
        <translation>Synth-Bass 1</translation>
    </message>
    <message>
        <source>Synth Bass 2</source>
        <translation>Synth-Bass 2</translation>
    </message>
    <message>
        <source>Violin</source>
        <translation>Violine</translation>
    </message>
    <message>
        <source>Viola</source>
        <translation>Viola</translation>
    </message>
    <message>
        <source>Cello</source>
        <translation>Violoncello</translation>
    </message>
    <message>
        <source>Contrabass</source>
        <translation>Kontrabass</translation>
    </message>
    <message>
        <source>Tremolo Strings</source>
        <translation>Tremolo-Streicher</translation>
    </message>
    <message>
        <source>Pizzicato Strings</source>
        <translation>Pizzicato-Streicher</translation>
    </message>
    <message>
        <source>Orchestral Harp</source>
        <translation>Orchesterharfe</translation>
    </message>
    <message>
        <source>Timpani</source>
        <translation>Pauken</translation>
    </message>
    <message>
        <source>String Ensemble 1</source>
        <translation>Streicherensemble 1</translation>
    </message>
    <message>
        <source>String Ensemble 2</source>
        <translation>Streicherensemble 2</translation>
    </message>
    <message>
        <source>Synth Strings 1</source>
        <translation>Synth-Streicher 1</translation>
    </message>
    <message>
        <source>Synth Strings 2</source>
        <translation>Synth-Streicher 2</translation>
    </message>
    <message>
        <source>Choir Aahs</source>
        <translation>Chor (Aah)</translation>
    </message>
    <message>
        <source>Voice Oohs</source>
        <translation>Stimme (Ooh)</translation>
    </message>
    <message>
        <source>Synth Voice</source>
        <translation>Synth-Stimme</translation>
    </message>
    <message>
        <source>Orchestra Hit</source>
        <translation>Orchesterschlag</translation>
    </message>
    <message>
        <source>Trumpet</source>
        <translation>Trompete</translation>
    </message>
    <message>
        <source>Trombone</source>
        <translation>Posaune</translation>
    </message>
    <message>
        <source>Tuba</source>
        <translation>Tuba</translation>
    </message>
    <message>
        <source>Muted Trumpet</source>
        <translation>Gedämpfte Trompete</translation>
    </message>
    <message>
        <source>French Horn</source>
        <translation>Waldhorn</translation>
    </message>
    <message>
        <source>Brass Section</source>
        <translation>Blechbläsersatz</translation>
    </message>
    <message>
        <source>Synth Brass 1</source>
        <translation>Synth-Blechbläser 1</translation>
    </message>
    <message>
        <source>Synth Brass 2</source>
        <translation>Synth-Blechbläser 2</translation>
    </message>
    <message>
        <source>Soprano Sax</source>
        <translation>Sopransaxophon</translation>
    </message>
    <message>
        <source>Alto Sax</source>
        <translation>Altsaxophon</translation>
    </message>
    <message>
        <source>Tenor Sax</source>
        <translation>Tenorsaxophon</translation>
    </message>
    <message>
        <source>Baritone Sax</source>
        <translation>Baritonsaxophon</translation>
    </message>
    <message>
        <source>Oboe</source>
        <translation>Oboe</translation>
    </message>
    <message>
        <source>English Horn</source>
        <translation>Englischhorn</translation>
    </message>
    <message>
        <source>Bassoon</source>
        <translation>Fagott</translation>
    </message>
    <message>
        <source>Clarinet</source>
        <translation>Klarinette</translation>
    </message>
    <message>
        <source>Piccolo</source>
        <translation>Piccoloflöte</translation>
    </message>
    <message>
        <source>Flute</source>
        <translation>Querflöte</translation>
    </message>
    <message>
        <source>Recorder</source>
        <translation>Blockflöte</translation>
    </message>
    <message>
        <source>Pan Flute</source>
        <translation>Panflöte</translation>
    </message>
    <message>
        <source>Blown Bottle</source>
        <translation>Flaschenflöte</translation>
    </message>
    <message>
        <source>Shakuhachi</source>
        <translation>Shakuhachi</translation>
    </message>
    <message>
        <source>Whistle</source>
        <translation>Pfeifen</translation>
    </message>
    <message>
        <source>Ocarina</source>
        <translation>Okarina</translation>
    </message>
    <message>
        <source>Lead 1 (square)</source>
        <translation>Lead 1 (Rechteck)</translation>
    </message>
    <message>
        <source>Lead 2 (sawtooth)</source>
        <translation>Lead 2 (Sägezahn)</translation>
    </message>
    <message>
        <source>Lead 3 (calliope)</source>
        <translation>Lead 3 (Calliope)</translation>
    </message>
    <message>
        <source>Lead 4 (chiff)</source>
        <translation>Lead 4 (Chiff)</translation>
    </message>
    <message>
        <source>Lead 5 (charang)</source>
        <translation>Lead 5 (Charang)</translation>
    </message>
    <message>
        <source>Lead 6 (voice)</source>
        <translation>Lead 6 (Stimme)</translation>
    </message>
    <message>
        <source>Lead 7 (fifths)</source>
        <translation>Lead 7 (Quinten)</translation>
    </message>
    <message>
        <source>Lead 8 (bass + lead)</source>
        <translation>Lead 8 (Bass + Lead)</translation>
    </message>
    <message>
        <source>Pad 1 (new age)</source>
        <translation>Pad 1 (New Age)</translation>
    </message>
    <message>
        <source>Pad 2 (warm)</source>
        <translation>Pad 2 (warm)</translation>
    </message>
    <message>
        <source>Pad 3 (polysynth)</source>
        <translation>Pad 3 (Polysynth)</translation>
    </message>
    <message>
        <source>Pad 4 (choir)</source>
        <translation>Pad 4 (Chor)</translation>
    </message>
    <message>
        <source>Pad 5 (bowed)</source>
        <translation>Pad 5 (gestrichen)</translation>
    </message>
    <message>
        <source>Pad 6 (metallic)</source>
        <translation>Pad 6 (metallisch)</translation>
    </message>
    <message>
        <source>Pad 7 (halo)</source>
        <translation>Pad 7 (Halo)</translation>
    </message>
    <message>
        <source>Pad 8 (sweep)</source>
        <translation>Pad 8 (Sweep)</translation>
    </message>
    <message>
        <source>FX 1 (rain)</source>
        <translation>FX 1 (Regen)</translation>
    </message>
    <message>
        <source>FX 2 (soundtrack)</source>
        <translation>FX 2 (Soundtrack)</translation>
    </message>
    <message>
        <source>FX 3 (crystal)</source>
        <translation>FX 3 (Kristall)</translation>
    </message>
    <message>
        <source>FX 4 (atmosphere)</source>
        <translation>FX 4 (Atmosphäre)</translation>
    </message>
    <message>
        <source>FX 5 (brightness)</source>
        <translation>FX 5 (Helligkeit)</translation>
    </message>
    <message>
        <source>FX 6 (goblins)</source>
        <translation>FX 6 (Kobolde)</translation>
    </message>
    <message>
        <source>FX 7 (echoes)</source>
        <translation>FX 7 (Echos)</translation>
    </message>
    <message>
        <source>FX 8 (sci-fi)</source>
        <translation>FX 8 (Science-Fiction)</translation>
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
        <translation>Dudelsack</translation>
    </message>
    <message>
        <source>Fiddle</source>
        <translation>Fiedel</translation>
    </message>
    <message>
        <source>Shanai</source>
        <translation>Shanai</translation>
    </message>
    <message>
        <source>Tinkle Bell</source>
        <translation>Glöckchen</translation>
    </message>
    <message>
        <source>Agogo</source>
        <translation>Agogo</translation>
    </message>
    <message>
        <source>Steel Drums</source>
        <translation>Steeldrums</translation>
    </message>
    <message>
        <source>Woodblock</source>
        <translation>Holzblock</translation>
    </message>
    <message>
        <source>Taiko Drum</source>
        <translation>Taiko-Trommel</translation>
    </message>
    <message>
        <source>Melodic Tom</source>
        <translation>Melodische Tom</translation>
    </message>
    <message>
        <source>Synth Drum</source>
        <translation>Synth-Trommel</translation>
    </message>
    <message>
        <source>Reverse Cymbal</source>
        <translation>Umgekehrtes Becken</translation>
    </message>
    <message>
        <source>Guitar Fret Noise</source>
        <translation>Gitarren-Bundgeräusch</translation>
    </message>
    <message>
        <source>Breath Noise</source>
        <translation>Atemgeräusch</translation>
    </message>
    <message>
        <source>Seashore</source>
        <translation>Meeresrauschen</translation>
    </message>
    <message>
        <source>Bird Tweet</source>
        <translation>Vogelgezwitscher</translation>
    </message>
    <message>
        <source>Telephone Ring</source>
        <translation>Telefonklingeln</translation>
    </message>
    <message>
        <source>Helicopter</source>
        <translation>Hubschrauber</translation>
    </message>
    <message>
        <source>Applause</source>
        <translation>Applaus</translation>
    </message>
    <message>
        <source>Gunshot</source>
        <translation>Schuss</translation>
    </message>
    <message>
        <source>.5 Second</source>
        <translation>0,5 Sekunden</translation>
    </message>
    <message>
        <source>1 Second</source>
        <translation>1 Sekunde</translation>
    </message>
    <message>
        <source>1.5 Seconds</source>
        <translation>1,5 Sekunden</translation>
    </message>
    <message>
        <source>2 Seconds</source>
        <translation>2 Sekunden</translation>
    </message>
    <message>
        <source>Playback Settings</source>
        <translation>Wiedergabe-Einstellungen</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Anhören</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>Chord Duration</source>
        <translation>Akkorddauer</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Output MIDI Channel: %1</source>
        <translation>MIDI-Ausgabekanal: %1</translation>
    </message>
    <message>
        <source>Program: %1</source>
        <translation>Programm: %1</translation>
    </message>
    <message>
        <source>Output MIDI Channel</source>
        <translation>MIDI-Ausgabekanal</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Programm</translation>
    </message>
</context>
<context>
    <name>PrintForm</name>
    <message>
        <source>Print Progress Report</source>
        <translation>Fortschrittsbericht drucken</translation>
    </message>
    <message>
        <source>What to print</source>
        <translation>Druckumfang</translation>
    </message>
    <message>
        <source>A complete report with all chapters</source>
        <translation>Den ganzen Bericht mit allen Kapiteln</translation>
    </message>
    <message>
        <source>A partial report of only:</source>
        <translation>Nur einen Teilbericht für:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
</context>
<context>
    <name>PrintSplash</name>
    <message>
        <source>Printing</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Currently Printing:</source>
        <translation>Es wird gedruckt:</translation>
    </message>
    <message>
        <source>on</source>
        <comment>Currently printing: the document, on the printer</comment>
        <translation>auf</translation>
    </message>
</context>
<context>
    <name>ProgressForm</name>
    <message>
        <source>Progress Report</source>
        <translation>Fortschrittsbericht</translation>
    </message>
    <message>
        <source>Sort by Date</source>
        <translation>Nach Datum</translation>
    </message>
    <message>
        <source>Sort by Part</source>
        <translation>Nach Teil</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Alle löschen</translation>
    </message>
    <message>
        <source>Delete Selection</source>
        <translation>Auswahl löschen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Delete this selected item?</source>
        <translation>Den ausgewählten Eintrag löschen?</translation>
    </message>
    <message numerus="yes">
        <source>Delete these %n selected items?</source>
        <translation>
            <numerusform>Den %n ausgewählten Eintrag löschen?</numerusform>
            <numerusform>Die %n ausgewählten Einträge löschen?</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete all the scores for this Chapter?</source>
        <translation>Alle Ergebnisse dieses Kapitels löschen?</translation>
    </message>
    <message>
        <source>There are no items selected.</source>
        <translation>Es sind keine Einträge ausgewählt.</translation>
    </message>
    <message>
        <source>Clear Selection</source>
        <translation>Auswahl löschen</translation>
    </message>
</context>
<context>
    <name>QtLinePrinter</name>
    <message>
        <source>The printer has no font named &quot;%1&quot;.</source>
        <translation>Der Drucker hat keine Schrift namens „%1“.</translation>
    </message>
    <message>
        <source>A font of %1 points cannot be printed.</source>
        <translation>Eine Schrift in %1 Punkt kann nicht gedruckt werden.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; could not be started.</source>
        <translation>Der Drucker „%1“ konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>The printer could not start a new page.</source>
        <translation>Der Drucker konnte keine neue Seite beginnen.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; reported an error.</source>
        <translation>Der Drucker „%1“ hat einen Fehler gemeldet.</translation>
    </message>
    <message>
        <source>The document could not be sent to &quot;%1&quot;.</source>
        <translation>Das Dokument konnte nicht an „%1“ gesendet werden.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be written (%2).</source>
        <translation>Die Datei „%1“ konnte nicht geschrieben werden (%2).</translation>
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
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
    </message>
</context>
<context>
    <name>ReportPrint</name>
    <message>
        <source>Triadix Progress Report</source>
        <translation>Triadix – Fortschrittsbericht</translation>
    </message>
    <message>
        <source>The progress report was not printed.
%1</source>
        <translation>Der Fortschrittsbericht wurde nicht gedruckt.
%1</translation>
    </message>
    <message>
        <source>Print Progress Report</source>
        <translation>Fortschrittsbericht drucken</translation>
    </message>
    <message>
        <source>Chapter %1</source>
        <translation>Kapitel %1</translation>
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
        <translation>Bewertung</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Uhrzeit</translation>
    </message>
    <message>
        <source>Part</source>
        <translation>Teil</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Tongeschlecht</translation>
    </message>
    <message>
        <source>Chords</source>
        <translation>Akkorde</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>%1, part %2, %3, %4 chords, score %5 percent</source>
        <translation>%1, Teil %2, %3, %4 Akkorde, Ergebnis %5 Prozent</translation>
    </message>
</context>
<context>
    <name>Spelling</name>
    <message>
        <source>C major</source>
        <translation>C-Dur</translation>
    </message>
    <message>
        <source>D♭ major</source>
        <translation>Des-Dur</translation>
    </message>
    <message>
        <source>D major</source>
        <translation>D-Dur</translation>
    </message>
    <message>
        <source>E♭ major</source>
        <translation>Es-Dur</translation>
    </message>
    <message>
        <source>E major</source>
        <translation>E-Dur</translation>
    </message>
    <message>
        <source>F major</source>
        <translation>F-Dur</translation>
    </message>
    <message>
        <source>F♯ major</source>
        <translation>Fis-Dur</translation>
    </message>
    <message>
        <source>G major</source>
        <translation>G-Dur</translation>
    </message>
    <message>
        <source>A♭ major</source>
        <translation>As-Dur</translation>
    </message>
    <message>
        <source>A major</source>
        <translation>A-Dur</translation>
    </message>
    <message>
        <source>B♭ major</source>
        <translation>B-Dur</translation>
    </message>
    <message>
        <source>B major</source>
        <translation>H-Dur</translation>
    </message>
    <message>
        <source>C minor</source>
        <translation>c-Moll</translation>
    </message>
    <message>
        <source>C♯ minor</source>
        <translation>cis-Moll</translation>
    </message>
    <message>
        <source>D minor</source>
        <translation>d-Moll</translation>
    </message>
    <message>
        <source>E♭ minor</source>
        <translation>es-Moll</translation>
    </message>
    <message>
        <source>E minor</source>
        <translation>e-Moll</translation>
    </message>
    <message>
        <source>F minor</source>
        <translation>f-Moll</translation>
    </message>
    <message>
        <source>F♯ minor</source>
        <translation>fis-Moll</translation>
    </message>
    <message>
        <source>G minor</source>
        <translation>g-Moll</translation>
    </message>
    <message>
        <source>G♯ minor</source>
        <translation>gis-Moll</translation>
    </message>
    <message>
        <source>A minor</source>
        <translation>a-Moll</translation>
    </message>
    <message>
        <source>B♭ minor</source>
        <translation>b-Moll</translation>
    </message>
    <message>
        <source>B minor</source>
        <translation>h-Moll</translation>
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
        <translation>Gehörbildung im vierstimmigen Satz</translation>
    </message>
</context>
<context>
    <name>SpokenNames</name>
    <message>
        <source>one</source>
        <translation>eins</translation>
    </message>
    <message>
        <source>two</source>
        <translation>zwei</translation>
    </message>
    <message>
        <source>three</source>
        <translation>drei</translation>
    </message>
    <message>
        <source>four</source>
        <translation>vier</translation>
    </message>
    <message>
        <source>five</source>
        <translation>fünf</translation>
    </message>
    <message>
        <source>six</source>
        <translation>sechs</translation>
    </message>
    <message>
        <source>seven</source>
        <translation>sieben</translation>
    </message>
    <message>
        <source>six four</source>
        <translation>sechs vier</translation>
    </message>
    <message>
        <source>six five</source>
        <translation>sechs fünf</translation>
    </message>
    <message>
        <source>four three</source>
        <translation>vier drei</translation>
    </message>
    <message>
        <source>four two</source>
        <translation>vier zwei</translation>
    </message>
    <message>
        <source>C major</source>
        <translation>C-Dur</translation>
    </message>
    <message>
        <source>C minor</source>
        <translation>c-Moll</translation>
    </message>
    <message>
        <source>C sharp or D flat major</source>
        <translation>Cis-Dur oder Des-Dur</translation>
    </message>
    <message>
        <source>C sharp minor</source>
        <translation>cis-Moll</translation>
    </message>
    <message>
        <source>D major</source>
        <translation>D-Dur</translation>
    </message>
    <message>
        <source>D minor</source>
        <translation>d-Moll</translation>
    </message>
    <message>
        <source>E flat major</source>
        <translation>Es-Dur</translation>
    </message>
    <message>
        <source>E flat or D sharp minor</source>
        <translation>es-Moll oder dis-Moll</translation>
    </message>
    <message>
        <source>E major</source>
        <translation>E-Dur</translation>
    </message>
    <message>
        <source>E minor</source>
        <translation>e-Moll</translation>
    </message>
    <message>
        <source>F major</source>
        <translation>F-Dur</translation>
    </message>
    <message>
        <source>F minor</source>
        <translation>f-Moll</translation>
    </message>
    <message>
        <source>F sharp or G flat major</source>
        <translation>Fis-Dur oder Ges-Dur</translation>
    </message>
    <message>
        <source>F sharp minor</source>
        <translation>fis-Moll</translation>
    </message>
    <message>
        <source>G major</source>
        <translation>G-Dur</translation>
    </message>
    <message>
        <source>G minor</source>
        <translation>g-Moll</translation>
    </message>
    <message>
        <source>A flat major</source>
        <translation>As-Dur</translation>
    </message>
    <message>
        <source>A flat or G sharp minor</source>
        <translation>as-Moll oder gis-Moll</translation>
    </message>
    <message>
        <source>A major</source>
        <translation>A-Dur</translation>
    </message>
    <message>
        <source>A minor</source>
        <translation>a-Moll</translation>
    </message>
    <message>
        <source>B flat major</source>
        <translation>B-Dur</translation>
    </message>
    <message>
        <source>B flat or A sharp minor</source>
        <translation>b-Moll oder ais-Moll</translation>
    </message>
    <message>
        <source>B or C flat major</source>
        <translation>H-Dur oder Ces-Dur</translation>
    </message>
    <message>
        <source>B minor</source>
        <translation>h-Moll</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a chord&apos;s name followed by its quality or figure</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>diminished</source>
        <translation>vermindert</translation>
    </message>
    <message>
        <source>augmented</source>
        <translation>übermäßig</translation>
    </message>
    <message>
        <source>major</source>
        <translation>Dur</translation>
    </message>
    <message>
        <source>minor</source>
        <translation>Moll</translation>
    </message>
    <message>
        <source>half diminished</source>
        <translation>halbvermindert</translation>
    </message>
    <message>
        <source>Italian sixth</source>
        <translation>italienischer Sextakkord</translation>
    </message>
    <message>
        <source>German sixth</source>
        <translation>deutscher Sextakkord</translation>
    </message>
    <message>
        <source>French sixth</source>
        <translation>französischer Sextakkord</translation>
    </message>
    <message>
        <source>Neapolitan sixth</source>
        <translation>neapolitanischer Sextakkord</translation>
    </message>
    <message>
        <source>Neapolitan</source>
        <translation>Neapolitaner</translation>
    </message>
    <message>
        <source>Key of %1</source>
        <translation>Tonart %1</translation>
    </message>
    <message>
        <source>Chord %1</source>
        <translation>Akkord %1</translation>
    </message>
    <message>
        <source>Score %1 percent</source>
        <translation>Ergebnis %1 Prozent</translation>
    </message>
    <message>
        <source>Right. %1.</source>
        <translation>Richtig. %1.</translation>
    </message>
    <message>
        <source>Wrong. It was %1. %2.</source>
        <translation>Falsch. Es war %1. %2.</translation>
    </message>
</context>
</TS>
