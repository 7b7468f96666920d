<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>AboutForm</name>
    <message>
        <source>About Triadix</source>
        <translation>Acerca de Triadix</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>Copyright © 2026 The Triadix developers</source>
        <translation>Copyright © 2026 Los desarrolladores de Triadix</translation>
    </message>
    <message>
        <source>Licence: %1</source>
        <translation>Licencia: %1</translation>
    </message>
    <message>
        <source>SoundFont</source>
        <translation>SoundFont</translation>
    </message>
    <message>
        <source>Libraries</source>
        <translation>Bibliotecas</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>No SoundFont loaded</source>
        <translation>No hay ningún SoundFont cargado</translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation>Archivo: %1</translation>
    </message>
    <message>
        <source>Path: %1</source>
        <translation>Ruta: %1</translation>
    </message>
    <message>
        <source>The file holds no SoundFont information that could be read.</source>
        <translation>El archivo no contiene información de SoundFont que se pueda leer.</translation>
    </message>
    <message>
        <source>Name: %1</source>
        <translation>Nombre: %1</translation>
    </message>
    <message>
        <source>Copyright: %1</source>
        <translation>Copyright: %1</translation>
    </message>
    <message>
        <source>Engineers: %1</source>
        <translation>Ingenieros: %1</translation>
    </message>
    <message>
        <source>The file names no copyright holder and no engineers.</source>
        <translation>El archivo no indica ningún titular del copyright ni ningún ingeniero.</translation>
    </message>
    <message>
        <source>Credit: %1 (as its Debian package states)</source>
        <translation>Créditos: %1 (según indica su paquete de Debian)</translation>
    </message>
    <message>
        <source>Comment: %1</source>
        <translation>Comentario: %1</translation>
    </message>
    <message>
        <source>%1 %2, licence %3</source>
        <translation>%1 %2, licencia %3</translation>
    </message>
</context>
<context>
    <name>AnswerHistory</name>
    <message>
        <source>A row just written cannot be read back.</source>
        <translation>Una fila recién escrita no se puede volver a leer.</translation>
    </message>
    <message>
        <source>The journal cannot be kept beside the database.</source>
        <translation>El diario no se puede guardar junto a la base de datos.</translation>
    </message>
    <message>
        <source>It was written by a newer version of Triadix (its version %1, this one reads up to %2) and is left as it is.</source>
        <translation>Lo escribió una versión más reciente de Triadix (su versión %1; esta lee hasta la %2) y se deja como está.</translation>
    </message>
    <message>
        <source>It is damaged.</source>
        <translation>Está dañado.</translation>
    </message>
    <message>
        <source>%1 (the folder cannot be written)</source>
        <translation>%1 (no se puede escribir en la carpeta)</translation>
    </message>
    <message>
        <source>It is damaged and could not be set aside as &quot;%1&quot;.</source>
        <translation>Está dañado y no se ha podido apartar como «%1».</translation>
    </message>
    <message>
        <source>The answer history &quot;%1&quot; is damaged. It has been set aside as &quot;%2&quot;, and a new history begins.</source>
        <translation>El historial de respuestas «%1» está dañado. Se ha apartado como «%2» y comienza un historial nuevo.</translation>
    </message>
    <message>
        <source>Triadix Answer History</source>
        <translation>Historial de respuestas de Triadix</translation>
    </message>
    <message>
        <source>The answers cannot be kept in the answer history &quot;%1&quot;:

%2

The drill goes on; its answers are not kept.</source>
        <translation>Las respuestas no se pueden guardar en el historial de respuestas «%1»:

%2

El ejercicio continúa; sus respuestas no se guardan.</translation>
    </message>
</context>
<context>
    <name>AppRoot</name>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>¿Seguro que desea salir?</translation>
    </message>
    <message>
        <source>Exit Triadix</source>
        <translation>Salir de Triadix</translation>
    </message>
</context>
<context>
    <name>BrowseForm</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Progress Report Location</source>
        <translation>Ubicación de los informes de progreso</translation>
    </message>
    <message>
        <source>Custom Exercise Location</source>
        <translation>Ubicación de los ejercicios personalizados</translation>
    </message>
</context>
<context>
    <name>CCustomFile</name>
    <message>
        <source>Custom Exercise: Untitled</source>
        <translation>Ejercicio personalizado: Sin título</translation>
    </message>
    <message>
        <source>CustomExercise: %1</source>
        <translation>Ejercicio personalizado: %1</translation>
    </message>
    <message>
        <source>Custom Exercises (*.tdc)|*.tdc</source>
        <translation>Ejercicios personalizados (*.tdc)|*.tdc</translation>
    </message>
    <message>
        <source>Record %1 of &quot;%2&quot; is one chord more than the %3 a custom exercise holds.</source>
        <translation>El registro %1 de «%2» es un acorde más de los %3 que admite un ejercicio personalizado.</translation>
    </message>
    <message>
        <source>Record %1 of &quot;%2&quot; is not a chord of a custom exercise.</source>
        <translation>El registro %1 de «%2» no es un acorde de un ejercicio personalizado.</translation>
    </message>
    <message>
        <source>Invalid Custom Exercise</source>
        <translation>Ejercicio personalizado no válido</translation>
    </message>
    <message>
        <source>Save the current custom exercise?</source>
        <translation>¿Desea guardar el ejercicio personalizado actual?</translation>
    </message>
    <message>
        <source>Save Custom Exercise</source>
        <translation>Guardar ejercicio personalizado</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sin título</translation>
    </message>
</context>
<context>
    <name>CExercise</name>
    <message>
        <source>You haven&apos;t identified the current chord yet!</source>
        <translation>¡Aún no ha identificado el acorde actual!</translation>
    </message>
    <message>
        <source>Sorry! There has been an error in
 creating a new chord.</source>
        <translation>¡Lo sentimos! Se ha producido un error al
 crear un acorde nuevo.</translation>
    </message>
    <message>
        <source>There was a minor error in creating some of the sample chords for this exercise. It will probably have no impact upon the exercise.</source>
        <translation>Se produjo un error menor al crear algunos de los acordes de muestra de este ejercicio. Probablemente no afectará al ejercicio.</translation>
    </message>
    <message>
        <source>Triadix Error</source>
        <translation>Error de Triadix</translation>
    </message>
    <message>
        <source>Triadix Help</source>
        <translation>Ayuda de Triadix</translation>
    </message>
    <message>
        <source>Error Notice</source>
        <translation>Aviso de error</translation>
    </message>
</context>
<context>
    <name>CPlayer</name>
    <message>
        <source>I was unable to set up MIDI output.</source>
        <translation>No se pudo configurar la salida MIDI.</translation>
    </message>
    <message>
        <source>I was unable to set up MIDI output.
%1</source>
        <translation>No se pudo configurar la salida MIDI.
%1</translation>
    </message>
    <message>
        <source>MIDI Configuration Failure</source>
        <translation>Error de configuración MIDI</translation>
    </message>
</context>
<context>
    <name>CProgressReport</name>
    <message>
        <source>Do you wish to record your current score?</source>
        <translation>¿Desea registrar su puntuación actual?</translation>
    </message>
    <message>
        <source>Save Scores</source>
        <translation>Guardar puntuaciones</translation>
    </message>
    <message>
        <source>This will delete all your current information. Continue?</source>
        <translation>Se borrará toda su información actual. ¿Desea continuar?</translation>
    </message>
    <message>
        <source>Progress Report Warning</source>
        <translation>Aviso del informe de progreso</translation>
    </message>
    <message>
        <source> Part %1 %2    </source>
        <extracomment>A score line&apos;s part and mode: &quot; Part 2 Minor &quot;</extracomment>
        <translation> Parte %1 %2    </translation>
    </message>
    <message>
        <source> chords %1%</source>
        <extracomment>What follows a score line&apos;s number of chords: &quot; chords 80%&quot;</extracomment>
        <translation> acordes %1%</translation>
    </message>
    <message>
        <source>Progress Reports (*.tdp)</source>
        <translation>Informes de progreso (*.tdp)</translation>
    </message>
    <message>
        <source>Shall I save your Progress Report before exiting?</source>
        <translation>¿Desea guardar su informe de progreso antes de salir?</translation>
    </message>
    <message>
        <source>Triadix Exit</source>
        <translation>Salir de Triadix</translation>
    </message>
    <message>
        <source>There is no disk in the drive: 

%1

which is the designated default drive for progress reports.
If you wish to open a progress report after the program has started, 
please use the Open command on the File Menu.</source>
        <translation>No hay ningún disco en la unidad: 

%1

que es la unidad predeterminada para los informes de progreso.
Si desea abrir un informe de progreso una vez iniciado el programa, 
use la orden Abrir del menú Archivo.</translation>
    </message>
    <message>
        <source>Triadix Startup Message</source>
        <translation>Mensaje de inicio de Triadix</translation>
    </message>
    <message>
        <source>Shall I open your current progress report, %1?</source>
        <translation>¿Desea abrir su informe de progreso actual, %1?</translation>
    </message>
    <message>
        <source>Triadix Startup</source>
        <translation>Inicio de Triadix</translation>
    </message>
    <message>
        <source>Welcome to Triadix!
Enter your name to start a new progress report:</source>
        <translation>¡Le damos la bienvenida a Triadix!
Escriba su nombre para empezar un informe de progreso nuevo:</translation>
    </message>
    <message>
        <source>Welcome to Triadix</source>
        <translation>Bienvenida a Triadix</translation>
    </message>
</context>
<context>
    <name>ChooseExForm</name>
    <message>
        <source>Click on an exercise, then click OK:</source>
        <translation>Haga clic en un ejercicio y luego en Aceptar:</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modo</translation>
    </message>
    <message>
        <source>&amp;Major</source>
        <translation>&amp;Mayor</translation>
    </message>
    <message>
        <source>Mi&amp;nor</source>
        <translation>Me&amp;nor</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Chapter %1</source>
        <translation>Capítulo %1</translation>
    </message>
</context>
<context>
    <name>ChordView</name>
    <message>
        <source>You: %1 — Played: %2</source>
        <translation>Respuesta: %1 — Sonó: %2</translation>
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
        <translation>C</translation>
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
        <translation>El acorde se muestra después de su respuesta.</translation>
    </message>
    <message>
        <source>Chord View</source>
        <translation>Vista del acorde</translation>
    </message>
    <message>
        <source>Play as arpeggio</source>
        <translation>Tocar arpegiado</translation>
    </message>
    <message>
        <source>Play bass</source>
        <translation>Tocar bajo</translation>
    </message>
    <message>
        <source>Play soprano</source>
        <translation>Tocar soprano</translation>
    </message>
    <message>
        <source>C</source>
        <comment>the note C, spoken</comment>
        <translation>do</translation>
    </message>
    <message>
        <source>D</source>
        <comment>the note D, spoken</comment>
        <translation>re</translation>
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
        <translation>%1 doble bemol</translation>
    </message>
    <message>
        <source>%1 flat</source>
        <comment>the note %1 lowered a semitone, spoken</comment>
        <translation>%1 bemol</translation>
    </message>
    <message>
        <source>%1 sharp</source>
        <comment>the note %1 raised a semitone, spoken</comment>
        <translation>%1 sostenido</translation>
    </message>
    <message>
        <source>%1 double sharp</source>
        <comment>the note %1 raised two semitones, spoken</comment>
        <translation>%1 doble sostenido</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a spoken note&apos;s name and its octave</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 major</source>
        <comment>a key, spoken</comment>
        <translation>%1 mayor</translation>
    </message>
    <message>
        <source>%1 minor</source>
        <comment>a key, spoken</comment>
        <translation>%1 menor</translation>
    </message>
    <message>
        <source>Bass %1, tenor %2, alto %3, soprano %4; %5 in %6</source>
        <comment>the chord shown, spoken: its notes, its name and its key</comment>
        <translation>Bajo %1, tenor %2, contralto %3, soprano %4; %5 en %6</translation>
    </message>
    <message>
        <source>%1; you answered %2</source>
        <comment>the chord shown, spoken, then the wrong answer given to it</comment>
        <translation>%1; su respuesta fue %2</translation>
    </message>
    <message>
        <source>Shortcut: %1</source>
        <translation>Atajo de teclado: %1</translation>
    </message>
    <message>
        <source>%1 plays it as an arpeggio, %2 the bass, %3 the soprano; %4 or Esc goes back to the main window</source>
        <translation>%1 toca el acorde arpegiado, %2 el bajo, %3 la voz de soprano; %4 o Esc vuelve a la ventana principal</translation>
    </message>
    <message>
        <source>About this chord</source>
        <translation>Acerca de este acorde</translation>
    </message>
    <message>
        <source>Opens the manual at this chord&apos;s theory page</source>
        <translation>Abre el manual en la página de teoría de este acorde</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Triadix trains the ear for four-part harmony.</source>
        <translation>Triadix entrena el oído para la armonía a cuatro voces.</translation>
    </message>
    <message>
        <source>Print this help and exit.</source>
        <translation>Muestra esta ayuda y sale.</translation>
    </message>
    <message>
        <source>Print the version and exit.</source>
        <translation>Muestra la versión y sale.</translation>
    </message>
    <message>
        <source>Play &lt;file&gt; (.sf2 or .sf3) instead of the system&apos;s SoundFont.</source>
        <translation>Usa &lt;file&gt; (.sf2 o .sf3) en lugar del SoundFont del sistema.</translation>
    </message>
    <message>
        <source>file</source>
        <translation>file</translation>
    </message>
    <message>
        <source>Print the SoundFonts found, one a line, the one played first, and exit.</source>
        <translation>Muestra los SoundFonts encontrados, uno por línea, primero el que se usa, y sale.</translation>
    </message>
    <message>
        <source>A progress report (.tdp) to open instead of asking who the student is, or a custom exercise (.tdc) to open in the custom exercise editor.</source>
        <translation>Un informe de progreso (.tdp) que abrir en lugar de preguntar quién es el alumno, o un ejercicio personalizado (.tdc) que abrir en el editor de ejercicios personalizados.</translation>
    </message>
    <message>
        <source>[file]</source>
        <translation>[file]</translation>
    </message>
    <message>
        <source>%1
Try --help for the options.</source>
        <translation>%1
Pruebe --help para ver las opciones.</translation>
    </message>
    <message>
        <source>Only one file can be opened at a time.</source>
        <translation>Solo se puede abrir un archivo cada vez.</translation>
    </message>
    <message>
        <source>%1 is neither a progress report (.tdp) nor a custom exercise (.tdc).</source>
        <translation>%1 no es un informe de progreso (.tdp) ni un ejercicio personalizado (.tdc).</translation>
    </message>
</context>
<context>
    <name>Curriculum</name>
    <message>
        <source>Ch%1: %2</source>
        <translation>Cap. %1: %2</translation>
    </message>
    <message>
        <source>Chapter %1: %2</source>
        <translation>Capítulo %1: %2</translation>
    </message>
    <message>
        <source>One</source>
        <translation>Uno</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>Dos</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>Tres</translation>
    </message>
    <message>
        <source>Inversions of V7</source>
        <translation>Inversiones de V7</translation>
    </message>
    <message>
        <source>Four</source>
        <translation>Cuatro</translation>
    </message>
    <message>
        <source>Five</source>
        <translation>Cinco</translation>
    </message>
    <message>
        <source>Six</source>
        <translation>Seis</translation>
    </message>
    <message>
        <source>Seven</source>
        <translation>Siete</translation>
    </message>
    <message>
        <source>Eight</source>
        <translation>Ocho</translation>
    </message>
    <message>
        <source>Nine</source>
        <translation>Nueve</translation>
    </message>
    <message>
        <source>Ten</source>
        <translation>Diez</translation>
    </message>
    <message>
        <source>Eleven</source>
        <translation>Once</translation>
    </message>
    <message>
        <source>Twelve</source>
        <translation>Doce</translation>
    </message>
    <message>
        <source>Thirteen</source>
        <translation>Trece</translation>
    </message>
    <message>
        <source>Fourteen</source>
        <translation>Catorce</translation>
    </message>
    <message>
        <source>Fifteen</source>
        <translation>Quince</translation>
    </message>
    <message>
        <source>Neapolitan</source>
        <translation>Napolitana</translation>
    </message>
    <message>
        <source>Neapolitan 5/3</source>
        <translation>Napolitana 5/3</translation>
    </message>
    <message>
        <source>Neapolitan Sixth</source>
        <translation>Sexta napolitana</translation>
    </message>
    <message>
        <source>Sixteen</source>
        <translation>Dieciséis</translation>
    </message>
    <message>
        <source>Augmented Sixth</source>
        <translation>Sexta aumentada</translation>
    </message>
    <message>
        <source>Italian Augmented Sixth</source>
        <translation>Sexta aumentada italiana</translation>
    </message>
    <message>
        <source>German Augmented Sixth</source>
        <translation>Sexta aumentada alemana</translation>
    </message>
    <message>
        <source>French Augmented Sixth</source>
        <translation>Sexta aumentada francesa</translation>
    </message>
    <message>
        <source>Part %1: %2</source>
        <translation>Parte %1: %2</translation>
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
        <translation>&amp;Ejercicio</translation>
    </message>
    <message>
        <source>&amp;New Custom Exercise</source>
        <translation>&amp;Nuevo ejercicio personalizado</translation>
    </message>
    <message>
        <source>&amp;Open Custom Exercise...</source>
        <translation>&amp;Abrir ejercicio personalizado...</translation>
    </message>
    <message>
        <source>Save Custom Exercise &amp;As...</source>
        <translation>Guardar ejercicio personalizado &amp;como...</translation>
    </message>
    <message>
        <source>&amp;Save Custom Exercise</source>
        <translation>&amp;Guardar ejercicio personalizado</translation>
    </message>
    <message>
        <source>&amp;Print Custom Exercise</source>
        <translation>&amp;Imprimir ejercicio personalizado</translation>
    </message>
    <message>
        <source>Major Key</source>
        <translation>Tonalidad mayor</translation>
    </message>
    <message>
        <source>Minor Key</source>
        <translation>Tonalidad menor</translation>
    </message>
    <message>
        <source>Choose Chords</source>
        <translation>Elegir acordes</translation>
    </message>
    <message>
        <source>Move &gt;&gt;</source>
        <translation>Mover &gt;&gt;</translation>
    </message>
    <message>
        <source>Clear Selection</source>
        <translation>Eliminar selección</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Eliminar todo</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>The maximum number of chords is %1.
Remove a chord if you want to add another.</source>
        <translation>El número máximo de acordes es %1.
Quite un acorde si desea añadir otro.</translation>
    </message>
    <message>
        <source>Custom Exercise List Full</source>
        <translation>Lista del ejercicio personalizado llena</translation>
    </message>
    <message>
        <source>Delete this item?</source>
        <translation>¿Eliminar este elemento?</translation>
    </message>
    <message numerus="yes">
        <source>Delete these %n items?</source>
        <translation>
            <numerusform>¿Eliminar %n elemento?</numerusform>
            <numerusform>¿Eliminar estos %n elementos?</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete Item</source>
        <translation>Eliminar elemento</translation>
    </message>
    <message>
        <source>Clear all items?</source>
        <translation>¿Eliminar todos los elementos?</translation>
    </message>
    <message>
        <source>Clear Custom Exercise</source>
        <translation>Vaciar ejercicio personalizado</translation>
    </message>
    <message>
        <source>Triadix Custom Exercise</source>
        <translation>Ejercicio personalizado de Triadix</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>the date and time of printing</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Mode:  %1</source>
        <translation>Modo:  %1</translation>
    </message>
    <message>
        <source>Major</source>
        <translation>Mayor</translation>
    </message>
    <message>
        <source>Minor</source>
        <translation>Menor</translation>
    </message>
    <message>
        <source>Chords in this exercise:</source>
        <translation>Acordes de este ejercicio:</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>The custom exercise was not printed.
%1</source>
        <translation>El ejercicio personalizado no se imprimió.
%1</translation>
    </message>
    <message>
        <source>Print Custom Exercise</source>
        <translation>Imprimir ejercicio personalizado</translation>
    </message>
</context>
<context>
    <name>ExerciseController</name>
    <message>
        <source>Make a choice from the Chapters Menu to begin.</source>
        <translation>Para empezar, elija una opción del menú Capítulos.</translation>
    </message>
    <message>
        <source>Triadix Startup</source>
        <translation>Inicio de Triadix</translation>
    </message>
</context>
<context>
    <name>FileErrors</name>
    <message>
        <source>File Not Found</source>
        <translation>Archivo no encontrado</translation>
    </message>
    <message>
        <source>Bad File Mode</source>
        <translation>Modo de archivo incorrecto</translation>
    </message>
    <message>
        <source>File Already Open</source>
        <translation>El archivo ya está abierto</translation>
    </message>
    <message>
        <source>Device I/O Error</source>
        <translation>Error de E/S en el dispositivo</translation>
    </message>
    <message>
        <source>File Already Exists</source>
        <translation>El archivo ya existe</translation>
    </message>
    <message>
        <source>Disk Full</source>
        <translation>Disco lleno</translation>
    </message>
    <message>
        <source>Too Many Files</source>
        <translation>Demasiados archivos</translation>
    </message>
    <message>
        <source>Device Unavailable</source>
        <translation>Dispositivo no disponible</translation>
    </message>
    <message>
        <source>Permission Denied</source>
        <translation>Permiso denegado</translation>
    </message>
    <message>
        <source>Device Not Ready</source>
        <translation>El dispositivo no está listo</translation>
    </message>
    <message>
        <source>Path/File Error</source>
        <translation>Error de ruta o archivo</translation>
    </message>
    <message>
        <source>Path Not Found</source>
        <translation>Ruta no encontrada</translation>
    </message>
    <message>
        <source>The file name is empty.</source>
        <translation>El nombre de archivo está vacío.</translation>
    </message>
    <message>
        <source>The file name &quot;%1&quot; starts with a dot, which would hide the file.</source>
        <translation>El nombre de archivo «%1» empieza por un punto, lo que ocultaría el archivo.</translation>
    </message>
    <message>
        <source>The file name &quot;%1&quot; has nothing but spaces before its extension.</source>
        <translation>El nombre de archivo «%1» solo tiene espacios antes de la extensión.</translation>
    </message>
    <message>
        <source>The file name &quot;%1&quot; is too long: it takes %2 bytes, and this system allows at most %3.</source>
        <translation>El nombre de archivo «%1» es demasiado largo: ocupa %2 bytes y este sistema admite como máximo %3.</translation>
    </message>
    <message>
        <source>The file name &quot;%1&quot; contains a control character, such as a tab or a line break.</source>
        <translation>El nombre de archivo «%1» contiene un carácter de control, como un tabulador o un salto de línea.</translation>
    </message>
    <message>
        <source>The file name &quot;%1&quot; contains &quot;%2&quot;. A file name may contain none of these characters: %3</source>
        <translation>El nombre de archivo «%1» contiene «%2». Un nombre de archivo no puede contener ninguno de estos caracteres: %3</translation>
    </message>
    <message>
        <source>The file name &quot;%1&quot; cannot name a file.</source>
        <translation>«%1» no puede ser el nombre de un archivo.</translation>
    </message>
    <message>
        <source>Invalid File Name</source>
        <translation>Nombre de archivo no válido</translation>
    </message>
    <message>
        <source>Error %1
%2</source>
        <translation>Error %1
%2</translation>
    </message>
</context>
<context>
    <name>FluidSynthMidiOut</name>
    <message>
        <source>No SoundFont was found: looked for %1 and %2, then any %3 file, in %4.</source>
        <translation>No se encontró ningún SoundFont: se buscó %1 y %2, y luego cualquier archivo %3, en %4.</translation>
    </message>
    <message>
        <source> or </source>
        <translation> o </translation>
    </message>
    <message>
        <source>The SoundFont %1 could not be loaded.</source>
        <translation>No se pudo cargar el SoundFont %1.</translation>
    </message>
    <message>
        <source>The SoundFont %1 was not loaded: it is not a regular file.</source>
        <translation>No se cargó el SoundFont %1: no es un archivo normal.</translation>
    </message>
    <message>
        <source>No audio output could be opened: tried the %1 driver.</source>
        <translation>No se pudo abrir ninguna salida de audio: se probó el controlador %1.</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>No audio output could be opened: tried the %1 and %2 drivers.</source>
        <translation>No se pudo abrir ninguna salida de audio: se probaron los controladores %1 y %2.</translation>
    </message>
    <message>
        <source>PulseAudio client library</source>
        <translation>Biblioteca cliente de PulseAudio</translation>
    </message>
</context>
<context>
    <name>GetUserForm</name>
    <message>
        <source>Triadix Progress Reports</source>
        <translation>Informes de progreso de Triadix</translation>
    </message>
    <message>
        <source>The following progress reports have been found on this disk. Please choose one to open:</source>
        <translation>Se han encontrado los siguientes informes de progreso en este disco. Elija el que desea abrir:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
</context>
<context>
    <name>GuardedApplication</name>
    <message>
        <source>An internal error stopped the last action:
%1</source>
        <translation>Un error interno detuvo la última acción:
%1</translation>
    </message>
    <message>
        <source>an exception of unknown type</source>
        <translation>una excepción de tipo desconocido</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Triadix Help</source>
        <translation>Ayuda de Triadix</translation>
    </message>
    <message>
        <source>Contents, index and search</source>
        <translation>Contenido, índice y búsqueda</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Contenido</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Contenido</translation>
    </message>
    <message>
        <source>Look for</source>
        <translation>Localizar</translation>
    </message>
    <message>
        <source>Type a word of the index</source>
        <translation>Escriba una palabra del índice</translation>
    </message>
    <message>
        <source>&amp;Look for:</source>
        <translation>&amp;Localizar:</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Índice</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>Í&amp;ndice</translation>
    </message>
    <message>
        <source>Search for</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Pages found</source>
        <translation>Páginas encontradas</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Buscar</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>The page shown before (Alt+Left)</source>
        <translation>La página mostrada antes (Alt+Izquierda)</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Adelante</translation>
    </message>
    <message>
        <source>The next page again (Alt+Right)</source>
        <translation>De nuevo la página siguiente (Alt+Derecha)</translation>
    </message>
    <message>
        <source>Start Page</source>
        <translation>Página de inicio</translation>
    </message>
    <message>
        <source>The manual&apos;s first page</source>
        <translation>La primera página del manual</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Página de ayuda</translation>
    </message>
</context>
<context>
    <name>KeyNames</name>
    <message>
        <source>C Major</source>
        <translation>Do mayor</translation>
    </message>
    <message>
        <source>C Minor</source>
        <translation>Do menor</translation>
    </message>
    <message>
        <source>C#/Db Major</source>
        <translation>Do♯/Re♭ mayor</translation>
    </message>
    <message>
        <source>C# Minor</source>
        <translation>Do♯ menor</translation>
    </message>
    <message>
        <source>D Major</source>
        <translation>Re mayor</translation>
    </message>
    <message>
        <source>D Minor</source>
        <translation>Re menor</translation>
    </message>
    <message>
        <source>Eb Major</source>
        <translation>Mi♭ mayor</translation>
    </message>
    <message>
        <source>Eb/D# Minor</source>
        <translation>Mi♭/Re♯ menor</translation>
    </message>
    <message>
        <source>E Major</source>
        <translation>Mi mayor</translation>
    </message>
    <message>
        <source>E Minor</source>
        <translation>Mi menor</translation>
    </message>
    <message>
        <source>F Major</source>
        <translation>Fa mayor</translation>
    </message>
    <message>
        <source>F Minor</source>
        <translation>Fa menor</translation>
    </message>
    <message>
        <source>F#/Gb Major</source>
        <translation>Fa♯/Sol♭ mayor</translation>
    </message>
    <message>
        <source>F# Minor</source>
        <translation>Fa♯ menor</translation>
    </message>
    <message>
        <source>G Major</source>
        <translation>Sol mayor</translation>
    </message>
    <message>
        <source>G Minor</source>
        <translation>Sol menor</translation>
    </message>
    <message>
        <source>Ab Major</source>
        <translation>La♭ mayor</translation>
    </message>
    <message>
        <source>Ab/G# Minor</source>
        <translation>La♭/Sol♯ menor</translation>
    </message>
    <message>
        <source>A Major</source>
        <translation>La mayor</translation>
    </message>
    <message>
        <source>A Minor</source>
        <translation>La menor</translation>
    </message>
    <message>
        <source>Bb Major</source>
        <translation>Si♭ mayor</translation>
    </message>
    <message>
        <source>Bb/A# Minor</source>
        <translation>Si♭/La♯ menor</translation>
    </message>
    <message>
        <source>B/Cb Major</source>
        <translation>Si/Do♭ mayor</translation>
    </message>
    <message>
        <source>B Minor</source>
        <translation>Si menor</translation>
    </message>
    <message>
        <source>Major</source>
        <translation>Mayor</translation>
    </message>
    <message>
        <source>Minor</source>
        <translation>Menor</translation>
    </message>
</context>
<context>
    <name>LabelTexts</name>
    <message>
        <source>Chapter %1 Part %2</source>
        <translation>Capítulo %1, Parte %2</translation>
    </message>
    <message>
        <source>Major Mode</source>
        <translation>Modo mayor</translation>
    </message>
    <message>
        <source>Minor Mode</source>
        <translation>Modo menor</translation>
    </message>
    <message>
        <source>Key Of %1</source>
        <translation>Tonalidad de %1</translation>
    </message>
    <message>
        <source>Chord #%1</source>
        <translation>Acorde n.º %1</translation>
    </message>
    <message>
        <source>Score:  %1%</source>
        <translation>Puntuación:  %1%</translation>
    </message>
    <message>
        <source>Your Answer:  %1</source>
        <translation>Su respuesta:  %1</translation>
    </message>
    <message>
        <source>Correct Answer:  %1</source>
        <translation>Respuesta correcta:  %1</translation>
    </message>
    <message>
        <source>Right!</source>
        <translation>¡Correcto!</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Incorrecto</translation>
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
        <translation>Nuevo acorde</translation>
    </message>
    <message>
        <source>Answer Buttons</source>
        <translation>Botones de respuesta</translation>
    </message>
    <message>
        <source>Control Buttons</source>
        <translation>Botones de control</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Play Tonic</source>
        <translation>Tocar tónica</translation>
    </message>
    <message>
        <source>Repeat Chord</source>
        <translation>Repetir acorde</translation>
    </message>
    <message>
        <source>Play My Answer</source>
        <translation>Tocar mi respuesta</translation>
    </message>
    <message>
        <source>Key of C Major</source>
        <translation>Tonalidad de Do mayor</translation>
    </message>
    <message>
        <source>Chord #</source>
        <translation>Acorde n.º</translation>
    </message>
    <message>
        <source>Score: 0</source>
        <translation>Puntuación: 0</translation>
    </message>
    <message>
        <source>Your Answer: </source>
        <translation>Su respuesta: </translation>
    </message>
    <message>
        <source>Correct Answer:</source>
        <translation>Respuesta correcta:</translation>
    </message>
    <message>
        <source>Right!</source>
        <translation>¡Correcto!</translation>
    </message>
    <message>
        <source>Chap. 1 Part 1</source>
        <translation>Cap. 1, Parte 1</translation>
    </message>
    <message>
        <source>Major Mode</source>
        <translation>Modo mayor</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>Show Progress &amp;Report...</source>
        <translation>&amp;Mostrar informe de progreso...</translation>
    </message>
    <message>
        <source>&amp;New Progress Report</source>
        <translation>&amp;Nuevo informe de progreso</translation>
    </message>
    <message>
        <source>&amp;Open Progress Report...</source>
        <translation>&amp;Abrir informe de progreso...</translation>
    </message>
    <message>
        <source>&amp;Save Progress Report</source>
        <translation>&amp;Guardar informe de progreso</translation>
    </message>
    <message>
        <source>Save Progress Report &amp;As...</source>
        <translation>Guardar informe de progreso &amp;como...</translation>
    </message>
    <message>
        <source>&amp;Print Progress Report...</source>
        <translation>&amp;Imprimir informe de progreso...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>&amp;Playback Settings...</source>
        <translation>Ajustes de &amp;reproducción...</translation>
    </message>
    <message>
        <source>&amp;Custom Exercises...</source>
        <translation>&amp;Ejercicios personalizados...</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Opciones...</translation>
    </message>
    <message>
        <source>Chord &amp;View</source>
        <translation>&amp;Vista del acorde</translation>
    </message>
    <message>
        <source>&amp;Chapters</source>
        <translation>&amp;Capítulos</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>&amp;Contents...</source>
        <translation>&amp;Contenido...</translation>
    </message>
    <message>
        <source>&amp;Search For Help On...</source>
        <translation>&amp;Buscar ayuda sobre...</translation>
    </message>
    <message>
        <source>&amp;Index...</source>
        <translation>Í&amp;ndice...</translation>
    </message>
    <message>
        <source>&amp;About Triadix...</source>
        <translation>&amp;Acerca de Triadix...</translation>
    </message>
    <message>
        <source>&amp;Button</source>
        <translation>&amp;Botón</translation>
    </message>
    <message>
        <source>Play Chord</source>
        <translation>Tocar acorde</translation>
    </message>
    <message>
        <source>About Chord</source>
        <translation>Acerca del acorde</translation>
    </message>
    <message>
        <source>Play a %1 Chord</source>
        <translation>Tocar un acorde %1</translation>
    </message>
    <message>
        <source>About the %1 Chord</source>
        <translation>Acerca del acorde %1</translation>
    </message>
    <message>
        <source>Enter plays a new chord</source>
        <translation>Intro toca un acorde nuevo</translation>
    </message>
    <message>
        <source>Choose a chapter from the Chapters menu, then press Start.</source>
        <translation>Elija un capítulo en el menú Capítulos y pulse Iniciar.</translation>
    </message>
    <message>
        <source>F%1 answers with this chord; a right-click or the Menu key plays it</source>
        <translation>F%1 responde con este acorde; un clic derecho o la tecla Menú lo toca</translation>
    </message>
    <message>
        <source>Enter starts the exercise; a right-click opens the Chapters menu</source>
        <translation>Intro inicia el ejercicio; un clic derecho abre el menú Capítulos</translation>
    </message>
    <message>
        <source>Esc stops the exercise</source>
        <translation>Esc detiene el ejercicio</translation>
    </message>
</context>
<context>
    <name>ManualHelp</name>
    <message>
        <source>The manual (%1) is not installed.</source>
        <translation>El manual (%1) no está instalado.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>No se puede crear la carpeta %1.</translation>
    </message>
    <message>
        <source>Another copy of Triadix is still setting up the manual.</source>
        <translation>Otra instancia de Triadix aún está preparando el manual.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be written.</source>
        <translation>No se puede escribir en la carpeta %1.</translation>
    </message>
    <message>
        <source>%1 is not a compiled manual.</source>
        <translation>%1 no es un manual compilado.</translation>
    </message>
    <message>
        <source>Triadix cannot open its manual.

%1</source>
        <translation>Triadix no puede abrir su manual.

%1</translation>
    </message>
    <message>
        <source>Triadix Help</source>
        <translation>Ayuda de Triadix</translation>
    </message>
</context>
<context>
    <name>OptionsForm</name>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>File Locations</source>
        <translation>Ubicación de los archivos</translation>
    </message>
    <message>
        <source>Progress Reports:</source>
        <translation>Informes de progreso:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Examinar...</translation>
    </message>
    <message>
        <source>Custom Exercises:</source>
        <translation>Ejercicios personalizados:</translation>
    </message>
    <message>
        <source>Browse..</source>
        <translation>Examinar...</translation>
    </message>
    <message>
        <source>Screen Colors</source>
        <translation>Colores de pantalla</translation>
    </message>
    <message>
        <source>Text...</source>
        <translation>Texto...</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Por defecto</translation>
    </message>
    <message>
        <source>Background...</source>
        <translation>Fondo...</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Muestra</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Default Text Color</source>
        <translation>Color del texto por defecto</translation>
    </message>
    <message>
        <source>Default Background Color</source>
        <translation>Color de fondo por defecto</translation>
    </message>
    <message>
        <source>High contrast</source>
        <translation>Alto contraste</translation>
    </message>
</context>
<context>
    <name>PlaybackForm</name>
    <message>
        <source>Acoustic Grand Piano</source>
        <translation>Piano de cola acústico</translation>
    </message>
    <message>
        <source>Bright Acoustic Piano</source>
        <translation>Piano acústico brillante</translation>
    </message>
    <message>
        <source>Electric Grand Piano</source>
        <translation>Piano de cola eléctrico</translation>
    </message>
    <message>
        <source>Honky-tonk Piano</source>
        <translation>Piano honky-tonk</translation>
    </message>
    <message>
        <source>Electric Piano 1</source>
        <translation>Piano eléctrico 1</translation>
    </message>
    <message>
        <source>Electric Piano 2</source>
        <translation>Piano eléctrico 2</translation>
    </message>
    <message>
        <source>Harpsichord</source>
        <translation>Clavecín</translation>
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
        <translation>Caja de música</translation>
    </message>
    <message>
        <source>Vibraphone</source>
        <translation>Vibráfono</translation>
    </message>
    <message>
        <source>Marimba</source>
        <translation>Marimba</translation>
    </message>
    <message>
        <source>Xylophone</source>
        <translation>Xilófono</translation>
    </message>
    <message>
        <source>Tubular Bells</source>
        <translation>Campanas tubulares</translation>
    </message>
    <message>
        <source>Dulcimer</source>
        <translation>Dulcémele</translation>
    </message>
    <message>
        <source>Drawbar Organ</source>
        <translation>Órgano Hammond</translation>
    </message>
    <message>
        <source>Percussive Organ</source>
        <translation>Órgano percusivo</translation>
    </message>
    <message>
        <source>Rock Organ</source>
        <translation>Órgano de rock</translation>
    </message>
    <message>
        <source>Church Organ</source>
        <translation>Órgano de iglesia</translation>
    </message>
    <message>
        <source>Reed Organ</source>
        <translation>Armonio</translation>
    </message>
    <message>
        <source>Accordion</source>
        <translation>Acordeón</translation>
    </message>
    <message>
        <source>Harmonica</source>
        <translation>Armónica</translation>
    </message>
    <message>
        <source>Tango Accordion</source>
        <translation>Bandoneón</translation>
    </message>
    <message>
        <source>Acoustic Guitar (nylon)</source>
        <translation>Guitarra acústica (nailon)</translation>
    </message>
    <message>
        <source>Acoustic Guitar (steel)</source>
        <translation>Guitarra acústica (acero)</translation>
    </message>
    <message>
        <source>Electric Guitar (jazz)</source>
        <translation>Guitarra eléctrica (jazz)</translation>
    </message>
    <message>
        <source>Electric Guitar (clean)</source>
        <translation>Guitarra eléctrica (limpia)</translation>
    </message>
    <message>
        <source>Electric Guitar (muted)</source>
        <translation>Guitarra eléctrica (apagada)</translation>
    </message>
    <message>
        <source>Overdriven Guitar</source>
        <translation>Guitarra saturada</translation>
    </message>
    <message>
        <source>Distortion Guitar</source>
        <translation>Guitarra con distorsión</translation>
    </message>
    <message>
        <source>Guitar Harmonics</source>
        <translation>Armónicos de guitarra</translation>
    </message>
    <message>
        <source>Acoustic Bass</source>
        <translation>Bajo acústico</translation>
    </message>
    <message>
        <source>Electric Bass (finger)</source>
        <translation>Bajo eléctrico (dedos)</translation>
    </message>
    <message>
        <source>Electric Bass (pick)</source>
        <translation>Bajo eléctrico (púa)</translation>
    </message>
    <message>
        <source>Fretless Bass</source>
        <translation>Bajo sin trastes</translation>
    </message>
    <message>
        <source>Slap Bass 1</source>
        <translation>Bajo slap 1</translation>
    </message>
    <message>
        <source>Slap Bass 2</source>
        <translation>Bajo slap 2</translation>
    </message>
    <message>
        <source>Synth Bass 1</source>
        <translation>Bajo sintetizado 1</translation>
    </message>
    <message>
        <source>Synth Bass 2</source>
        <translation>Bajo sintetizado 2</translation>
    </message>
    <message>
        <source>Violin</source>
        <translation>Violín</translation>
    </message>
    <message>
        <source>Viola</source>
        <translation>Viola</translation>
    </message>
    <message>
        <source>Cello</source>
        <translation>Violonchelo</translation>
    </message>
    <message>
        <source>Contrabass</source>
        <translation>Contrabajo</translation>
    </message>
    <message>
        <source>Tremolo Strings</source>
        <translation>Cuerdas en trémolo</translation>
    </message>
    <message>
        <source>Pizzicato Strings</source>
        <translation>Cuerdas en pizzicato</translation>
    </message>
    <message>
        <source>Orchestral Harp</source>
        <translation>Arpa de orquesta</translation>
    </message>
    <message>
        <source>Timpani</source>
        <translation>Timbales</translation>
    </message>
    <message>
        <source>String Ensemble 1</source>
        <translation>Conjunto de cuerdas 1</translation>
    </message>
    <message>
        <source>String Ensemble 2</source>
        <translation>Conjunto de cuerdas 2</translation>
    </message>
    <message>
        <source>Synth Strings 1</source>
        <translation>Cuerdas sintetizadas 1</translation>
    </message>
    <message>
        <source>Synth Strings 2</source>
        <translation>Cuerdas sintetizadas 2</translation>
    </message>
    <message>
        <source>Choir Aahs</source>
        <translation>Coro «aah»</translation>
    </message>
    <message>
        <source>Voice Oohs</source>
        <translation>Voz «ooh»</translation>
    </message>
    <message>
        <source>Synth Voice</source>
        <translation>Voz sintetizada</translation>
    </message>
    <message>
        <source>Orchestra Hit</source>
        <translation>Golpe de orquesta</translation>
    </message>
    <message>
        <source>Trumpet</source>
        <translation>Trompeta</translation>
    </message>
    <message>
        <source>Trombone</source>
        <translation>Trombón</translation>
    </message>
    <message>
        <source>Tuba</source>
        <translation>Tuba</translation>
    </message>
    <message>
        <source>Muted Trumpet</source>
        <translation>Trompeta con sordina</translation>
    </message>
    <message>
        <source>French Horn</source>
        <translation>Trompa</translation>
    </message>
    <message>
        <source>Brass Section</source>
        <translation>Sección de metales</translation>
    </message>
    <message>
        <source>Synth Brass 1</source>
        <translation>Metales sintetizados 1</translation>
    </message>
    <message>
        <source>Synth Brass 2</source>
        <translation>Metales sintetizados 2</translation>
    </message>
    <message>
        <source>Soprano Sax</source>
        <translation>Saxo soprano</translation>
    </message>
    <message>
        <source>Alto Sax</source>
        <translation>Saxo alto</translation>
    </message>
    <message>
        <source>Tenor Sax</source>
        <translation>Saxo tenor</translation>
    </message>
    <message>
        <source>Baritone Sax</source>
        <translation>Saxo barítono</translation>
    </message>
    <message>
        <source>Oboe</source>
        <translation>Oboe</translation>
    </message>
    <message>
        <source>English Horn</source>
        <translation>Corno inglés</translation>
    </message>
    <message>
        <source>Bassoon</source>
        <translation>Fagot</translation>
    </message>
    <message>
        <source>Clarinet</source>
        <translation>Clarinete</translation>
    </message>
    <message>
        <source>Piccolo</source>
        <translation>Flautín</translation>
    </message>
    <message>
        <source>Flute</source>
        <translation>Flauta</translation>
    </message>
    <message>
        <source>Recorder</source>
        <translation>Flauta dulce</translation>
    </message>
    <message>
        <source>Pan Flute</source>
        <translation>Flauta de pan</translation>
    </message>
    <message>
        <source>Blown Bottle</source>
        <translation>Botella soplada</translation>
    </message>
    <message>
        <source>Shakuhachi</source>
        <translation>Shakuhachi</translation>
    </message>
    <message>
        <source>Whistle</source>
        <translation>Silbido</translation>
    </message>
    <message>
        <source>Ocarina</source>
        <translation>Ocarina</translation>
    </message>
    <message>
        <source>Lead 1 (square)</source>
        <translation>Solista 1 (cuadrada)</translation>
    </message>
    <message>
        <source>Lead 2 (sawtooth)</source>
        <translation>Solista 2 (diente de sierra)</translation>
    </message>
    <message>
        <source>Lead 3 (calliope)</source>
        <translation>Solista 3 (calíope)</translation>
    </message>
    <message>
        <source>Lead 4 (chiff)</source>
        <translation>Solista 4 (chiff)</translation>
    </message>
    <message>
        <source>Lead 5 (charang)</source>
        <translation>Solista 5 (charang)</translation>
    </message>
    <message>
        <source>Lead 6 (voice)</source>
        <translation>Solista 6 (voz)</translation>
    </message>
    <message>
        <source>Lead 7 (fifths)</source>
        <translation>Solista 7 (quintas)</translation>
    </message>
    <message>
        <source>Lead 8 (bass + lead)</source>
        <translation>Solista 8 (bajo + solista)</translation>
    </message>
    <message>
        <source>Pad 1 (new age)</source>
        <translation>Fondo 1 (new age)</translation>
    </message>
    <message>
        <source>Pad 2 (warm)</source>
        <translation>Fondo 2 (cálido)</translation>
    </message>
    <message>
        <source>Pad 3 (polysynth)</source>
        <translation>Fondo 3 (polisintetizador)</translation>
    </message>
    <message>
        <source>Pad 4 (choir)</source>
        <translation>Fondo 4 (coro)</translation>
    </message>
    <message>
        <source>Pad 5 (bowed)</source>
        <translation>Fondo 5 (arco)</translation>
    </message>
    <message>
        <source>Pad 6 (metallic)</source>
        <translation>Fondo 6 (metálico)</translation>
    </message>
    <message>
        <source>Pad 7 (halo)</source>
        <translation>Fondo 7 (halo)</translation>
    </message>
    <message>
        <source>Pad 8 (sweep)</source>
        <translation>Fondo 8 (barrido)</translation>
    </message>
    <message>
        <source>FX 1 (rain)</source>
        <translation>Efecto 1 (lluvia)</translation>
    </message>
    <message>
        <source>FX 2 (soundtrack)</source>
        <translation>Efecto 2 (banda sonora)</translation>
    </message>
    <message>
        <source>FX 3 (crystal)</source>
        <translation>Efecto 3 (cristal)</translation>
    </message>
    <message>
        <source>FX 4 (atmosphere)</source>
        <translation>Efecto 4 (atmósfera)</translation>
    </message>
    <message>
        <source>FX 5 (brightness)</source>
        <translation>Efecto 5 (brillo)</translation>
    </message>
    <message>
        <source>FX 6 (goblins)</source>
        <translation>Efecto 6 (duendes)</translation>
    </message>
    <message>
        <source>FX 7 (echoes)</source>
        <translation>Efecto 7 (ecos)</translation>
    </message>
    <message>
        <source>FX 8 (sci-fi)</source>
        <translation>Efecto 8 (ciencia ficción)</translation>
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
        <translation>Gaita</translation>
    </message>
    <message>
        <source>Fiddle</source>
        <translation>Violín folk</translation>
    </message>
    <message>
        <source>Shanai</source>
        <translation>Shanai</translation>
    </message>
    <message>
        <source>Tinkle Bell</source>
        <translation>Campanillas</translation>
    </message>
    <message>
        <source>Agogo</source>
        <translation>Agogó</translation>
    </message>
    <message>
        <source>Steel Drums</source>
        <translation>Tambores metálicos</translation>
    </message>
    <message>
        <source>Woodblock</source>
        <translation>Caja china</translation>
    </message>
    <message>
        <source>Taiko Drum</source>
        <translation>Tambor taiko</translation>
    </message>
    <message>
        <source>Melodic Tom</source>
        <translation>Tom melódico</translation>
    </message>
    <message>
        <source>Synth Drum</source>
        <translation>Tambor sintetizado</translation>
    </message>
    <message>
        <source>Reverse Cymbal</source>
        <translation>Platillo invertido</translation>
    </message>
    <message>
        <source>Guitar Fret Noise</source>
        <translation>Ruido de trastes</translation>
    </message>
    <message>
        <source>Breath Noise</source>
        <translation>Ruido de respiración</translation>
    </message>
    <message>
        <source>Seashore</source>
        <translation>Orilla del mar</translation>
    </message>
    <message>
        <source>Bird Tweet</source>
        <translation>Canto de pájaro</translation>
    </message>
    <message>
        <source>Telephone Ring</source>
        <translation>Timbre de teléfono</translation>
    </message>
    <message>
        <source>Helicopter</source>
        <translation>Helicóptero</translation>
    </message>
    <message>
        <source>Applause</source>
        <translation>Aplausos</translation>
    </message>
    <message>
        <source>Gunshot</source>
        <translation>Disparo</translation>
    </message>
    <message>
        <source>.5 Second</source>
        <translation>0,5 segundos</translation>
    </message>
    <message>
        <source>1 Second</source>
        <translation>1 segundo</translation>
    </message>
    <message>
        <source>1.5 Seconds</source>
        <translation>1,5 segundos</translation>
    </message>
    <message>
        <source>2 Seconds</source>
        <translation>2 segundos</translation>
    </message>
    <message>
        <source>Playback Settings</source>
        <translation>Ajustes de reproducción</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Probar</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Chord Duration</source>
        <translation>Duración del acorde</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Output MIDI Channel: %1</source>
        <translation>Canal MIDI de salida: %1</translation>
    </message>
    <message>
        <source>Program: %1</source>
        <translation>Programa: %1</translation>
    </message>
    <message>
        <source>Output MIDI Channel</source>
        <translation>Canal MIDI de salida</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Programa</translation>
    </message>
</context>
<context>
    <name>PrintForm</name>
    <message>
        <source>Print Progress Report</source>
        <translation>Imprimir informe de progreso</translation>
    </message>
    <message>
        <source>What to print</source>
        <translation>Qué imprimir</translation>
    </message>
    <message>
        <source>A complete report with all chapters</source>
        <translation>Un informe completo con todos los capítulos</translation>
    </message>
    <message>
        <source>A partial report of only:</source>
        <translation>Un informe parcial solo de:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
</context>
<context>
    <name>PrintSplash</name>
    <message>
        <source>Printing</source>
        <translation>Imprimiendo</translation>
    </message>
    <message>
        <source>Currently Printing:</source>
        <translation>Imprimiendo ahora:</translation>
    </message>
    <message>
        <source>on</source>
        <comment>Currently printing: the document, on the printer</comment>
        <translation>en</translation>
    </message>
</context>
<context>
    <name>ProgressForm</name>
    <message>
        <source>Progress Report</source>
        <translation>Informe de progreso</translation>
    </message>
    <message>
        <source>Sort by Date</source>
        <translation>Ordenar por fecha</translation>
    </message>
    <message>
        <source>Sort by Part</source>
        <translation>Ordenar por parte</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Eliminar todo</translation>
    </message>
    <message>
        <source>Delete Selection</source>
        <translation>Eliminar selección</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Delete this selected item?</source>
        <translation>¿Eliminar el elemento seleccionado?</translation>
    </message>
    <message numerus="yes">
        <source>Delete these %n selected items?</source>
        <translation>
            <numerusform>¿Eliminar %n elemento seleccionado?</numerusform>
            <numerusform>¿Eliminar estos %n elementos seleccionados?</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete all the scores for this Chapter?</source>
        <translation>¿Eliminar todas las puntuaciones de este capítulo?</translation>
    </message>
    <message>
        <source>There are no items selected.</source>
        <translation>No hay ningún elemento seleccionado.</translation>
    </message>
    <message>
        <source>Clear Selection</source>
        <translation>Eliminar selección</translation>
    </message>
</context>
<context>
    <name>QtLinePrinter</name>
    <message>
        <source>The printer has no font named &quot;%1&quot;.</source>
        <translation>La impresora no tiene ninguna fuente llamada «%1».</translation>
    </message>
    <message>
        <source>A font of %1 points cannot be printed.</source>
        <translation>No se puede imprimir una fuente de %1 puntos.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; could not be started.</source>
        <translation>No se pudo iniciar la impresora «%1».</translation>
    </message>
    <message>
        <source>The printer could not start a new page.</source>
        <translation>La impresora no pudo empezar una página nueva.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; reported an error.</source>
        <translation>La impresora «%1» notificó un error.</translation>
    </message>
    <message>
        <source>The document could not be sent to &quot;%1&quot;.</source>
        <translation>No se pudo enviar el documento a «%1».</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be written (%2).</source>
        <translation>No se pudo escribir el archivo «%1» (%2).</translation>
    </message>
</context>
<context>
    <name>QtPrompts</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
</context>
<context>
    <name>ReportPrint</name>
    <message>
        <source>Triadix Progress Report</source>
        <translation>Informe de progreso de Triadix</translation>
    </message>
    <message>
        <source>The progress report was not printed.
%1</source>
        <translation>El informe de progreso no se imprimió.
%1</translation>
    </message>
    <message>
        <source>Print Progress Report</source>
        <translation>Imprimir informe de progreso</translation>
    </message>
    <message>
        <source>Chapter %1</source>
        <translation>Capítulo %1</translation>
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
        <translation>Puntuación</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Part</source>
        <translation>Parte</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modo</translation>
    </message>
    <message>
        <source>Chords</source>
        <translation>Acordes</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>%1, part %2, %3, %4 chords, score %5 percent</source>
        <translation>%1, parte %2, %3, %4 acordes, puntuación %5 por ciento</translation>
    </message>
</context>
<context>
    <name>Spelling</name>
    <message>
        <source>C major</source>
        <translation>Do mayor</translation>
    </message>
    <message>
        <source>D♭ major</source>
        <translation>Re♭ mayor</translation>
    </message>
    <message>
        <source>D major</source>
        <translation>Re mayor</translation>
    </message>
    <message>
        <source>E♭ major</source>
        <translation>Mi♭ mayor</translation>
    </message>
    <message>
        <source>E major</source>
        <translation>Mi mayor</translation>
    </message>
    <message>
        <source>F major</source>
        <translation>Fa mayor</translation>
    </message>
    <message>
        <source>F♯ major</source>
        <translation>Fa♯ mayor</translation>
    </message>
    <message>
        <source>G major</source>
        <translation>Sol mayor</translation>
    </message>
    <message>
        <source>A♭ major</source>
        <translation>La♭ mayor</translation>
    </message>
    <message>
        <source>A major</source>
        <translation>La mayor</translation>
    </message>
    <message>
        <source>B♭ major</source>
        <translation>Si♭ mayor</translation>
    </message>
    <message>
        <source>B major</source>
        <translation>Si mayor</translation>
    </message>
    <message>
        <source>C minor</source>
        <translation>Do menor</translation>
    </message>
    <message>
        <source>C♯ minor</source>
        <translation>Do♯ menor</translation>
    </message>
    <message>
        <source>D minor</source>
        <translation>Re menor</translation>
    </message>
    <message>
        <source>E♭ minor</source>
        <translation>Mi♭ menor</translation>
    </message>
    <message>
        <source>E minor</source>
        <translation>Mi menor</translation>
    </message>
    <message>
        <source>F minor</source>
        <translation>Fa menor</translation>
    </message>
    <message>
        <source>F♯ minor</source>
        <translation>Fa♯ menor</translation>
    </message>
    <message>
        <source>G minor</source>
        <translation>Sol menor</translation>
    </message>
    <message>
        <source>G♯ minor</source>
        <translation>Sol♯ menor</translation>
    </message>
    <message>
        <source>A minor</source>
        <translation>La menor</translation>
    </message>
    <message>
        <source>B♭ minor</source>
        <translation>Si♭ menor</translation>
    </message>
    <message>
        <source>B minor</source>
        <translation>Si menor</translation>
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
        <translation>Entrenamiento auditivo en armonía a cuatro voces</translation>
    </message>
</context>
<context>
    <name>SpokenNames</name>
    <message>
        <source>one</source>
        <translation>uno</translation>
    </message>
    <message>
        <source>two</source>
        <translation>dos</translation>
    </message>
    <message>
        <source>three</source>
        <translation>tres</translation>
    </message>
    <message>
        <source>four</source>
        <translation>cuatro</translation>
    </message>
    <message>
        <source>five</source>
        <translation>cinco</translation>
    </message>
    <message>
        <source>six</source>
        <translation>seis</translation>
    </message>
    <message>
        <source>seven</source>
        <translation>siete</translation>
    </message>
    <message>
        <source>six four</source>
        <translation>seis cuatro</translation>
    </message>
    <message>
        <source>six five</source>
        <translation>seis cinco</translation>
    </message>
    <message>
        <source>four three</source>
        <translation>cuatro tres</translation>
    </message>
    <message>
        <source>four two</source>
        <translation>cuatro dos</translation>
    </message>
    <message>
        <source>C major</source>
        <translation>do mayor</translation>
    </message>
    <message>
        <source>C minor</source>
        <translation>do menor</translation>
    </message>
    <message>
        <source>C sharp or D flat major</source>
        <translation>do sostenido o re bemol mayor</translation>
    </message>
    <message>
        <source>C sharp minor</source>
        <translation>do sostenido menor</translation>
    </message>
    <message>
        <source>D major</source>
        <translation>re mayor</translation>
    </message>
    <message>
        <source>D minor</source>
        <translation>re menor</translation>
    </message>
    <message>
        <source>E flat major</source>
        <translation>mi bemol mayor</translation>
    </message>
    <message>
        <source>E flat or D sharp minor</source>
        <translation>mi bemol o re sostenido menor</translation>
    </message>
    <message>
        <source>E major</source>
        <translation>mi mayor</translation>
    </message>
    <message>
        <source>E minor</source>
        <translation>mi menor</translation>
    </message>
    <message>
        <source>F major</source>
        <translation>fa mayor</translation>
    </message>
    <message>
        <source>F minor</source>
        <translation>fa menor</translation>
    </message>
    <message>
        <source>F sharp or G flat major</source>
        <translation>fa sostenido o sol bemol mayor</translation>
    </message>
    <message>
        <source>F sharp minor</source>
        <translation>fa sostenido menor</translation>
    </message>
    <message>
        <source>G major</source>
        <translation>sol mayor</translation>
    </message>
    <message>
        <source>G minor</source>
        <translation>sol menor</translation>
    </message>
    <message>
        <source>A flat major</source>
        <translation>la bemol mayor</translation>
    </message>
    <message>
        <source>A flat or G sharp minor</source>
        <translation>la bemol o sol sostenido menor</translation>
    </message>
    <message>
        <source>A major</source>
        <translation>la mayor</translation>
    </message>
    <message>
        <source>A minor</source>
        <translation>la menor</translation>
    </message>
    <message>
        <source>B flat major</source>
        <translation>si bemol mayor</translation>
    </message>
    <message>
        <source>B flat or A sharp minor</source>
        <translation>si bemol o la sostenido menor</translation>
    </message>
    <message>
        <source>B or C flat major</source>
        <translation>si o do bemol mayor</translation>
    </message>
    <message>
        <source>B minor</source>
        <translation>si menor</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a chord&apos;s name followed by its quality or figure</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>diminished</source>
        <translation>disminuido</translation>
    </message>
    <message>
        <source>augmented</source>
        <translation>aumentado</translation>
    </message>
    <message>
        <source>major</source>
        <translation>mayor</translation>
    </message>
    <message>
        <source>minor</source>
        <translation>menor</translation>
    </message>
    <message>
        <source>half diminished</source>
        <translation>semidisminuido</translation>
    </message>
    <message>
        <source>Italian sixth</source>
        <translation>sexta italiana</translation>
    </message>
    <message>
        <source>German sixth</source>
        <translation>sexta alemana</translation>
    </message>
    <message>
        <source>French sixth</source>
        <translation>sexta francesa</translation>
    </message>
    <message>
        <source>Neapolitan sixth</source>
        <translation>sexta napolitana</translation>
    </message>
    <message>
        <source>Neapolitan</source>
        <translation>napolitana</translation>
    </message>
    <message>
        <source>Key of %1</source>
        <translation>Tonalidad de %1</translation>
    </message>
    <message>
        <source>Chord %1</source>
        <translation>Acorde %1</translation>
    </message>
    <message>
        <source>Score %1 percent</source>
        <translation>Puntuación %1 por ciento</translation>
    </message>
    <message>
        <source>Right. %1.</source>
        <translation>Correcto. %1.</translation>
    </message>
    <message>
        <source>Wrong. It was %1. %2.</source>
        <translation>Incorrecto. Era %1. %2.</translation>
    </message>
</context>
</TS>
