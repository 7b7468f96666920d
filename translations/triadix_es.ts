<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>AppRoot</name>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit Triadix</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BrowseForm</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Progress Report Location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom Exercise Location</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CCustomFile</name>
    <message>
        <source>Custom Exercise: Untitled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CustomExercise: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom Exercises (*.tdc)|*.tdc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record %1 of &quot;%2&quot; is one chord more than the %3 a custom exercise holds.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record %1 of &quot;%2&quot; is not a chord of a custom exercise.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid Custom Exercise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the current custom exercise?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Custom Exercise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CExercise</name>
    <message>
        <source>You haven&apos;t identified the current chord yet!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sorry! There has been an error in
 creating a new chord.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There was a minor error in creating some of the sample chords for this exercise. It will probably have no impact upon the exercise.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Triadix Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Triadix Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error Notice</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CPlayer</name>
    <message>
        <source>I was unable to set up MIDI output.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I was unable to set up MIDI output.
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MIDI Configuration Failure</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CProgressReport</name>
    <message>
        <source>Do you wish to record your current score?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Scores</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This will delete all your current information. Continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Progress Report Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Part %1 %2    </source>
        <extracomment>A score line&apos;s part and mode: &quot; Part 2 Minor &quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> chords %1%</source>
        <extracomment>What follows a score line&apos;s number of chords: &quot; chords 80%&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Progress Reports (*.tdp)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shall I save your Progress Report before exiting?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Triadix Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no disk in the drive: 

%1

which is the designated default drive for progress reports.
If you wish to open a progress report after the program has started, 
please use the Open command on the File Menu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Triadix Startup Message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shall I open your current progress report, %1?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Triadix Startup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Welcome to Triadix!
Enter your name to start a new progress report:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Welcome to Triadix</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChooseExForm</name>
    <message>
        <source>Click on an exercise, then click OK:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Major</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mi&amp;nor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chapter %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChordView</name>
    <message>
        <source>You: %1 — Played: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>B</source>
        <comment>the bass voice</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T</source>
        <comment>the tenor voice</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A</source>
        <comment>the alto voice</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S</source>
        <comment>the soprano voice</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C%1</source>
        <comment>the note C of octave %1</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The chord is shown after your answer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chord View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play as arpeggio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play bass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play soprano</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Triadix trains the ear for four-part harmony.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print this help and exit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print the version and exit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play &lt;file&gt; (.sf2 or .sf3) instead of the system&apos;s SoundFont.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print the SoundFonts found, one a line, the one played first, and exit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A progress report (.tdp) to open instead of asking who the student is, or a custom exercise (.tdc) to open in the custom exercise editor.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[file]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1
Try --help for the options.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only one file can be opened at a time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is neither a progress report (.tdp) nor a custom exercise (.tdc).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Curriculum</name>
    <message>
        <source>Ch%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chapter %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Three</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inversions of V7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Four</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Five</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Six</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seven</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eleven</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Twelve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thirteen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fourteen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fifteen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neapolitan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neapolitan 5/3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neapolitan Sixth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sixteen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Augmented Sixth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Italian Augmented Sixth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>German Augmented Sixth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>French Augmented Sixth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Part %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a Chapters menu item: the number, the chords</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CustomForm</name>
    <message>
        <source>&amp;Exercise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New Custom Exercise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open Custom Exercise...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Custom Exercise &amp;As...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save Custom Exercise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print Custom Exercise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Major Key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minor Key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose Chords</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move &gt;&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The maximum number of chords is %1.
Remove a chord if you want to add another.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom Exercise List Full</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete this item?</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Delete these %n items?</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Delete Item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear all items?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear Custom Exercise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Triadix Custom Exercise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>the date and time of printing</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode:  %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Major</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chords in this exercise:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The custom exercise was not printed.
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Custom Exercise</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExerciseController</name>
    <message>
        <source>Make a choice from the Chapters Menu to begin.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Triadix Startup</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileErrors</name>
    <message>
        <source>File Not Found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bad File Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Already Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device I/O Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Already Exists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disk Full</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Too Many Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Unavailable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Permission Denied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Not Ready</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Path/File Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Path Not Found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file name is empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file name &quot;%1&quot; starts with a dot, which would hide the file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file name &quot;%1&quot; has nothing but spaces before its extension.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file name &quot;%1&quot; is too long: it takes %2 bytes, and this system allows at most %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file name &quot;%1&quot; contains a control character, such as a tab or a line break.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file name &quot;%1&quot; contains &quot;%2&quot;. A file name may contain none of these characters: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file name &quot;%1&quot; cannot name a file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid File Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error %1
%2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FluidSynthMidiOut</name>
    <message>
        <source>No SoundFont was found: looked for %1 and %2, then any %3 file, in %4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> or </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The SoundFont %1 could not be loaded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The SoundFont %1 was not loaded: it is not a regular file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No audio output could be opened: tried the %1 driver.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No audio output could be opened: tried the %1 and %2 drivers.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GetUserForm</name>
    <message>
        <source>Triadix Progress Reports</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The following progress reports have been found on this disk. Please choose one to open:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GuardedApplication</name>
    <message>
        <source>An internal error stopped the last action:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>an exception of unknown type</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KeyNames</name>
    <message>
        <source>C Major</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C Minor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C#/Db Major</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C# Minor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>D Major</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>D Minor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eb Major</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eb/D# Minor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E Major</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E Minor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F Major</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F Minor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F#/Gb Major</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F# Minor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>G Major</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>G Minor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ab Major</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ab/G# Minor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A Major</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A Minor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bb Major</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bb/A# Minor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>B/Cb Major</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>B Minor</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LabelTexts</name>
    <message>
        <source>Chapter %1 Part %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Major Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minor Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key Of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chord #%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Score:  %1%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your Answer:  %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Correct Answer:  %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainForm</name>
    <message>
        <source>Triadix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play New Chord</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Answer Buttons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Control Buttons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play Tonic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repeat Chord</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play My Answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key of C Major</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chord #</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Score: 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your Answer: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Correct Answer:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chap. 1 Part 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Major Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Progress &amp;Report...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New Progress Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open Progress Report...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save Progress Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Progress Report &amp;As...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print Progress Report...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Playback Settings...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Custom Exercises...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chord &amp;View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Chapters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Contents...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Search For Help On...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Index...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About Triadix...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play Chord</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Chord</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play a %1 Chord</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About the %1 Chord</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This has not yet been implemented.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Triadix Information</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OptionsForm</name>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Locations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Progress Reports:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom Exercises:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse..</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screen Colors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sample</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlaybackForm</name>
    <message>
        <source>Acoustic Grand Piano</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bright Acoustic Piano</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Electric Grand Piano</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Honky-tonk Piano</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Electric Piano 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Electric Piano 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Harpsichord</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clavi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Celesta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Glockenspiel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Music Box</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vibraphone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marimba</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Xylophone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tubular Bells</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dulcimer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drawbar Organ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Percussive Organ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rock Organ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Church Organ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reed Organ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accordion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Harmonica</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tango Accordion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acoustic Guitar (nylon)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acoustic Guitar (steel)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Electric Guitar (jazz)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Electric Guitar (clean)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Electric Guitar (muted)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overdriven Guitar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distortion Guitar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guitar Harmonics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acoustic Bass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Electric Bass (finger)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Electric Bass (pick)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fretless Bass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slap Bass 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slap Bass 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synth Bass 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synth Bass 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Violin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Viola</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cello</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contrabass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tremolo Strings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pizzicato Strings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orchestral Harp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timpani</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>String Ensemble 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>String Ensemble 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synth Strings 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synth Strings 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choir Aahs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voice Oohs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synth Voice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orchestra Hit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trumpet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trombone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tuba</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Muted Trumpet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>French Horn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brass Section</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synth Brass 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synth Brass 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soprano Sax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alto Sax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tenor Sax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Baritone Sax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oboe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>English Horn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bassoon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clarinet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Piccolo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recorder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pan Flute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blown Bottle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shakuhachi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Whistle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ocarina</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lead 1 (square)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lead 2 (sawtooth)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lead 3 (calliope)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lead 4 (chiff)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lead 5 (charang)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lead 6 (voice)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lead 7 (fifths)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lead 8 (bass + lead)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pad 1 (new age)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pad 2 (warm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pad 3 (polysynth)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pad 4 (choir)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pad 5 (bowed)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pad 6 (metallic)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pad 7 (halo)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pad 8 (sweep)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FX 1 (rain)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FX 2 (soundtrack)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FX 3 (crystal)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FX 4 (atmosphere)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FX 5 (brightness)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FX 6 (goblins)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FX 7 (echoes)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FX 8 (sci-fi)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sitar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Banjo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shamisen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Koto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kalimba</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bagpipe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fiddle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shanai</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tinkle Bell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Agogo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Steel Drums</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Woodblock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Taiko Drum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Melodic Tom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synth Drum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reverse Cymbal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guitar Fret Noise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Breath Noise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seashore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bird Tweet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Telephone Ring</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Helicopter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Applause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gunshot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>.5 Second</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 Second</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1.5 Seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2 Seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playback Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sample</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chord Duration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output MIDI Channel: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PrintForm</name>
    <message>
        <source>Print Progress Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What to print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A complete report with all chapters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A partial report of only:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PrintSplash</name>
    <message>
        <source>Printing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Currently Printing:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>on</source>
        <comment>Currently printing: the document, on the printer</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProgressForm</name>
    <message>
        <source>Progress Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort by Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort by Part</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete this selected item?</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Delete these %n selected items?</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Delete all the scores for this Chapter?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are no items selected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear Selection</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QtLinePrinter</name>
    <message>
        <source>The printer has no font named &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A font of %1 points cannot be printed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; could not be started.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The printer could not start a new page.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; reported an error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The document could not be sent to &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be written (%2).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QtPrompts</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReportPrint</name>
    <message>
        <source>Triadix Progress Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The progress report was not printed.
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Progress Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chapter %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>the date and time of printing</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScoresModel</name>
    <message>
        <source>Score</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Part</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chords</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Result</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Spelling</name>
    <message>
        <source>C major</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>D♭ major</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>D major</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E♭ major</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E major</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F major</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F♯ major</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>G major</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A♭ major</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A major</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>B♭ major</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>B major</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C minor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C♯ minor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>D minor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E♭ minor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E minor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F minor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F♯ minor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>G minor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>G♯ minor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A minor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>B♭ minor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>B minor</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SplashForm</name>
    <message>
        <source>Triadix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ear training in four-part harmony</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
