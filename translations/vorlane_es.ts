<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>ChanceByDiceText</name>
    <message>
        <source>Fewest dice for %1: %2, with %3.</source>
        <extracomment>The answer to &quot;how many dice do I need&quot;: %1 the target chance, %2 the fewest rolled dice that reach it, %3 their exact chance, e.g. &quot;Fewest dice for 75%: 7, with 76.5%.&quot;</extracomment>
        <translation>Menos dados para %1: %2, con %3.</translation>
    </message>
    <message numerus="yes">
        <source>No pool of ten dice reaches %1: %2 dice give %3 at most.</source>
        <extracomment>No number of rolled dice reaches the target: %1 the target chance, %2 the most dice the pool has room for, %3 their exact chance, e.g. &quot;No pool of ten dice reaches 75%: 10 dice give 32.9% at most.&quot;</extracomment>
        <translation>
            <numerusform>Ninguna reserva de diez dados llega al %1: %2 dado da como mucho un %3.</numerusform>
            <numerusform>Ninguna reserva de diez dados llega al %1: %2 dados dan como mucho un %3.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>width %1, the current width: %2 to %3 with %4 dice</source>
        <translation>
            <numerusform>anchura %1, la anchura actual: de %2 a %3 con %4 dado</numerusform>
            <numerusform>anchura %1, la anchura actual: de %2 a %3 con %4 dados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>width %1: %2 to %3 with %4 dice</source>
        <extracomment>The plot in words, one line of it: %1 a Required Width, %2 its chance with the fewest dice, %3 with the most, %4 that most.</extracomment>
        <translation>
            <numerusform>anchura %1: de %2 a %3 con %4 dado</numerusform>
            <numerusform>anchura %1: de %2 a %3 con %4 dados</numerusform>
        </translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>Parts of a list in a sentence, e.g. &quot;width 2: 10.0% to 99.9% with 10 dice; width 3: ...&quot;.</extracomment>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>Chance by number of dice from %1, at difficulty %2: %3. %4</source>
        <extracomment>The plot in words: %1 the fewest dice it shows (2), %2 the Difficulty, %3 the lines, each a width&apos;s chance from the fewest dice to the most, %4 the answer for the target.</extracomment>
        <translation>Probabilidad según el número de dados desde %1, con dificultad %2: %3. %4</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Starts with the saved pool of that name set (any case); F3 in the window lists the saved pools.</source>
        <translation>Empieza con la reserva guardada de ese nombre (sin distinguir mayúsculas); F3 en la ventana muestra las reservas guardadas.</translation>
    </message>
    <message>
        <source>name</source>
        <extracomment>What --pool takes, shown in --help as &quot;--pool &lt;name&gt;&quot;.</extracomment>
        <translation>nombre</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Opción desconocida: «%1».</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <extracomment>%1 is a list of options, e.g. &quot;a, b&quot;.</extracomment>
        <translation>Opciones desconocidas: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Falta un valor después de «%1».</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Valor inesperado después de «%1».</translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <extracomment>The first line of --help: %1 is the program&apos;s name as it was started.</extracomment>
        <translation>Uso: %1 [opciones]</translation>
    </message>
    <message>
        <source>Rolls pools of ten-sided dice in a window and shows their chance of success.</source>
        <translation>Tira reservas de dados de diez caras en una ventana y muestra su probabilidad de éxito.</translation>
    </message>
    <message>
        <source>Options:</source>
        <extracomment>The heading of --help&apos;s list of options.</extracomment>
        <translation>Opciones:</translation>
    </message>
    <message>
        <source>Qt&apos;s own options, such as -platform, -display, -style or -reverse, go on to Qt.</source>
        <translation>Las opciones propias de Qt, como -platform, -display, -style o -reverse, se pasan a Qt.</translation>
    </message>
    <message>
        <source>The manual page %1(6) tells more, and F1 in the window shows its keys.</source>
        <translation>La página de manual %1(6) da más detalles, y F1 en la ventana muestra sus teclas.</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Pruebe «%1 --help» para más información.</translation>
    </message>
    <message>
        <source>Shows this help and exits.</source>
        <translation>Muestra esta ayuda y sale.</translation>
    </message>
    <message>
        <source>Shows the version and exits.</source>
        <translation>Muestra la versión y sale.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;: the program takes options only.</source>
        <translation>Argumento inesperado «%1»: el programa solo admite opciones.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A message on the terminal: %1 is the program&apos;s name, %2 the message.</extracomment>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>DesktopActions</name>
    <message>
        <source>Saved &amp;Pools</source>
        <translation>&amp;Reservas guardadas</translation>
    </message>
    <message>
        <source>open the Saved Pools, the pools kept with %1; Enter or a double click on one sets it, F2 renames it, Delete removes it (Ctrl+Z brings it back), Alt+Up and Alt+Down move it.</source>
        <translation>abrir las Reservas guardadas, las reservas que se guardan con %1; Intro o un doble clic en una la usa, F2 le cambia el nombre, Supr la elimina (Control+Z la recupera), Alt+Arriba y Alt+Abajo la mueven.</translation>
    </message>
    <message>
        <source>&amp;Keep Pool...</source>
        <translation>&amp;Guardar reserva…</translation>
    </message>
    <message>
        <source>keep the current pool under a name, for the next game as well.</source>
        <translation>guardar la reserva actual con un nombre, también para la próxima partida.</translation>
    </message>
    <message>
        <source>Saved Pool %1</source>
        <translation>Reserva guardada %1</translation>
    </message>
    <message>
        <source>&amp;Settling</source>
        <translation>Con&amp;vergencia</translation>
    </message>
    <message>
        <source>open the Settling window, the estimate against the rolls counted as it closes in on the exact chance; also in the right-click menu of the estimate.</source>
        <translation>abrir la ventana Convergencia, la estimación frente a las tiradas contadas a medida que se acerca a la probabilidad exacta; también en el menú contextual de la estimación.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A line of the help: %1 the keys (or a field&apos;s name), %2 what they do (or what it means), e.g. &quot;Ctrl+Q or Ctrl+W: close the window.&quot;</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <extracomment>Keys that do the same, e.g. &quot;Ctrl+Q or Ctrl+W&quot;; %1 may itself be such a list.</extracomment>
        <translation>%1 o %2</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <extracomment>An entry of the main menu, as are Help, the windows, Keep Pool and Quit: the letter after &amp; opens it and must differ from the others&apos; (and from Zoom In, Zoom Out and Normal Size).</extracomment>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>copy the result, with its outcome.</source>
        <extracomment>What the key does, as the help lists it after the key (&quot;Ctrl+C: copy the result, with its outcome.&quot;); so are the other actions&apos; lower-case texts.</extracomment>
        <translation>copiar el resultado, junto con su desenlace.</translation>
    </message>
    <message>
        <source>He&amp;lp</source>
        <translation>&amp;Ayuda</translation>
    </message>
    <message>
        <source>this help.</source>
        <translation>esta ayuda.</translation>
    </message>
    <message>
        <source>Chance &amp;Table</source>
        <translation>&amp;Tabla de probabilidades</translation>
    </message>
    <message>
        <source>open the Chance Table, the exact chance of every Required Width and Difficulty for these dice; also in the right-click menus of the estimate and of the result.</source>
        <translation>abrir la Tabla de probabilidades, la probabilidad exacta de cada Anchura necesaria y Dificultad para estos dados; también en los menús contextuales de la estimación y del resultado.</translation>
    </message>
    <message>
        <source>Roll &amp;History</source>
        <translation>&amp;Historial de tiradas</translation>
    </message>
    <message>
        <source>open the roll history, every roll since this window opened, newest first; Enter or a double click on a roll sets its pool.</source>
        <translation>abrir el historial de tiradas, todas las tiradas desde que se abrió esta ventana, la más reciente primero; Intro o un doble clic en una tirada usa su reserva.</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Cerr&amp;ar</translation>
    </message>
    <message>
        <source>close the window.</source>
        <translation>cerrar la ventana.</translation>
    </message>
    <message>
        <source>Chance by &amp;Dice</source>
        <extracomment>The letter after &amp; must differ from the other entries&apos; of the main menu.</extracomment>
        <translation>Probabilidad por dad&amp;os</translation>
    </message>
    <message>
        <source>open the Chance by Dice, the exact chance for every number of dice from 2 to 10, with one more hard or wiggle die, the fewest dice for a target chance and a plot of the widths 2 to 5; Enter or a double click takes a number of dice.</source>
        <translation>abrir la Probabilidad por dados, la probabilidad exacta para cada número de dados de 2 a 10, con un dado fijo o un comodín más, el menor número de dados para una probabilidad objetivo y un gráfico de las anchuras 2 a 5; Intro o un doble clic toma un número de dados.</translation>
    </message>
    <message>
        <source>Roll Sh&amp;apes</source>
        <extracomment>The letter after &amp; must differ from the other entries&apos; of the main menu.</extracomment>
        <translation>&amp;Formas de las tiradas</translation>
    </message>
    <message>
        <source>open the Roll Shapes, what this pool&apos;s rolls look like: how wide their best set is, how high a success&apos;s set, the chance of two or more sets and how many sets to expect.</source>
        <translation>abrir las Formas de las tiradas, cómo son las tiradas de esta reserva: lo ancho que es su mejor grupo, lo alto que es el grupo de un éxito, la probabilidad de dos grupos o más y cuántos grupos esperar.</translation>
    </message>
    <message>
        <source>Co&amp;mpare Pools</source>
        <extracomment>The letter after &amp; must differ from the other entries&apos; of the main menu.</extracomment>
        <translation>Comparar r&amp;eservas</translation>
    </message>
    <message>
        <source>open Compare Pools: this pool beside a saved pool or the pool held a moment ago, and the difference of their chances for every Required Width and Difficulty.</source>
        <translation>abrir Comparar reservas: esta reserva junto a una reserva guardada o a la de hace un momento, y la diferencia de sus probabilidades para cada Anchura necesaria y Dificultad.</translation>
    </message>
    <message>
        <source>Say &amp;Estimate</source>
        <translation>&amp;Leer la estimación</translation>
    </message>
    <message>
        <source>have a screen reader say the estimate, the rolls behind it and the exact chance.</source>
        <translation>hacer que un lector de pantalla diga la estimación, las tiradas que la respaldan y la probabilidad exacta.</translation>
    </message>
    <message>
        <source>T&amp;ype a Roll...</source>
        <extracomment>An entry of the main menu: type in the faces of a roll made with real dice. The letter after &amp; must differ from the other entries&apos; of the main menu.</extracomment>
        <translation>&amp;Introducir una tirada…</translation>
    </message>
    <message>
        <source>type in a roll made with real dice at the table: the faces of the dice rolled, as numbers separated by spaces or commas (0 for a 10), then Enter. It is read and judged as a roll of the program&apos;s and kept in the roll history, marked as typed.</source>
        <translation>introducir una tirada hecha con dados de verdad en la mesa: las caras de los dados tirados, como números separados por espacios o comas (0 para un 10), y después Intro. Se lee y se juzga como una tirada del programa y se guarda en el historial de tiradas, marcada como introducida.</translation>
    </message>
</context>
<context>
    <name>EstimateTip</name>
    <message>
        <source>once a second</source>
        <translation>una vez por segundo</translation>
    </message>
    <message>
        <source>twice a second</source>
        <translation>dos veces por segundo</translation>
    </message>
    <message>
        <source>three times a second</source>
        <translation>tres veces por segundo</translation>
    </message>
    <message>
        <source>four times a second</source>
        <translation>cuatro veces por segundo</translation>
    </message>
    <message>
        <source>five times a second</source>
        <translation>cinco veces por segundo</translation>
    </message>
    <message>
        <source>six times a second</source>
        <translation>seis veces por segundo</translation>
    </message>
    <message>
        <source>seven times a second</source>
        <translation>siete veces por segundo</translation>
    </message>
    <message>
        <source>eight times a second</source>
        <translation>ocho veces por segundo</translation>
    </message>
    <message>
        <source>nine times a second</source>
        <translation>nueve veces por segundo</translation>
    </message>
    <message>
        <source>ten times a second</source>
        <translation>diez veces por segundo</translation>
    </message>
    <message>
        <source>every %1 ms</source>
        <extracomment>How often the estimate is refreshed, said after &quot;refreshed&quot;: %1 milliseconds.</extracomment>
        <translation>cada %1 ms</translation>
    </message>
    <message>
        <source>Running estimate of the chance of success, refreshed %1.</source>
        <extracomment>%1 is how often, e.g. &quot;four times a second&quot; or &quot;every 300 ms&quot;.</extracomment>
        <translation>Estimación continua de la probabilidad de éxito, actualizada %1.</translation>
    </message>
    <message>
        <source>Rolls so far: %1</source>
        <extracomment>%1 is the number of rolls behind the estimate.</extracomment>
        <translation>Tiradas hasta ahora: %1</translation>
    </message>
    <message>
        <source>Rolls so far: counting again for the changed pool</source>
        <translation>Tiradas hasta ahora: se vuelven a contar para la reserva cambiada</translation>
    </message>
    <message>
        <source>Exact chance: %1</source>
        <extracomment>%1 is the pool&apos;s exact chance of success, e.g. &quot;14.2857%&quot;.</extracomment>
        <translation>Probabilidad exacta: %1</translation>
    </message>
    <message numerus="yes">
        <source>No estimate: the pool has %1 dice, more than the %2 a roll allows.</source>
        <extracomment>%1 is the pool&apos;s number of dice (more than ten), %2 the most a roll takes (10).</extracomment>
        <translation>
            <numerusform>Sin estimación: la reserva tiene %1 dado, más de los %2 que admite una tirada.</numerusform>
            <numerusform>Sin estimación: la reserva tiene %1 dados, más de los %2 que admite una tirada.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Settled after %1 rolls: the background worker rests until the pool changes.</source>
        <extracomment>The estimate&apos;s tooltip and the Settling window, once the figure no longer moves: %1 is the number of rolls counted when it settled.</extracomment>
        <translation>
            <numerusform>Convergencia alcanzada tras %1 tirada: el cálculo en segundo plano descansa hasta que cambie la reserva.</numerusform>
            <numerusform>Convergencia alcanzada tras %1 tiradas: el cálculo en segundo plano descansa hasta que cambie la reserva.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stopped after %1 rolls, the most for one pool: the background worker rests, and the figure&apos;s last digit is uncertain by ±%2.</source>
        <extracomment>The estimate&apos;s tooltip and the Settling window, once counting stops at its limit without the figure settling: %1 is the number of rolls, %2 how far the figure&apos;s last digit may be off, in units of that digit, e.g. &quot;2.9&quot;.</extracomment>
        <translation>
            <numerusform>Detenido tras %1 tirada, el máximo para una reserva: el cálculo en segundo plano descansa, y la última cifra es incierta en ±%2.</numerusform>
            <numerusform>Detenido tras %1 tiradas, el máximo para una reserva: el cálculo en segundo plano descansa, y la última cifra es incierta en ±%2.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FairDice</name>
    <message numerus="yes">
        <source>Too few dice to test whether they are fair: %1 rolled, %2 more needed. Hard and wiggle dice are not rolled and do not count.</source>
        <extracomment>%1 is the count of dice rolled so far, %2 how many more the test needs.</extracomment>
        <translation>
            <numerusform>Aún hay muy pocos dados para comprobar si están equilibrados (dados tirados: %1); hace falta %2 más. Los dados fijos y los dados comodín no se tiran ni cuentan.</numerusform>
            <numerusform>Aún hay muy pocos dados para comprobar si están equilibrados (dados tirados: %1); hacen falta %2 más. Los dados fijos y los dados comodín no se tiran ni cuentan.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>No sign of unfair dice (chi-square %1 with %2 degrees of freedom, p = %3)</source>
        <extracomment>The verdict of Pearson&apos;s chi-square test of the faces: %1 the statistic, %2 its degrees of freedom, %3 the p-value.</extracomment>
        <translation>
            <numerusform>Ningún indicio de dados desequilibrados (chi cuadrado %1 con %2 grado de libertad, p = %3)</numerusform>
            <numerusform>Ningún indicio de dados desequilibrados (chi cuadrado %1 con %2 grados de libertad, p = %3)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Some sign of unfair dice: fair dice come out this uneven only %1 of the time (chi-square %2 with %3 degrees of freedom, p = %4)</source>
        <extracomment>%1 how seldom fair dice come out as uneven, as a percentage (&quot;3%&quot;), %2 the chi-square statistic, %3 its degrees of freedom, %4 the p-value.</extracomment>
        <translation>
            <numerusform>Cierto indicio de dados desequilibrados: unos dados equilibrados salen así de desiguales solo el %1 de las veces (chi cuadrado %2 con %3 grado de libertad, p = %4)</numerusform>
            <numerusform>Cierto indicio de dados desequilibrados: unos dados equilibrados salen así de desiguales solo el %1 de las veces (chi cuadrado %2 con %3 grados de libertad, p = %4)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Strong sign of unfair dice: fair dice come out this uneven less than once in %1 times (chi-square %2 with %3 degrees of freedom, p &lt; %4)</source>
        <extracomment>%1 is 1,000 (&quot;less than once in 1,000 times&quot;), %2 the chi-square statistic, %3 its degrees of freedom, %4 the p-value&apos;s bound (0.001).</extracomment>
        <translation>
            <numerusform>Fuerte indicio de dados desequilibrados: unos dados equilibrados salen así de desiguales menos de una vez de cada %1 (chi cuadrado %2 con %3 grado de libertad, p &lt; %4)</numerusform>
            <numerusform>Fuerte indicio de dados desequilibrados: unos dados equilibrados salen así de desiguales menos de una vez de cada %1 (chi cuadrado %2 con %3 grados de libertad, p &lt; %4)</numerusform>
        </translation>
    </message>
    <message>
        <source>No dice rolled yet. %1</source>
        <extracomment>The chart of faces read aloud before any die is rolled; %1 is the verdict, which says how many dice the test needs.</extracomment>
        <translation>Aún no se ha tirado ningún dado. %1</translation>
    </message>
    <message numerus="yes">
        <source>Faces of %1 rolled dice, from 1 to 10: %2. Fair dice would show each about %3 times. %4</source>
        <extracomment>The chart of faces read aloud: %1 the count of dice rolled, %2 how often each face came up, as a list (&quot;12, 9, 10, ...&quot;), %3 how often fair dice would show each face, %4 the verdict.</extracomment>
        <translation>
            <numerusform>Caras de %1 dado tirado, del 1 al 10: %2. Unos dados equilibrados mostrarían cada cara unas %3 veces. %4</numerusform>
            <numerusform>Caras de %1 dados tirados, del 1 al 10: %2. Unos dados equilibrados mostrarían cada cara unas %3 veces. %4</numerusform>
        </translation>
    </message>
    <message>
        <source>Typed in</source>
        <extracomment>An entry of the roll history&apos;s chooser of dice: the rolls made with real dice at the table and typed in.</extracomment>
        <translation>Introducidos</translation>
    </message>
    <message>
        <source>Both</source>
        <extracomment>An entry of the roll history&apos;s chooser of dice: every roll, typed in or the program&apos;s.</extracomment>
        <translation>Ambos</translation>
    </message>
    <message>
        <source>Typed-in dice: %1</source>
        <extracomment>A verdict on the dice rolled at the table and typed in: %1 is what the test found, e.g. &quot;No sign of unfair dice (chi-square 7.8 ...)&quot;.</extracomment>
        <translation>Dados introducidos: %1</translation>
    </message>
    <message>
        <source>The program&apos;s dice: %1</source>
        <extracomment>A verdict on the program&apos;s own dice: %1 is what the test found.</extracomment>
        <translation>Dados del programa: %1</translation>
    </message>
    <message>
        <source>All dice: %1</source>
        <extracomment>A verdict on every die in the history, typed in or the program&apos;s: %1 is what the test found.</extracomment>
        <translation>Todos los dados: %1</translation>
    </message>
    <message numerus="yes">
        <source>Too few rolls to say how lucky the evening was: %1 made, %2 more needed.</source>
        <extracomment>%1 is the count of rolls so far, %2 how many more the luck needs.</extracomment>
        <translation>
            <numerusform>Aún hay muy pocas tiradas para decir cuánta suerte hubo esta noche (tiradas hechas: %1); hace falta %2 más.</numerusform>
            <numerusform>Aún hay muy pocas tiradas para decir cuánta suerte hubo esta noche (tiradas hechas: %1); hacen falta %2 más.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 successes in %2 rolls where %3 were expected: each roll&apos;s outcome was certain, so luck had no part in it</source>
        <extracomment>Every roll&apos;s chance was 0 or 1: %n and %1 the successes, %2 the rolls (10 or more), %3 the successes expected, as a decimal.</extracomment>
        <translation>
            <numerusform>%1 éxito en %2 tiradas, con %3 esperados: el resultado de cada tirada era seguro, así que la suerte no tuvo nada que ver</numerusform>
            <numerusform>%1 éxitos en %2 tiradas, con %3 esperados: el resultado de cada tirada era seguro, así que la suerte no tuvo nada que ver</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 successes in %2 rolls where %3 were expected: a luckier evening than about %4 in %5 (p %6)</source>
        <extracomment>%n and %1 the successes, %2 the rolls (10 or more), %3 the successes expected, as a decimal; %4 in %5 the share of evenings with the same chances that went worse, e.g. &quot;9 in 10&quot;; %6 the p-value with its sign, e.g. &quot;= 0.21&quot; or &quot;&lt; 0.001&quot;.</extracomment>
        <translation>
            <numerusform>%1 éxito en %2 tiradas, con %3 esperados: una noche con más suerte que unas %4 de cada %5 (p %6)</numerusform>
            <numerusform>%1 éxitos en %2 tiradas, con %3 esperados: una noche con más suerte que unas %4 de cada %5 (p %6)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 successes in %2 rolls where %3 were expected: an unluckier evening than about %4 in %5 (p %6)</source>
        <extracomment>%n and %1 the successes, %2 the rolls (10 or more), %3 the successes expected, as a decimal; %4 in %5 the share of evenings with the same chances that went better, e.g. &quot;9 in 10&quot;; %6 the p-value with its sign, e.g. &quot;= 0.21&quot; or &quot;&lt; 0.001&quot;.</extracomment>
        <translation>
            <numerusform>%1 éxito en %2 tiradas, con %3 esperados: una noche con menos suerte que unas %4 de cada %5 (p %6)</numerusform>
            <numerusform>%1 éxitos en %2 tiradas, con %3 esperados: una noche con menos suerte que unas %4 de cada %5 (p %6)</numerusform>
        </translation>
    </message>
    <message>
        <source>The program&apos;s</source>
        <extracomment>An entry of the roll history&apos;s chooser of dice: the program&apos;s own rolls.</extracomment>
        <translation>Del programa</translation>
    </message>
</context>
<context>
    <name>Guarded</name>
    <message>
        <source>Unexpected error</source>
        <extracomment>An error of no known kind, shown as the error box&apos;s message.</extracomment>
        <translation>Error inesperado</translation>
    </message>
</context>
<context>
    <name>HelpBox</name>
    <message>
        <source>The saved pools are kept in &quot;%1&quot;; copy that file to the same place on another computer to share them.</source>
        <translation>Las reservas guardadas se conservan en «%1»; copie ese archivo en el mismo lugar de otro ordenador para compartirlas.</translation>
    </message>
    <message>
        <source>%1, version %2</source>
        <extracomment>The help&apos;s first line: %1 the program&apos;s name, %2 its version, e.g. &quot;1.0.0&quot;.</extracomment>
        <translation>%1, versión %2</translation>
    </message>
    <message>
        <source>Rolls a pool of ten-sided dice, shows whether the roll succeeds and keeps a running estimate of how often this pool succeeds.</source>
        <translation>Tira una reserva de dados de diez caras, muestra si la tirada tiene éxito y mantiene una estimación continua de con qué frecuencia tiene éxito esta reserva.</translation>
    </message>
    <message>
        <source>The roll history is kept until this window closes, and nowhere else: save it to keep it.</source>
        <translation>El historial de tiradas se conserva hasta que se cierra esta ventana, y en ningún otro sitio: guárdelo para conservarlo.</translation>
    </message>
    <message>
        <source>A saved CSV file has its column names and verdicts in English and its times in ISO 8601, whatever the window&apos;s language, for the programs that read it.</source>
        <translation>Un archivo CSV guardado lleva los nombres de sus columnas y sus veredictos en inglés y sus horas en ISO 8601, sea cual sea el idioma de la ventana, para los programas que lo leen.</translation>
    </message>
    <message>
        <source>A pool&apos;s name has 1 to 80 characters, at least one of them visible, and no line breaks, control characters or marks that set the direction of text; names that differ only in case or by invisible characters are one name.</source>
        <translation>El nombre de una reserva tiene de 1 a 80 caracteres, al menos uno visible, y ningún salto de línea, carácter de control ni marca que fije la dirección del texto; los nombres que solo difieren en mayúsculas y minúsculas o en caracteres invisibles son un mismo nombre.</translation>
    </message>
    <message>
        <source>A file of saved pools that cannot be read whole is named in a message and the pools that can be read are used; the next change keeps it beside the new file, as pools.damaged-....json, before it writes.</source>
        <translation>Un archivo de reservas guardadas que no se puede leer entero se nombra en un mensaje y se usan las reservas que se pueden leer; el siguiente cambio lo conserva junto al archivo nuevo, como pools.damaged-....json, antes de escribir.</translation>
    </message>
    <message>
        <source>roll.</source>
        <extracomment>What Enter does, after the key in the help: a verb.</extracomment>
        <translation>tirar.</translation>
    </message>
    <message>
        <source>%1letter</source>
        <extracomment>%1 is the Alt key with its &quot;+&quot; (&quot;Alt+&quot;): with any letter.</extracomment>
        <translation>%1letra</translation>
    </message>
    <message>
        <source>go to the field whose label has that letter underlined.</source>
        <translation>ir al campo cuya etiqueta tiene esa letra subrayada.</translation>
    </message>
    <message>
        <source>Up, Down, Page Up, Page Down or the mouse wheel</source>
        <extracomment>The keys as they are printed on the keyboard.</extracomment>
        <translation>Arriba, Abajo, Re Pág, Av Pág o la rueda del ratón</translation>
    </message>
    <message>
        <source>step the number in a field.</source>
        <translation>subir o bajar el número de un campo.</translation>
    </message>
    <message>
        <source>%1 to %2: set the first, second, up to the ninth saved pool.</source>
        <translation>%1 a %2: usar la primera, la segunda, y así hasta la novena reserva guardada.</translation>
    </message>
    <message>
        <source>save the roll history, in its window, as a CSV file; in the Settling window, or on the chart of faces, the picture as PNG or SVG.</source>
        <translation>guardar el historial de tiradas, en su ventana, como archivo CSV; en la ventana Convergencia, o sobre el gráfico de caras, la imagen como PNG o SVG.</translation>
    </message>
    <message>
        <source>The estimate is settled once its rolls leave no real doubt about the figure shown: every chance they allow, 99.99% sure, would show as that same figure. The background worker then rests and takes no processor time until the pool changes, and the estimate&apos;s tooltip says after how many rolls. A figure that stays on the edge between two rests after some four billion rolls all the same, and the tooltip says by how much its last digit is uncertain. Keep Counting in the menu keeps the worker counting for this run.</source>
        <extracomment>&quot;Keep Counting&quot; is the main menu&apos;s entry of that name, without its &amp;.</extracomment>
        <translation>La estimación ha convergido cuando sus tiradas no dejan una duda real sobre la cifra mostrada: toda probabilidad que admitan, con un 99,99% de seguridad, se mostraría como esa misma cifra. El cálculo en segundo plano descansa entonces y no consume tiempo de procesador hasta que cambie la reserva, y la información emergente de la estimación indica tras cuántas tiradas. Si la cifra se queda en el límite entre dos valores, el cálculo descansa igualmente tras unos cuatro mil millones de tiradas, y la información emergente indica en cuánto es incierta su última cifra. Seguir contando, en el menú, mantiene el cálculo contando durante esta sesión.</translation>
    </message>
    <message>
        <source>in the Chance Table, the Roll History or the Saved Pools: set the cell, roll or pool and stay there. Enter or a double click sets it and gives the keyboard back to the main window, so that the next Enter rolls; the main window&apos;s keys work in every window.</source>
        <extracomment>What Shift+Enter does, after the key in the help: one rule for the three second windows with a table.</extracomment>
        <translation>en la tabla de probabilidades, el historial de tiradas o las reservas guardadas: fijar la casilla, la tirada o la reserva y quedarse ahí. Intro o un doble clic la fija y devuelve el teclado a la ventana principal, para que el siguiente Intro tire; las teclas de la ventana principal funcionan en todas las ventanas.</translation>
    </message>
</context>
<context>
    <name>Outcome</name>
    <message>
        <source>Success</source>
        <translation>Éxito</translation>
    </message>
    <message>
        <source>Failure</source>
        <translation>Fallo</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A roll as a screen reader says it: %1 the dice, e.g. &quot;3 / 9&quot;, %2 &quot;Success&quot; or &quot;Failure&quot;.</extracomment>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>PoolChanceText</name>
    <message>
        <source>over %1 dice</source>
        <extracomment>In a cell of figures in place of a chance: the pool would hold more dice than a roll allows; %1 is that most, 10.</extracomment>
        <translation>más de %1 dados</translation>
    </message>
    <message numerus="yes">
        <source>width %1 needs at least %n dice</source>
        <extracomment>Why a chance is 0%: the Required Width (%1) is more dice than the pool holds; %1 is also the least number of dice, e.g. &quot;width 6 needs at least 6 dice&quot;.</extracomment>
        <translation>
            <numerusform>la anchura %1 necesita al menos %n dado</numerusform>
            <numerusform>la anchura %1 necesita al menos %n dados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 dice, more than the %2 a roll allows</source>
        <extracomment>Why there is no chance: %1 is the pool&apos;s number of dice, more than %2, the most a roll takes (10).</extracomment>
        <translation>
            <numerusform>%1 dado, más de los %2 que admite una tirada</numerusform>
            <numerusform>%1 dados, más de los %2 que admite una tirada</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A chance beside its reason, e.g. &quot;0% (width 6 needs at least 6 dice)&quot;.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
</context>
<context>
    <name>PoolFields</name>
    <message>
        <source>Dice</source>
        <extracomment>The column of the roll history and of the saved pools: how many dice are rolled.</extracomment>
        <translation>Dados</translation>
    </message>
    <message>
        <source>Width</source>
        <extracomment>The column of the roll history and of the saved pools: the Required Width, how many dice must show one value.</extracomment>
        <translation>Anchura</translation>
    </message>
</context>
<context>
    <name>PoolKeeper</name>
    <message>
        <source>A pool named &apos;%1&apos; is already saved: %2. Replace it?</source>
        <extracomment>%1 is the pool&apos;s name, %2 the numbers of the pool saved under it (&quot;6 dice, 1 hard, 0 wiggle, width 2, difficulty 4&quot;).</extracomment>
        <translation>Ya hay guardada una reserva llamada «%1»: %2. ¿Reemplazarla?</translation>
    </message>
    <message>
        <source>This pool cannot be kept. %1</source>
        <extracomment>%1 is why, a sentence of its own.</extracomment>
        <translation>Esta reserva no se puede guardar. %1</translation>
    </message>
    <message>
        <source>Keep Pool</source>
        <extracomment>The title of the box that asks for the name to keep the pool under.</extracomment>
        <translation>Guardar reserva</translation>
    </message>
</context>
<context>
    <name>PoolLimit</name>
    <message numerus="yes">
        <source>The pool has %1 dice, more than the %2 a roll allows.</source>
        <extracomment>%1 is the pool&apos;s number of dice (more than ten), %2 the most a roll takes (10).</extracomment>
        <translation>
            <numerusform>La reserva tiene %1 dado, más de los %2 que admite una tirada.</numerusform>
            <numerusform>La reserva tiene %1 dados, más de los %2 que admite una tirada.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PoolList</name>
    <message>
        <source>A pool named &apos;%1&apos; is already saved.</source>
        <translation>Ya hay guardada una reserva llamada «%1».</translation>
    </message>
    <message>
        <source>The pool &apos;%1&apos; is no longer saved: another window has removed or renamed it.</source>
        <translation>La reserva «%1» ya no está guardada: otra ventana la ha eliminado o le ha cambiado el nombre.</translation>
    </message>
</context>
<context>
    <name>PoolStore</name>
    <message>
        <source>The file of saved pools &quot;%1&quot; is empty.</source>
        <translation>El archivo de reservas guardadas «%1» está vacío.</translation>
    </message>
    <message>
        <source>The file of saved pools &quot;%1&quot; is damaged: %2 at byte %3.</source>
        <extracomment>%1 is the file, %2 what the JSON reader found wrong, %3 where.</extracomment>
        <translation>El archivo de reservas guardadas «%1» está dañado: %2 en el byte %3.</translation>
    </message>
    <message>
        <source>The file of saved pools &quot;%1&quot; is damaged: it holds no JSON object.</source>
        <translation>El archivo de reservas guardadas «%1» está dañado: no contiene ningún objeto JSON.</translation>
    </message>
    <message>
        <source>The file of saved pools &quot;%1&quot; is damaged: its &quot;format&quot; is not a whole number from 1 up.</source>
        <translation>El archivo de reservas guardadas «%1» está dañado: su «format» no es un número entero igual o mayor que 1.</translation>
    </message>
    <message>
        <source>The file of saved pools &quot;%1&quot; has format %2, from a newer version of the program; this version reads format %3.</source>
        <extracomment>%1 is the file, %2 its format&apos;s number, %3 the number this version reads.</extracomment>
        <translation>El archivo de reservas guardadas «%1» tiene el formato %2, de una versión más reciente del programa; esta versión lee el formato %3.</translation>
    </message>
    <message>
        <source>The file of saved pools &quot;%1&quot; is damaged: its &quot;pools&quot; is not a list.</source>
        <translation>El archivo de reservas guardadas «%1» está dañado: su «pools» no es una lista.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a folder, where the file of saved pools should be.</source>
        <translation>«%1» es una carpeta, donde debería estar el archivo de reservas guardadas.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file (a pipe, a socket or a device), where the file of saved pools should be.</source>
        <translation>«%1» no es un archivo (es una tubería, un socket o un dispositivo), donde debería estar el archivo de reservas guardadas.</translation>
    </message>
    <message>
        <source>The file of saved pools &quot;%1&quot; is larger than 1 MiB, more than such a file may be.</source>
        <translation>El archivo de reservas guardadas «%1» ocupa más de 1 MiB, más de lo que puede ocupar un archivo así.</translation>
    </message>
    <message>
        <source>The file of saved pools &quot;%1&quot; cannot be read: %2.</source>
        <translation>El archivo de reservas guardadas «%1» no se puede leer: %2.</translation>
    </message>
    <message>
        <source>The saved pools could not be written to &quot;%1&quot;: %2</source>
        <extracomment>%1 is the file, %2 why it could not be written (no capital, no full stop: &quot;another window of the program is changing the saved pools and has not finished&quot;).</extracomment>
        <translation>No se pudieron escribir las reservas guardadas en «%1»: %2</translation>
    </message>
    <message>
        <source>another window of the program is changing the saved pools and has not finished</source>
        <translation>otra ventana del programa está cambiando las reservas guardadas y no ha terminado</translation>
    </message>
    <message>
        <source>its lock file &quot;%1&quot; could not be made</source>
        <translation>no se pudo crear su archivo de bloqueo «%1»</translation>
    </message>
    <message>
        <source>The file of saved pools could not be read whole, so before this change it was kept as &quot;%1&quot;.</source>
        <translation>El archivo de reservas guardadas no se pudo leer entero, así que antes de este cambio se conservó como «%1».</translation>
    </message>
    <message>
        <source>the pools would take more than the 1 MiB such a file may be; remove some first</source>
        <translation>las reservas ocuparían más de 1 MiB, lo máximo que puede ocupar un archivo así; elimine antes alguna</translation>
    </message>
    <message>
        <source>the file that could not be read whole could not be moved aside to &quot;%1&quot;</source>
        <translation>el archivo que no se pudo leer entero no se pudo apartar a «%1»</translation>
    </message>
    <message>
        <source>%1 None of its pools can be read.</source>
        <extracomment>%1 is the sentence that says the file is of a newer format.</extracomment>
        <translation>%1 No se puede leer ninguna de sus reservas.</translation>
    </message>
    <message numerus="yes">
        <source>%1 Pools left out, as they could not be read: %n.</source>
        <extracomment>%1 is the sentence that says the file is of a newer format; %n how many of its pools could not be read.</extracomment>
        <translation>
            <numerusform>%1 Reserva omitida por no poder leerse: %n.</numerusform>
            <numerusform>%1 Reservas omitidas por no poder leerse: %n.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Pools left out of the file of saved pools &quot;%1&quot;, as they could not be read: %n. A pool cannot be read when a number is out of its range, it has more than ten dice, or its name is missing, breaks the rules for names or is given twice.</source>
        <extracomment>%1 is the file, %n how many of its pools could not be read.</extracomment>
        <translation>
            <numerusform>Reserva omitida del archivo de reservas guardadas «%1» por no poder leerse: %n. Una reserva no se puede leer cuando uno de sus números está fuera de su rango, tiene más de diez dados o su nombre falta, incumple las reglas de los nombres o está repetido.</numerusform>
            <numerusform>Reservas omitidas del archivo de reservas guardadas «%1» por no poder leerse: %n. Una reserva no se puede leer cuando uno de sus números está fuera de su rango, tiene más de diez dados o su nombre falta, incumple las reglas de los nombres o está repetido.</numerusform>
        </translation>
    </message>
    <message>
        <source>it belongs to another user, %1, and is left as it is</source>
        <extracomment>%1 is the user the file belongs to, by name (or by number where the system names none).</extracomment>
        <translation>pertenece a otro usuario, %1, y se deja como está</translation>
    </message>
    <message>
        <source>The saved pools cannot be kept: no folder for the program&apos;s data is known, as $HOME is not set to an absolute path and $XDG_DATA_HOME does not name an absolute folder either.</source>
        <translation>Las reservas no se pueden guardar: no se conoce ninguna carpeta para los datos del programa, porque $HOME no es una ruta absoluta y $XDG_DATA_HOME tampoco nombra una carpeta absoluta.</translation>
    </message>
</context>
<context>
    <name>RollHistory</name>
    <message>
        <source>The roll history could not be saved to &quot;%1&quot;: %2</source>
        <extracomment>%1 is the file, %2 why it could not be written.</extracomment>
        <translation>No se pudo guardar el historial de tiradas en «%1»: %2</translation>
    </message>
    <message>
        <source>No rolls yet.</source>
        <translation>Aún no hay tiradas.</translation>
    </message>
    <message numerus="yes">
        <source>%1 rolls</source>
        <extracomment>A count of rolls made, in the roll history&apos;s summary: &quot;12 rolls&quot;.</extracomment>
        <translation>
            <numerusform>%1 tirada</numerusform>
            <numerusform>%1 tiradas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 successes</source>
        <extracomment>A count of rolls that succeeded, in the roll history&apos;s summary: &quot;7 successes&quot;.</extracomment>
        <translation>
            <numerusform>%1 éxito</numerusform>
            <numerusform>%1 éxitos</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2 (%3)</source>
        <extracomment>The roll history&apos;s summary: %1 the rolls made (&quot;12 rolls&quot;), %2 the successes among them (&quot;7 successes&quot;), %3 their share (&quot;58.3%&quot;).</extracomment>
        <translation>%1: %2 (%3)</translation>
    </message>
    <message numerus="yes">
        <source>The latest %1 of the %2 rolls are listed.</source>
        <extracomment>Under the summary when the history holds fewer rolls than were made: %1 the rolls it lists, %2 the rolls made.</extracomment>
        <translation>
            <numerusform>Se muestra %1 tirada, la más reciente, de las %2.</numerusform>
            <numerusform>Se muestran las %1 tiradas más recientes de las %2.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RollReading</name>
    <message>
        <source>%1×%2</source>
        <extracomment>A set of dice that show one face, as players write it: %1 how many dice (its width), %2 the face (its height), e.g. &quot;3×7&quot; for three 7s. Keep the × (U+00D7) and write no blanks around it.</extracomment>
        <translation>%1×%2</translation>
    </message>
    <message>
        <source>two</source>
        <extracomment>How many dice a set holds, in words, as in &quot;two 4s&quot;.</extracomment>
        <translation>dos</translation>
    </message>
    <message>
        <source>three</source>
        <extracomment>How many dice a set holds, in words, as in &quot;three 4s&quot;.</extracomment>
        <translation>tres</translation>
    </message>
    <message>
        <source>four</source>
        <extracomment>How many dice a set holds, in words, as in &quot;four 4s&quot;.</extracomment>
        <translation>cuatro</translation>
    </message>
    <message>
        <source>five</source>
        <extracomment>How many dice a set holds, in words, as in &quot;five 4s&quot;.</extracomment>
        <translation>cinco</translation>
    </message>
    <message>
        <source>six</source>
        <extracomment>How many dice a set holds, in words, as in &quot;six 4s&quot;.</extracomment>
        <translation>seis</translation>
    </message>
    <message>
        <source>seven</source>
        <extracomment>How many dice a set holds, in words, as in &quot;seven 4s&quot;.</extracomment>
        <translation>siete</translation>
    </message>
    <message>
        <source>eight</source>
        <extracomment>How many dice a set holds, in words, as in &quot;eight 4s&quot;.</extracomment>
        <translation>ocho</translation>
    </message>
    <message>
        <source>nine</source>
        <extracomment>How many dice a set holds, in words, as in &quot;nine 4s&quot;.</extracomment>
        <translation>nueve</translation>
    </message>
    <message>
        <source>ten</source>
        <extracomment>How many dice a set holds, in words, as in &quot;ten 4s&quot;.</extracomment>
        <translation>diez</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <comment>tooltip</comment>
        <extracomment>The head of the result line&apos;s tooltip: %1 &quot;Success&quot; or &quot;Failure&quot;, %2 the reading in words, e.g. &quot;four 10s, the wiggle die as 10&quot;.</extracomment>
        <translation>%1: %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n dice + %1 hard + %2 wiggle, width %3, difficulty %4</source>
        <extracomment>A pool in a copied roll: %n the dice rolled, %1 the hard dice (dice that always show 10), %2 the wiggle dice (dice that match any value), %3 the Required Width (how many dice must show one value), %4 the Difficulty (the lowest value that counts).</extracomment>
        <translation>
            <numerusform>%n dado, fijos %1, comodines %2, anchura %3, dificultad %4</numerusform>
            <numerusform>%n dados, fijos %1, comodines %2, anchura %3, dificultad %4</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n dice + %1 hard, width %2, difficulty %3</source>
        <extracomment>A pool in a copied roll: %n the dice rolled, %1 the hard dice (dice that always show 10), %2 the Required Width, %3 the Difficulty.</extracomment>
        <translation>
            <numerusform>%n dado, fijos %1, anchura %2, dificultad %3</numerusform>
            <numerusform>%n dados, fijos %1, anchura %2, dificultad %3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n dice + %1 wiggle, width %2, difficulty %3</source>
        <extracomment>A pool in a copied roll: %n the dice rolled, %1 the wiggle dice (dice that match any value), %2 the Required Width, %3 the Difficulty.</extracomment>
        <translation>
            <numerusform>%n dado, comodines %1, anchura %2, dificultad %3</numerusform>
            <numerusform>%n dados, comodines %1, anchura %2, dificultad %3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n dice, width %1, difficulty %2</source>
        <extracomment>A pool in a copied roll: %n the dice rolled, %1 the Required Width (how many dice must show one value), %2 the Difficulty (the lowest value that counts).</extracomment>
        <translation>
            <numerusform>%n dado, anchura %1, dificultad %2</numerusform>
            <numerusform>%n dados, anchura %1, dificultad %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 %2s</source>
        <extracomment>A set in words: %1 how many dice, in words (&quot;four&quot;), %2 the face they show (&quot;10&quot;), as in &quot;four 10s&quot;. The form goes by how many dice, always two or more.</extracomment>
        <translation>
            <numerusform>%1 %2</numerusform>
            <numerusform>%1 %2</numerusform>
        </translation>
    </message>
    <message>
        <source>no set</source>
        <extracomment>After the outcome in the result line and in a copied roll: the roll holds no set, no two dice show one face.</extracomment>
        <translation>ningún grupo</translation>
    </message>
    <message>
        <source>%1, needs %2</source>
        <extracomment>After the outcome of a failure in the result line and in a copied roll: %1 the set the roll came closest with, e.g. &quot;2×4&quot;, %2 the least set that succeeds, the Required Width × the Difficulty, e.g. &quot;3×5&quot;. Keep it short: the strip has little room.</extracomment>
        <translation>%1, hace falta %2</translation>
    </message>
    <message>
        <source>the widest set, %1, is below difficulty %2</source>
        <extracomment>Why a roll failed: %1 its widest set in words, e.g. &quot;two 4s&quot;, which is wide enough, %2 the Difficulty it is below.</extracomment>
        <translation>el grupo más ancho, %1, está por debajo de la dificultad %2</translation>
    </message>
    <message>
        <source>the widest set at %1 or above, %2, is narrower than width %3</source>
        <extracomment>Why a roll failed: %1 the Difficulty, %2 the widest set that reaches it, in words, e.g. &quot;two 7s&quot;, %3 the Required Width it falls short of.</extracomment>
        <translation>el grupo más ancho de %1 o más, %2, es más estrecho que la anchura %3</translation>
    </message>
    <message>
        <source>every set is below difficulty %1 and narrower than width %2; the widest is %3</source>
        <extracomment>Why a roll failed: %1 the Difficulty, %2 the Required Width, %3 the widest set in words, e.g. &quot;two 3s&quot;.</extracomment>
        <translation>todos los grupos están por debajo de la dificultad %1 y son más estrechos que la anchura %2; el más ancho: %3</translation>
    </message>
    <message numerus="yes">
        <source>%1, the wiggle die as %2</source>
        <extracomment>The best set of a success and where the wiggle dice went: %1 the set in words, e.g. &quot;four 10s&quot;, %2 the face the wiggle dice count as, e.g. &quot;10&quot;.</extracomment>
        <translation>
            <numerusform>%1, el comodín como %2</numerusform>
            <numerusform>%1, los %n comodines como %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1; the wiggle die as %2</source>
        <extracomment>Why a roll failed, then where its wiggle dice went: %1 the reason, %2 the face they count as, that of the widest set.</extracomment>
        <translation>
            <numerusform>%1; el comodín como %2</numerusform>
            <numerusform>%1; los %n comodines como %2</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <comment>spoken</comment>
        <extracomment>A roll as a screen reader says it: %1 the dice and the outcome, e.g. &quot;3 / 3 / 9, Success&quot;, %2 the reading in words, e.g. &quot;two 3s&quot;.</extracomment>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>Sets, the best first: %1.</source>
        <extracomment>The result line&apos;s tooltip: %1 every set of the roll, the best first, e.g. &quot;4×10, 2×4&quot;.</extracomment>
        <translation>Grupos, el mejor primero: %1.</translation>
    </message>
    <message>
        <source>Loose dice: %1.</source>
        <extracomment>The result line&apos;s tooltip: %1 the faces that only one die shows, e.g. &quot;6, 9&quot;.</extracomment>
        <translation>Dados sueltos: %1.</translation>
    </message>
    <message numerus="yes">
        <source>A success needs a set of %n or more dice at %1 or higher: %2 or better.</source>
        <extracomment>The result line&apos;s tooltip: %n the Required Width, %1 the Difficulty, %2 the least set that succeeds, e.g. &quot;3×6&quot;.</extracomment>
        <translation>
            <numerusform>Un éxito necesita un grupo de %n dado o más con %1 o más: %2 o mejor.</numerusform>
            <numerusform>Un éxito necesita un grupo de %n dados o más con %1 o más: %2 o mejor.</numerusform>
        </translation>
    </message>
    <message>
        <source>W is a wiggle die: it counts as whichever face serves best, here %1.</source>
        <extracomment>The result line&apos;s tooltip: %1 the face the wiggle dice count as in this roll.</extracomment>
        <translation>W es un dado comodín: cuenta como la cara que más convenga, aquí %1.</translation>
    </message>
    <message>
        <source>A boxed 10 is a hard die, which always counts as 10.</source>
        <extracomment>The result line&apos;s tooltip: how the line marks a hard die.</extracomment>
        <translation>Un 10 enmarcado es un dado fijo, que siempre cuenta como 10.</translation>
    </message>
    <message>
        <source>The underlined dice are the best set.</source>
        <extracomment>The result line&apos;s tooltip: how the line marks the best set.</extracomment>
        <translation>Los dados subrayados son el mejor grupo.</translation>
    </message>
    <message>
        <source>%1: %2 — %3, %4</source>
        <translation>%1: %2 — %3, %4</translation>
    </message>
    <message>
        <source>Reading a roll: dice that show the same face make a set, written width × height, so 3×7 is three 7s. A roll succeeds when one of its sets is at least as wide as the Required Width and its face at least the Difficulty.</source>
        <extracomment>The help on reading a roll.</extracomment>
        <translation>Leer una tirada: los dados que muestran la misma cara forman un grupo, escrito anchura × altura; así, 3×7 son tres 7. Una tirada tiene éxito cuando uno de sus grupos es al menos tan ancho como la Anchura necesaria y su cara llega al menos a la Dificultad.</translation>
    </message>
    <message>
        <source>W is a wiggle die: the wiggle dice all join one set, the widest that succeeds, then the highest, or where none can, the widest. A hard die always shows 10.</source>
        <extracomment>The help on reading a roll.</extracomment>
        <translation>W es un dado comodín: todos los comodines se unen a un mismo grupo, el más ancho que tiene éxito, luego el más alto, o, si ninguno puede, el más ancho. Un dado fijo siempre muestra 10.</translation>
    </message>
    <message>
        <source>The result line underlines the best set and boxes each hard die&apos;s 10; after the outcome it names the best set, or why the roll failed, and its tooltip lists every set.</source>
        <extracomment>The help on reading a roll: the marks the result line draws.</extracomment>
        <translation>La línea de resultado subraya el mejor grupo y enmarca el 10 de cada dado fijo; tras el veredicto nombra el mejor grupo, o por qué falló la tirada, y su texto emergente enumera cada grupo.</translation>
    </message>
    <message>
        <source>For example, %1 with one hard die, at width %2 and difficulty %3, holds the sets %4 and the loose dice %5. %6</source>
        <extracomment>The help on reading a roll: %1 a roll&apos;s dice, %2 its Required Width, %3 its Difficulty, %4 its sets, e.g. &quot;4×10, 2×4&quot;, %5 its loose dice, e.g. &quot;6, 9&quot;, %6 its outcome and reading, e.g. &quot;Success: four 10s, the wiggle die as 10.&quot;</extracomment>
        <translation>Por ejemplo, %1 con un dado fijo, con anchura %2 y dificultad %3, tiene los grupos %4 y los dados sueltos %5. %6</translation>
    </message>
    <message>
        <source>no set, as no two dice show the same face</source>
        <extracomment>Why a roll failed: it holds no set.</extracomment>
        <translation>ningún grupo, porque no hay dos dados con la misma cara</translation>
    </message>
    <message>
        <source>%1, rolled by hand: %2 — %3, %4</source>
        <extracomment>A roll as it is copied, to paste into a chat: %1 the pool, e.g. &quot;6 dice + 1 hard, width 3, difficulty 6&quot;, %2 the dice, %3 &quot;Success&quot; or &quot;Failure&quot;, %4 the best set or why the roll failed, e.g. &quot;4×10&quot; or &quot;2×4, needs 3×5&quot;. A roll made with real dice at the table and typed in, as it is copied to paste into a chat: %1 the pool, %2 the dice, %3 &quot;Success&quot; or &quot;Failure&quot;, %4 the best set or why the roll failed.</extracomment>
        <translation>%1, tirada a mano: %2 — %3, %4</translation>
    </message>
</context>
<context>
    <name>SaveFile</name>
    <message>
        <source>it is a folder, not a file; nothing was written.</source>
        <translation>es una carpeta, no un archivo; no se ha escrito nada.</translation>
    </message>
    <message>
        <source>it is a named pipe, not a file; nothing was written.</source>
        <translation>es una tubería con nombre, no un archivo; no se ha escrito nada.</translation>
    </message>
    <message>
        <source>it is a socket, not a file; nothing was written.</source>
        <translation>es un socket, no un archivo; no se ha escrito nada.</translation>
    </message>
    <message>
        <source>it is a device, not a file; nothing was written.</source>
        <translation>es un dispositivo, no un archivo; no se ha escrito nada.</translation>
    </message>
    <message>
        <source>it is something of unknown kind, not a file; nothing was written.</source>
        <translation>es algo de tipo desconocido, no un archivo; no se ha escrito nada.</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; does not exist.</source>
        <translation>la carpeta «%1» no existe.</translation>
    </message>
    <message>
        <source>no file can be made in the folder &quot;%1&quot; (%2).</source>
        <extracomment>%1 is the folder, %2 the system&apos;s reason, e.g. &quot;Permission denied&quot;.</extracomment>
        <translation>no se puede crear ningún archivo en la carpeta «%1» (%2).</translation>
    </message>
</context>
<context>
    <name>SavedPool</name>
    <message>
        <source>A pool needs a name.</source>
        <translation>Una reserva necesita un nombre.</translation>
    </message>
    <message>
        <source>A name cannot hold line breaks, tabs or other control characters.</source>
        <translation>Un nombre no puede contener saltos de línea, tabuladores ni otros caracteres de control.</translation>
    </message>
    <message numerus="yes">
        <source>The name has %n characters; a name may have at most %1.</source>
        <extracomment>%1 is the most characters a name may have (80).</extracomment>
        <translation>
            <numerusform>El nombre tiene %n carácter; un nombre puede tener como máximo %1.</numerusform>
            <numerusform>El nombre tiene %n caracteres; un nombre puede tener como máximo %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>A number of the pool is out of its range.</source>
        <translation>Uno de los números de la reserva está fuera de su rango.</translation>
    </message>
    <message numerus="yes">
        <source>%1 dice, width %2, difficulty %3</source>
        <extracomment>The name a pool is offered under, e.g. &quot;6 dice, width 2, difficulty 4&quot;: how many dice are rolled, the Required Width (how many dice must show one value) and the Difficulty (the lowest value that counts).</extracomment>
        <translation>
            <numerusform>%1 dado, anchura %2, dificultad %3</numerusform>
            <numerusform>%1 dados, anchura %2, dificultad %3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 dice, %2 hard, width %3, difficulty %4</source>
        <extracomment>The name a pool is offered under: %1 the dice rolled, %2 the hard dice (dice that always show 10), %3 the Required Width, %4 the Difficulty.</extracomment>
        <translation>
            <numerusform>%1 dado, fijos %2, anchura %3, dificultad %4</numerusform>
            <numerusform>%1 dados, fijos %2, anchura %3, dificultad %4</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 dice, %2 wiggle, width %3, difficulty %4</source>
        <extracomment>The name a pool is offered under: %1 the dice rolled, %2 the wiggle dice (dice that match any value), %3 the Required Width, %4 the Difficulty.</extracomment>
        <translation>
            <numerusform>%1 dado, comodines %2, anchura %3, dificultad %4</numerusform>
            <numerusform>%1 dados, comodines %2, anchura %3, dificultad %4</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 dice, %2 hard, %3 wiggle, width %4, difficulty %5</source>
        <extracomment>A pool&apos;s five numbers: %1 the dice rolled, %2 the hard dice (dice that always show 10), %3 the wiggle dice (dice that match any value), %4 the Required Width (how many dice must show one value), %5 the Difficulty (the lowest value that counts).</extracomment>
        <translation>
            <numerusform>%1 dado, fijos %2, comodines %3, anchura %4, dificultad %5</numerusform>
            <numerusform>%1 dados, fijos %2, comodines %3, anchura %4, dificultad %5</numerusform>
        </translation>
    </message>
    <message>
        <source>Pool &apos;%1&apos;: %2</source>
        <extracomment>Said when a saved pool is set: %1 its name, %2 its five numbers.</extracomment>
        <translation>Reserva «%1»: %2</translation>
    </message>
    <message>
        <source>Kept pool &apos;%1&apos;: %2</source>
        <extracomment>Said when the pool was kept: %1 the name, %2 its five numbers.</extracomment>
        <translation>Guardada la reserva «%1»: %2</translation>
    </message>
    <message>
        <source>The name is too long: a name may take at most %1 units of text, and each accent, mark or part of an emoji takes units of its own.</source>
        <extracomment>%1 is how many units of text a name may take (320). A plain letter takes one unit, an accent one more, an emoji two or more.</extracomment>
        <translation>El nombre es demasiado largo: un nombre puede ocupar como máximo %1 unidades de texto, y cada acento, signo o parte de un emoji ocupa las suyas propias.</translation>
    </message>
    <message>
        <source>A name cannot hold the invisible marks that set the direction of text.</source>
        <extracomment>The marks are invisible characters such as U+202E, which turns round the text after it.</extracomment>
        <translation>Un nombre no puede contener las marcas invisibles que fijan la dirección del texto.</translation>
    </message>
    <message>
        <source>A name needs a character that can be seen: spaces, blanks and invisible characters alone are no name.</source>
        <translation>Un nombre necesita un carácter que se vea: los espacios, los blancos y los caracteres invisibles solos no son un nombre.</translation>
    </message>
</context>
<context>
    <name>Settling</name>
    <message numerus="yes">
        <source>No estimate: the pool has %1 dice, more than the %2 a roll allows.</source>
        <extracomment>%1 is the pool&apos;s number of dice, %2 the most a roll takes (10).</extracomment>
        <translation>
            <numerusform>Sin estimación: la reserva tiene %1 dado, más de los %2 que admite una tirada.</numerusform>
            <numerusform>Sin estimación: la reserva tiene %1 dados, más de los %2 que admite una tirada.</numerusform>
        </translation>
    </message>
    <message>
        <source>No estimate yet: no rolls counted for this pool.</source>
        <translation>Aún no hay estimación: no se han contado tiradas para esta reserva.</translation>
    </message>
    <message numerus="yes">
        <source>After %1 rolls the estimate is %2, the exact chance %3; no roll of this pool can come out otherwise.</source>
        <comment>%1 is a count of rolls</comment>
        <translation>
            <numerusform>Tras %1 tirada la estimación es %2, y la probabilidad exacta, %3; ninguna tirada de esta reserva puede salir de otro modo.</numerusform>
            <numerusform>Tras %1 tiradas la estimación es %2, y la probabilidad exacta, %3; ninguna tirada de esta reserva puede salir de otro modo.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>After %1 rolls the estimate is %2, the exact chance %3; at this count 95% of estimates lie within %4 points of it.</source>
        <comment>%1 is a count of rolls</comment>
        <translation>
            <numerusform>Tras %1 tirada la estimación es %2, y la probabilidad exacta, %3; con este número de tiradas, el 95% de las estimaciones quedan a %4 puntos o menos de ella.</numerusform>
            <numerusform>Tras %1 tiradas la estimación es %2, y la probabilidad exacta, %3; con este número de tiradas, el 95% de las estimaciones quedan a %4 puntos o menos de ella.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StartFailure</name>
    <message>
        <source>Qt&apos;s platform &quot;%1&quot; could not start. Run it from a desktop session without -platform or QT_QPA_PLATFORM; QT_DEBUG_PLUGINS=1 shows what Qt tried.</source>
        <extracomment>%1 is Qt&apos;s platform, e.g. &quot;offscreen&quot;.</extracomment>
        <translation>No se pudo iniciar la plataforma «%1» de Qt. Ejecute el programa desde una sesión de escritorio sin -platform ni QT_QPA_PLATFORM; QT_DEBUG_PLUGINS=1 muestra lo que intentó Qt.</translation>
    </message>
    <message>
        <source>cannot open the Wayland display &quot;%1&quot;.</source>
        <extracomment>%1 is the Wayland display, e.g. &quot;wayland-0&quot;.</extracomment>
        <translation>no se puede abrir la pantalla Wayland «%1».</translation>
    </message>
    <message>
        <source>cannot open an X11 display (DISPLAY is not set).</source>
        <translation>no se puede abrir una pantalla X11 (DISPLAY no está definida).</translation>
    </message>
    <message>
        <source>cannot open the display &quot;%1&quot;.</source>
        <extracomment>%1 is the X11 display, e.g. &quot;:0&quot;.</extracomment>
        <translation>no se puede abrir la pantalla «%1».</translation>
    </message>
    <message>
        <source>cannot open the Wayland display &quot;%1&quot; or an X11 display (DISPLAY is not set).</source>
        <extracomment>%1 is the Wayland display, e.g. &quot;wayland-0&quot;.</extracomment>
        <translation>no se puede abrir la pantalla Wayland «%1» ni una pantalla X11 (DISPLAY no está definida).</translation>
    </message>
    <message>
        <source>cannot open the Wayland display &quot;%1&quot; or the display &quot;%2&quot;.</source>
        <extracomment>%1 is the Wayland display, e.g. &quot;wayland-0&quot;, %2 the X11 display, e.g. &quot;:0&quot;.</extracomment>
        <translation>no se puede abrir la pantalla Wayland «%1» ni la pantalla «%2».</translation>
    </message>
    <message>
        <source>Run it from a desktop session, or under xvfb-run for a virtual display.</source>
        <translation>Ejecútelo desde una sesión de escritorio, o con xvfb-run para tener una pantalla virtual.</translation>
    </message>
    <message>
        <source>Run it from a desktop session, or under xvfb-run for a virtual display with -platform xcb.</source>
        <translation>Ejecútelo desde una sesión de escritorio, o con xvfb-run para tener una pantalla virtual, con -platform xcb.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>Two sentences: %1 the display that could not be opened, %2 how to get one.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Qt could not start, as it says above. &quot;%1 --help&quot; and the manual page vorlane-dice-roller(6) tell how the program starts; QT_DEBUG_PLUGINS=1 shows what Qt tried.</source>
        <extracomment>%1 is the program&apos;s name as it was started.</extracomment>
        <translation>Qt no pudo iniciarse, como indica arriba. «%1 --help» y la página de manual vorlane-dice-roller(6) explican cómo se inicia el programa; QT_DEBUG_PLUGINS=1 muestra lo que intentó Qt.</translation>
    </message>
    <message>
        <source>stopped: %1</source>
        <extracomment>%1 is what went wrong, e.g. &quot;std::bad_alloc&quot;.</extracomment>
        <translation>detenido: %1</translation>
    </message>
    <message>
        <source>cannot start: %1</source>
        <extracomment>%1 is what went wrong, e.g. &quot;std::bad_alloc&quot;.</extracomment>
        <translation>no se puede iniciar: %1</translation>
    </message>
</context>
<context>
    <name>StartPool</name>
    <message>
        <source>No saved pool is named &apos;%1&apos;.</source>
        <translation>Ninguna reserva guardada se llama «%1».</translation>
    </message>
    <message>
        <source>There are no saved pools in &quot;%1&quot;; Ctrl+D in the window keeps one.</source>
        <translation>No hay reservas guardadas en «%1»; Control+D en la ventana guarda una.</translation>
    </message>
    <message>
        <source>The saved pools: %1.</source>
        <extracomment>%1 is the list of the saved pools&apos; names, e.g. &quot;&apos;Sword&apos;, &apos;Dodge&apos;&quot;.</extracomment>
        <translation>Reservas guardadas: %1.</translation>
    </message>
    <message>
        <source>&apos;%1&apos;</source>
        <extracomment>A saved pool&apos;s name in quotes, in the list of &quot;The saved pools: %1.&quot;.</extracomment>
        <translation>«%1»</translation>
    </message>
    <message>
        <source>The name given after --pool cannot be a saved pool&apos;s name: a name has 1 to 80 characters, at least one of them visible, and no line breaks, control characters or marks that set the direction of text.</source>
        <translation>El nombre dado tras --pool no puede ser el de una reserva guardada: un nombre tiene de 1 a 80 caracteres, al menos uno visible, y ningún salto de línea, carácter de control ni marca que fije la dirección del texto.</translation>
    </message>
</context>
<context>
    <name>frmVorlaneText</name>
    <message>
        <source>Roll</source>
        <extracomment>The button that rolls the dice once: a verb.</extracomment>
        <translation>Tirar</translation>
    </message>
    <message>
        <source>&amp;Number of Dice</source>
        <extracomment>A field: how many ten-sided dice are rolled. The letter after &amp; is its Alt key: it must differ from the other fields&apos; and from the Menu button&apos;s.</extracomment>
        <translation>&amp;Número de dados</translation>
    </message>
    <message>
        <source>&amp;Required Width</source>
        <extracomment>A field: how many dice must show the same value for a success. The letter after &amp; is its Alt key: it must differ from the other fields&apos; and from the Menu button&apos;s.</extracomment>
        <translation>&amp;Anchura necesaria</translation>
    </message>
    <message>
        <source>&amp;Hard</source>
        <extracomment>A field: how many hard dice join the roll, a kind of die that always counts as 10. Also the column of the roll history and of the saved pools, without the &amp;. The letter after &amp; is its Alt key: it must differ from the other fields&apos; and from the Menu button&apos;s.</extracomment>
        <translation>&amp;Fijos</translation>
    </message>
    <message>
        <source>&amp;Wiggle</source>
        <extracomment>A field: how many wiggle dice join the roll, a kind of die that matches whichever value is counted. Also the column of the roll history and of the saved pools, without the &amp;. The letter after &amp; is its Alt key: it must differ from the other fields&apos; and from the Menu button&apos;s.</extracomment>
        <translation>&amp;Comodines</translation>
    </message>
    <message>
        <source>&amp;Difficulty</source>
        <extracomment>A field: the lowest value that counts toward a success. Also the column of the roll history and of the saved pools, without the &amp;. The letter after &amp; is its Alt key: it must differ from the other fields&apos; and from the Menu button&apos;s.</extracomment>
        <translation>&amp;Dificultad</translation>
    </message>
</context>
<context>
    <name>vorlane::TChanceByDiceModel</name>
    <message numerus="yes">
        <source>* Width %1 needs at least %n dice in the pool.</source>
        <extracomment>Under the table: what the star after a 0% stands for; %1 is the Required Width, which is also the least number of dice that can make a set that wide.</extracomment>
        <translation>
            <numerusform>* La anchura %1 necesita al menos %n dado en la reserva.</numerusform>
            <numerusform>* La anchura %1 necesita al menos %n dados en la reserva.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 *</source>
        <extracomment>A chance of 0% with a star that stands for the reason written under the table.</extracomment>
        <translation>%1 *</translation>
    </message>
    <message>
        <source>%1: no figure, %2.</source>
        <extracomment>A cell&apos;s tooltip: %1 the pool&apos;s numbers, %2 why it has no figure.</extracomment>
        <translation>%1: sin cifra, %2.</translation>
    </message>
    <message>
        <source>%1: exact chance %2, %3.</source>
        <extracomment>A cell&apos;s tooltip: %1 the pool&apos;s numbers, %2 its exact chance (0%), %3 why.</extracomment>
        <translation>%1: probabilidad exacta %2, %3.</translation>
    </message>
    <message>
        <source>%1: exact chance %2</source>
        <extracomment>A cell&apos;s tooltip: %1 the pool&apos;s numbers, e.g. &quot;6 dice, 1 hard, width 3, difficulty 6&quot;, %2 its exact chance, e.g. &quot;24.6384%&quot;.</extracomment>
        <translation>%1: probabilidad exacta %2</translation>
    </message>
    <message>
        <source>with one more hard die</source>
        <extracomment>A cell read aloud: the column of one more hard die, after the row&apos;s dice.</extracomment>
        <translation>con un dado fijo más</translation>
    </message>
    <message>
        <source>with one more wiggle die</source>
        <extracomment>A cell read aloud: the column of one more wiggle die, after the row&apos;s dice.</extracomment>
        <translation>con un comodín más</translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <extracomment>A cell read aloud, e.g. &quot;6 dice, with one more hard die: 24.6%&quot;.</extracomment>
        <translation>%1, %2: %3</translation>
    </message>
    <message>
        <source>%1, %2: %3, %4</source>
        <extracomment>A cell read aloud with the reason for its figure, e.g. &quot;2 dice, Chance: 0%, width 3 needs at least 3 dice&quot;.</extracomment>
        <translation>%1, %2: %3, %4</translation>
    </message>
    <message>
        <source>Current number of dice</source>
        <extracomment>Said of the cell of the number of dice the main window holds.</extracomment>
        <translation>Número de dados actual</translation>
    </message>
    <message numerus="yes">
        <source>%n dice</source>
        <extracomment>A row of the table: how many dice are rolled, 2 to 10.</extracomment>
        <translation>
            <numerusform>%n dado</numerusform>
            <numerusform>%n dados</numerusform>
        </translation>
    </message>
    <message>
        <source>Chance</source>
        <extracomment>A column: the chance of the pool with that number of dice.</extracomment>
        <translation>Probabilidad</translation>
    </message>
    <message>
        <source>+1 hard</source>
        <extracomment>A column, kept short: the chance with one more hard die (a die that counts as 10).</extracomment>
        <translation>+1 fijo</translation>
    </message>
    <message>
        <source>+1 wiggle</source>
        <extracomment>A column, kept short: the chance with one more wiggle die (a die that matches any value).</extracomment>
        <translation>+1 comodín</translation>
    </message>
</context>
<context>
    <name>vorlane::TChanceByDicePlot</name>
    <message>
        <source>width %1</source>
        <extracomment>The name of a line of the plot at its end, a Required Width, e.g. &quot;width 3&quot;.</extracomment>
        <translation>anchura %1</translation>
    </message>
    <message>
        <source>Dice rolled</source>
        <extracomment>The axis under the plot: how many dice are rolled.</extracomment>
        <translation>Dados tirados</translation>
    </message>
    <message>
        <source>Chance against the number of dice</source>
        <extracomment>The plot&apos;s name to screen readers and in a saved SVG&apos;s title.</extracomment>
        <translation>Probabilidad según el número de dados</translation>
    </message>
    <message>
        <source>%1, the current width</source>
        <extracomment>The plot&apos;s legend: the thick line of the current Required Width, e.g. &quot;width 3, the current width&quot;, then the dashed line across at the target chance, e.g. &quot;target 75%&quot;.</extracomment>
        <translation>%1, la anchura actual</translation>
    </message>
    <message>
        <source>target %1</source>
        <translation>objetivo %1</translation>
    </message>
</context>
<context>
    <name>vorlane::TChanceTableModel</name>
    <message>
        <source>Width %1, Difficulty %2: %3</source>
        <extracomment>A cell of the chance table read aloud: its width, its difficulty and its chance, e.g. &quot;Width 3, Difficulty 6: 24.6%&quot;.</extracomment>
        <translation>Anchura %1, dificultad %2: %3</translation>
    </message>
    <message>
        <source>Required Width %1, Difficulty %2: exact chance %3</source>
        <extracomment>A cell&apos;s tooltip in the chance table: its Required Width (how many dice must show one value), its Difficulty and its exact chance, e.g. &quot;Required Width 3, Difficulty 6: exact chance 24.6384%&quot;.</extracomment>
        <translation>Anchura necesaria %1, dificultad %2: probabilidad exacta %3</translation>
    </message>
    <message>
        <source>Required Width %1, Difficulty %2: exact chance %3
The current set.</source>
        <translation>Anchura necesaria %1, dificultad %2: probabilidad exacta %3
La combinación actual.</translation>
    </message>
    <message>
        <source>Current set</source>
        <extracomment>Said of the chance table&apos;s cell that holds the main window&apos;s Width and Difficulty.</extracomment>
        <translation>Combinación actual</translation>
    </message>
    <message>
        <source>Difficulty %1</source>
        <extracomment>A column of the chance table: the lowest value that counts, 1 to 10.</extracomment>
        <translation>Dificultad %1</translation>
    </message>
    <message>
        <source>Width %1</source>
        <extracomment>A row of the chance table: the Required Width, how many dice must show one value, 2 to 10.</extracomment>
        <translation>Anchura %1</translation>
    </message>
</context>
<context>
    <name>vorlane::TComparisonModel</name>
    <message>
        <source>Width %1, Difficulty %2: %3, this pool %4, the other %5</source>
        <extracomment>A cell of the comparison read aloud: its width, its difficulty, the difference, this pool&apos;s chance and the other&apos;s, e.g. &quot;Width 3, Difficulty 6: +4.5%, this pool 24.6%, the other 20.1%&quot;.</extracomment>
        <translation>Anchura %1, dificultad %2: %3, esta reserva %4, la otra %5</translation>
    </message>
    <message>
        <source>Required Width %1, Difficulty %2: this pool %3, %4 %5</source>
        <extracomment>A cell&apos;s tooltip: %1 the Required Width, %2 the Difficulty, %3 this pool&apos;s exact chance, %4 the other pool&apos;s name, %5 its exact chance.</extracomment>
        <translation>Anchura necesaria %1, dificultad %2: esta reserva %3, %4 %5</translation>
    </message>
    <message>
        <source>Current set</source>
        <extracomment>Said of the comparison&apos;s cell that holds the main window&apos;s Width and Difficulty.</extracomment>
        <translation>Combinación actual</translation>
    </message>
    <message>
        <source>A width above a pool&apos;s dice gives that pool 0%: this pool holds %1 dice, the other %2.</source>
        <extracomment>Under the comparison&apos;s grid: %1 and %2 the dice of this pool and of the other, each pool&apos;s chance being 0% at the widths above its dice.</extracomment>
        <translation>Una anchura por encima de los dados de una reserva le da un 0%: esta reserva tiene %1 dados, la otra %2.</translation>
    </message>
</context>
<context>
    <name>vorlane::TEstimateLabel</name>
    <message>
        <source>%1: %2</source>
        <extracomment>The estimate as a screen reader names it: %1 its name, %2 the figure, e.g. &quot;Estimated chance of success: 33%&quot;.</extracomment>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>vorlane::TFaceChart</name>
    <message>
        <source>Faces rolled in this run</source>
        <translation>Caras salidas en esta sesión</translation>
    </message>
    <message>
        <source>Times each face came up</source>
        <extracomment>The chart&apos;s legend: the bars, then the dashed line.</extracomment>
        <translation>Veces que salió cada cara</translation>
    </message>
    <message>
        <source>Expected of fair dice</source>
        <translation>Lo esperado de dados equilibrados</translation>
    </message>
    <message>
        <source>Face</source>
        <extracomment>The axis under the bars: the value a die showed, 1 to 10.</extracomment>
        <translation>Cara</translation>
    </message>
</context>
<context>
    <name>vorlane::TFairDicePanel</name>
    <message>
        <source>Are the dice fair?</source>
        <translation>¿Están equilibrados los dados?</translation>
    </message>
    <message>
        <source>Dice &amp;tested:</source>
        <extracomment>Chooses the dice that the chart of faces and the luck look at; the letter after &quot;&amp;&quot; is unique in the roll history&apos;s window and none of the main window&apos;s fields&apos; letters.</extracomment>
        <translation>Dados &amp;probados:</translation>
    </message>
    <message>
        <source>How lucky was the evening?</source>
        <translation>¿Cuánta suerte hubo esta noche?</translation>
    </message>
</context>
<context>
    <name>vorlane::THelpBox</name>
    <message>
        <source>Help text</source>
        <translation>Texto de ayuda</translation>
    </message>
</context>
<context>
    <name>vorlane::TPictureView</name>
    <message>
        <source>PNG images (*.png)</source>
        <translation>Imágenes PNG (*.png)</translation>
    </message>
    <message>
        <source>SVG drawings (*.svg)</source>
        <translation>Dibujos SVG (*.svg)</translation>
    </message>
    <message>
        <source>Save Picture</source>
        <translation>Guardar imagen</translation>
    </message>
    <message>
        <source>&amp;Save Picture...</source>
        <translation>&amp;Guardar imagen…</translation>
    </message>
    <message>
        <source>The picture could not be made into a PNG image.</source>
        <translation>No se pudo generar la imagen PNG.</translation>
    </message>
    <message>
        <source>The picture could not be saved to &quot;%1&quot;: %2</source>
        <translation>No se pudo guardar la imagen en «%1»: %2</translation>
    </message>
</context>
<context>
    <name>vorlane::TPoolNameDialog</name>
    <message>
        <source>&amp;Name of the pool:</source>
        <translation>&amp;Nombre de la reserva:</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <extracomment>A window&apos;s title: %1 what the box is for (&quot;Keep Pool&quot;), %2 the program&apos;s name.</extracomment>
        <translation>%1 - %2</translation>
    </message>
</context>
<context>
    <name>vorlane::TResultLine</name>
    <message>
        <source>%1 %2</source>
        <extracomment>The mark after the result line: a tick or a cross, then &quot;Success&quot; or &quot;Failure&quot;.</extracomment>
        <translation>%1 %2</translation>
    </message>
</context>
<context>
    <name>vorlane::TRollHistoryModel</name>
    <message>
        <source>%1 %2</source>
        <extracomment>A cell of the roll history read aloud: its column&apos;s name, then its text, e.g. &quot;Dice 3&quot; or &quot;Result 2 / 3 / 6&quot;.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Time</source>
        <extracomment>The roll history&apos;s column: when a roll was made.</extracomment>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Result</source>
        <extracomment>The roll history&apos;s column: the dice the roll showed (a noun).</extracomment>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Verdict</source>
        <extracomment>The roll history&apos;s column: whether the roll succeeded.</extracomment>
        <translation>Veredicto</translation>
    </message>
    <message>
        <source>Sets</source>
        <extracomment>The roll history&apos;s column: the roll&apos;s sets, dice that show one face, e.g. &quot;4×10, 2×4&quot;.</extracomment>
        <translation>Grupos</translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>The roll history&apos;s Sets cell of a roll in which no two dice show one face.</extracomment>
        <translation>ninguno</translation>
    </message>
    <message>
        <source>Typed</source>
        <extracomment>The roll history&apos;s column: whether the roll was made with real dice at the table and its faces typed in (&quot;yes&quot;), or rolled by the program (&quot;no&quot;).</extracomment>
        <translation>Introducida</translation>
    </message>
    <message>
        <source>yes</source>
        <extracomment>The roll history&apos;s Typed cell of a roll typed in from real dice.</extracomment>
        <translation>sí</translation>
    </message>
    <message>
        <source>no</source>
        <extracomment>The roll history&apos;s Typed cell of a roll the program made.</extracomment>
        <translation>no</translation>
    </message>
</context>
<context>
    <name>vorlane::TRollShapeChart</name>
    <message>
        <source>%1, %2</source>
        <extracomment>Parts of a list in a sentence, e.g. &quot;no set 30.2%, 2× 55.1%&quot;.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>The best set of all rolls: %1; no other width.</source>
        <translation>El mejor grupo de todas las tiradas: %1; ninguna otra anchura.</translation>
    </message>
    <message>
        <source>The height of a success&apos;s set: %1; no other height.</source>
        <extracomment>The chart in words: %1 the share of every height a success can have, e.g. &quot;×6 7.3%, ×10 70.7%&quot;.</extracomment>
        <translation>La altura del grupo de un éxito: %1; ninguna otra altura.</translation>
    </message>
    <message>
        <source>How wide the best set is</source>
        <extracomment>The chart&apos;s name to screen readers and in a saved SVG&apos;s title.</extracomment>
        <translation>Anchura del mejor grupo</translation>
    </message>
    <message>
        <source>How high a success&apos;s set is</source>
        <translation>Altura del grupo de un éxito</translation>
    </message>
    <message>
        <source>Height of a success&apos;s set</source>
        <translation>Altura del grupo de un éxito</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A bar of the chart in words: %1 its row, e.g. &quot;no set&quot;, &quot;3×&quot; or &quot;×7&quot;, %2 its share, e.g. &quot;12.0%&quot;.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Width of the best set, 0 for no set</source>
        <translation>Anchura del mejor grupo, 0 sin grupo</translation>
    </message>
</context>
<context>
    <name>vorlane::TRollShapeModel</name>
    <message numerus="yes">
        <source>a roll of %1 dice has no set wider than %1</source>
        <extracomment>Why a width of the best set never comes up: %1 the pool&apos;s dice, e.g. &quot;a roll of 5 dice has no set wider than 5&quot;.</extracomment>
        <translation>
            <numerusform>una tirada de %1 dado no tiene ningún grupo más ancho que %1</numerusform>
            <numerusform>una tirada de %1 dados no tiene ningún grupo más ancho que %1</numerusform>
        </translation>
    </message>
    <message>
        <source>below difficulty %1</source>
        <extracomment>Why a success&apos;s set is never this high: %1 the Difficulty, the lowest value that counts, e.g. &quot;below difficulty 6&quot;.</extracomment>
        <translation>por debajo de la dificultad %1</translation>
    </message>
    <message numerus="yes">
        <source>A roll of %1 dice has no set wider than %1.</source>
        <extracomment>Under the table of the best set&apos;s width: %1 the pool&apos;s dice.</extracomment>
        <translation>
            <numerusform>Una tirada de %1 dado no tiene ningún grupo más ancho que %1.</numerusform>
            <numerusform>Una tirada de %1 dados no tiene ningún grupo más ancho que %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>A success&apos;s set is never below difficulty %1.</source>
        <extracomment>Under the table of a success&apos;s height: %1 the Difficulty.</extracomment>
        <translation>El grupo de un éxito nunca está por debajo de la dificultad %1.</translation>
    </message>
    <message>
        <source>Best set</source>
        <extracomment>A table&apos;s name: how wide the best set of a roll is.</extracomment>
        <translation>Mejor grupo</translation>
    </message>
    <message>
        <source>Height of a success</source>
        <extracomment>A table&apos;s name: how high the best set of a roll that succeeds is.</extracomment>
        <translation>Altura de un éxito</translation>
    </message>
    <message>
        <source>Sets</source>
        <extracomment>A table&apos;s name: how many sets the rolls hold.</extracomment>
        <translation>Grupos</translation>
    </message>
    <message>
        <source>No set: %1 of rolls</source>
        <extracomment>A cell read aloud: the share of rolls with no set, e.g. &quot;No set: 30.2% of rolls&quot;.</extracomment>
        <translation>Ningún grupo: %1 de las tiradas</translation>
    </message>
    <message>
        <source>Best set of width %1: %2 of rolls</source>
        <extracomment>A cell read aloud: %1 a width, %2 the share of rolls whose best set is that wide, e.g. &quot;Best set of width 3: 12.0% of rolls&quot;.</extracomment>
        <translation>Mejor grupo de anchura %1: %2 de las tiradas</translation>
    </message>
    <message>
        <source>Success at height %1: %2 of successes</source>
        <extracomment>A cell read aloud: %1 a face, %2 the share of successes whose set shows it, e.g. &quot;Success at height 7: 20.1% of successes&quot;.</extracomment>
        <translation>Éxito con altura %1: %2 de los éxitos</translation>
    </message>
    <message>
        <source>Two or more sets: %1 of rolls</source>
        <extracomment>A cell read aloud, e.g. &quot;Two or more sets: 23.1% of rolls&quot;.</extracomment>
        <translation>Dos grupos o más: %1 de las tiradas</translation>
    </message>
    <message>
        <source>Sets on average: %1</source>
        <extracomment>A cell read aloud, e.g. &quot;Sets on average: 1.27&quot;.</extracomment>
        <translation>Grupos de media: %1</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A cell read aloud with the reason its share is 0, e.g. &quot;Best set of width 7: 0% of rolls, a roll of 5 dice has no set wider than 5&quot;.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Sets on average, exactly: %1</source>
        <extracomment>The tooltip of the average number of sets, with more decimals.</extracomment>
        <translation>Grupos de media, exactamente: %1</translation>
    </message>
    <message>
        <source>Exactly %1</source>
        <extracomment>A cell&apos;s tooltip: its exact share, e.g. &quot;Exactly 12.3456%&quot;.</extracomment>
        <translation>Exactamente %1</translation>
    </message>
    <message>
        <source>Exactly %1: %2.</source>
        <extracomment>A cell&apos;s tooltip: its exact share (0%), %2 why.</extracomment>
        <translation>Exactamente %1: %2.</translation>
    </message>
    <message>
        <source>Of successes</source>
        <extracomment>A column: shares of the rolls that succeed.</extracomment>
        <translation>De los éxitos</translation>
    </message>
    <message>
        <source>Of all rolls</source>
        <translation>De todas las tiradas</translation>
    </message>
    <message>
        <source>Two or more sets</source>
        <extracomment>A row: the rolls that hold two sets or more.</extracomment>
        <translation>Dos grupos o más</translation>
    </message>
    <message>
        <source>Sets on average</source>
        <translation>Grupos de media</translation>
    </message>
    <message>
        <source>%1×</source>
        <extracomment>A row: the rolls whose best set is that wide, 2 to 10, whatever face it shows: the width of a set as in &quot;3×7&quot;, without its height. Keep the ×.</extracomment>
        <translation>%1×</translation>
    </message>
    <message>
        <source>×%1</source>
        <extracomment>A row: the successes whose best set shows that face, 1 to 10, however wide it is: the height of a set as in &quot;3×7&quot;, without its width. Keep the ×.</extracomment>
        <translation>×%1</translation>
    </message>
</context>
<context>
    <name>vorlane::TSavedPoolsModel</name>
    <message>
        <source>Name</source>
        <extracomment>The saved pools&apos; column: the name the player gave a pool.</extracomment>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A cell of the saved pools read aloud: its column&apos;s name, then its text, e.g. &quot;Name Dodge&quot; or &quot;Dice 4&quot;.</extracomment>
        <translation>%1 %2</translation>
    </message>
</context>
<context>
    <name>vorlane::TSecondaryWindow</name>
    <message>
        <source>%1 - %2</source>
        <extracomment>A second window&apos;s title: %1 its name, e.g. &quot;Chances&quot;, %2 the program&apos;s name.</extracomment>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Cerr&amp;ar</translation>
    </message>
</context>
<context>
    <name>vorlane::TSettlingPlot</name>
    <message>
        <source>Estimate against the rolls counted</source>
        <translation>Estimación frente a las tiradas contadas</translation>
    </message>
    <message>
        <source>Estimate at each refresh</source>
        <translation>Estimación en cada actualización</translation>
    </message>
    <message>
        <source>Exact chance</source>
        <translation>Probabilidad exacta</translation>
    </message>
    <message>
        <source>Where 95% of estimates fall</source>
        <translation>Donde cae el 95% de las estimaciones</translation>
    </message>
    <message>
        <source>Rolls counted for this pool (logarithmic scale)</source>
        <translation>Tiradas contadas para esta reserva (escala logarítmica)</translation>
    </message>
</context>
<context>
    <name>vorlane::TSideBySideModel</name>
    <message>
        <source>%1, %2: %3</source>
        <extracomment>A cell beside the other read aloud: %1 its row, %2 its column (the pool), %3 what it holds, e.g. &quot;At width 3, difficulty 6, Dodge: 20.1%&quot;.</extracomment>
        <translation>%1, %2: %3</translation>
    </message>
    <message>
        <source>This pool</source>
        <extracomment>A column: the pool the main window holds.</extracomment>
        <translation>Esta reserva</translation>
    </message>
    <message>
        <source>Pool</source>
        <extracomment>A row: the pool&apos;s numbers, e.g. &quot;6 dice, 1 hard, width 3, difficulty 6&quot;.</extracomment>
        <translation>Reserva</translation>
    </message>
    <message>
        <source>At width %1, difficulty %2</source>
        <extracomment>A row: each pool&apos;s chance at this pool&apos;s Required Width and Difficulty.</extracomment>
        <translation>Con anchura %1, dificultad %2</translation>
    </message>
    <message>
        <source>At its own width and difficulty</source>
        <extracomment>A row: each pool&apos;s chance at its own Required Width and Difficulty.</extracomment>
        <translation>Con su propia anchura y dificultad</translation>
    </message>
</context>
<context>
    <name>vorlane::TTableGrid</name>
    <message>
        <source>%1. %2</source>
        <extracomment>A cell of a table said aloud: %1 its text, %2 what more is said of it, e.g. &quot;Width 3, Difficulty 6: 24.6%. Current set&quot;.</extracomment>
        <translation>%1. %2</translation>
    </message>
</context>
<context>
    <name>vorlane::TTypedRollBox</name>
    <message numerus="yes">
        <source>%n faces, 1 to 10, 0 for 10, separated by spaces or commas.</source>
        <extracomment>What the field of a typed roll expects, heard with it: %n the dice rolled; a ten-sided die that shows 0 stands for 10.</extracomment>
        <translation>
            <numerusform>%n cara, de 1 a 10, 0 para 10, separadas por espacios o comas.</numerusform>
            <numerusform>%n caras, de 1 a 10, 0 para 10, separadas por espacios o comas.</numerusform>
        </translation>
    </message>
    <message>
        <source>Hard and wiggle dice are not typed: they join the roll as they join the program&apos;s rolls.</source>
        <extracomment>After what the field expects, in a pool with hard or wiggle dice (dice that always show 10, dice that match any value).</extracomment>
        <translation>Los dados fijos y los dados comodín no se introducen: se suman a la tirada como en las tiradas del programa.</translation>
    </message>
    <message numerus="yes">
        <source>Nothing typed: type the faces of the %n dice rolled.</source>
        <extracomment>A typed roll with nothing typed; %n the dice rolled.</extracomment>
        <translation>
            <numerusform>No se ha introducido nada: introduzca la cara del %n dado tirado.</numerusform>
            <numerusform>No se ha introducido nada: introduzca las caras de los %n dados tirados.</numerusform>
        </translation>
    </message>
    <message>
        <source>“%1” is not a number: type each face as a number from 1 to 10, or 0 for a 10.</source>
        <extracomment>%1 is the part typed that is not a number, e.g. &quot;x&quot; or &quot;3.5&quot;.</extracomment>
        <translation>«%1» no es un número: introduzca cada cara como un número del 1 al 10, o 0 para un 10.</translation>
    </message>
    <message>
        <source>%1 is not a face of a ten-sided die: each face is 1 to 10, or 0 for a 10.</source>
        <extracomment>%1 is the number typed that no ten-sided die shows, e.g. &quot;11&quot;.</extracomment>
        <translation>%1 no es una cara de un dado de diez caras: cada cara va del 1 al 10, o 0 para un 10.</translation>
    </message>
    <message numerus="yes">
        <source>Too many faces: %1 typed for the %n dice rolled.</source>
        <extracomment>%1 is how many faces were typed, %n how many dice the pool rolls (fewer).</extracomment>
        <translation>
            <numerusform>Demasiadas caras para el %n dado tirado (introducidas: %1).</numerusform>
            <numerusform>Demasiadas caras para los %n dados tirados (introducidas: %1).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Too few faces: %1 typed for the %n dice rolled.</source>
        <extracomment>%1 is how many faces were typed, %n how many dice the pool rolls (more).</extracomment>
        <translation>
            <numerusform>Faltan caras para el %n dado tirado (introducidas: %1).</numerusform>
            <numerusform>Faltan caras para los %n dados tirados (introducidas: %1).</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 No roll is made of it: lower %2 or %3 first.</source>
        <extracomment>%1 says that the pool has too many dice; %2 and %3 are the fields&apos; names, &quot;Hard&quot; and &quot;Wiggle&quot;.</extracomment>
        <translation>%1 No se hace ninguna tirada con ella: baje antes %2 o %3.</translation>
    </message>
    <message>
        <source>Type a Roll - %1</source>
        <extracomment>The box&apos;s title: %1 the program&apos;s name. A roll made with real dice is typed in.</extracomment>
        <translation>Introducir una tirada - %1</translation>
    </message>
    <message>
        <source>Pool: %1</source>
        <extracomment>The first line of the box: %1 the pool, e.g. &quot;6 dice + 1 hard, width 3, difficulty 6&quot;.</extracomment>
        <translation>Reserva: %1</translation>
    </message>
    <message>
        <source>&amp;Faces rolled:</source>
        <extracomment>The label of the field for a roll&apos;s faces. The letter after &amp; is its Alt key: none of the main window&apos;s fields&apos; letters.</extracomment>
        <translation>Caras &amp;obtenidas:</translation>
    </message>
    <message>
        <source>Faces rolled</source>
        <extracomment>The field of a typed roll as a screen reader names it.</extracomment>
        <translation>Caras obtenidas</translation>
    </message>
</context>
<context>
    <name>vorlane::TUpDown</name>
    <message>
        <source>Up</source>
        <extracomment>The spin control&apos;s upper arrow button, before it is named for its field.</extracomment>
        <translation>Arriba</translation>
    </message>
    <message>
        <source>Down</source>
        <extracomment>The spin control&apos;s lower arrow button, before it is named for its field.</extracomment>
        <translation>Abajo</translation>
    </message>
    <message>
        <source>%1 up-down</source>
        <extracomment>The spin control of a field, to assistive technology: %1 the field&apos;s name, e.g. &quot;Number of Dice up-down&quot;.</extracomment>
        <translation>Flechas de %1</translation>
    </message>
    <message>
        <source>Increase %1</source>
        <extracomment>The arrow button that raises the field&apos;s number: %1 the field&apos;s name.</extracomment>
        <translation>Aumentar %1</translation>
    </message>
    <message>
        <source>Decrease %1</source>
        <extracomment>The arrow button that lowers the field&apos;s number: %1 the field&apos;s name.</extracomment>
        <translation>Disminuir %1</translation>
    </message>
    <message>
        <source>Invalid entry: &quot;%1&quot; is not a whole number from %2 to %3, so %4 is used.</source>
        <extracomment>%1 is the text typed, %2 to %3 the field&apos;s range, %4 the number used instead.</extracomment>
        <translation>Entrada no válida: «%1» no es un número entero del %2 al %3, así que se usa %4.</translation>
    </message>
</context>
<context>
    <name>vorlane::TfrmChanceByDice</name>
    <message>
        <source>Chance by Dice</source>
        <extracomment>The window&apos;s title, and what a screen reader names its table: the chance for every number of dice.</extracomment>
        <translation>Probabilidad por dados</translation>
    </message>
    <message>
        <source>&amp;Target:</source>
        <extracomment>The label of the target chance; the letter after &amp; is its Alt key and must differ from the main window&apos;s fields&apos; letters.</extracomment>
        <translation>&amp;Objetivo:</translation>
    </message>
    <message>
        <source>Target chance</source>
        <extracomment>What a screen reader calls the target&apos;s field.</extracomment>
        <translation>Probabilidad objetivo</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Save Picture...</source>
        <translation>&amp;Guardar imagen…</translation>
    </message>
    <message>
        <source>Rows: dice rolled, with the main window&apos;s other numbers; beside them, one more hard or wiggle die. Bold and framed: its number of dice. Enter or a double click takes a cell&apos;s pool; %1 copies.</source>
        <extracomment>The line under the table of chances by number of dice; %1 is the key that copies, e.g. &quot;Ctrl+C&quot;.</extracomment>
        <translation>Filas: los dados tirados, con los demás números de la ventana principal; al lado, un dado fijo o un comodín más. En negrita y enmarcada: su número de dados. Intro o un doble clic toma la reserva de una celda; %1 copia.</translation>
    </message>
</context>
<context>
    <name>vorlane::TfrmChances</name>
    <message>
        <source>Legend</source>
        <translation>Leyenda</translation>
    </message>
    <message>
        <source>Each cell: the exact chance that a roll of this pool succeeds with that Required Width and Difficulty. Colour runs from dark purple (unlikely) through blue and green to yellow (likely), the viridis scale, which reads alike with colour blindness. Bold and framed: the main window&apos;s set; dashed edge: selected; corner marks: the keyboard&apos;s cell. Double-click or Enter takes a cell&apos;s set; %1 copies.</source>
        <extracomment>The line under the chance table; %1 is the key that copies, e.g. &quot;Ctrl+C&quot;.</extracomment>
        <translation>Cada celda: la probabilidad exacta de que una tirada de esta reserva tenga éxito con esa Anchura necesaria y esa Dificultad. El color va del morado oscuro (improbable), pasando por el azul y el verde, al amarillo (probable): la escala viridis, que se lee igual con daltonismo. En negrita y enmarcada: la combinación de la ventana principal; borde discontinuo: seleccionada; marcas en las esquinas: la celda del teclado. Un doble clic o Intro toma la combinación de una celda; %1 copia.</translation>
    </message>
    <message>
        <source>Chances</source>
        <extracomment>The chance table&apos;s window, in its title and as a screen reader names its grid.</extracomment>
        <translation>Probabilidades</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message numerus="yes">
        <source>No chances: the pool has %1 dice, more than the %2 a roll allows.</source>
        <extracomment>%1 is the pool&apos;s number of dice, %2 the most a roll takes (10).</extracomment>
        <translation>
            <numerusform>Sin probabilidades: la reserva tiene %1 dado, más de los %2 que admite una tirada.</numerusform>
            <numerusform>Sin probabilidades: la reserva tiene %1 dados, más de los %2 que admite una tirada.</numerusform>
        </translation>
    </message>
    <message>
        <source>Difficulty</source>
        <extracomment>Over the chance table&apos;s columns, which show the difficulty&apos;s number alone: the lowest value that counts, 1 to 10.</extracomment>
        <translation>Dificultad</translation>
    </message>
</context>
<context>
    <name>vorlane::TfrmComparePools</name>
    <message>
        <source>Each cell: this pool&apos;s chance minus the other&apos;s with that Required Width and Difficulty, in percentage points. Purple: this pool is likelier; orange: the other is; pale: about the same. Bold and framed: the main window&apos;s set. Double-click or Enter takes a cell&apos;s set; %1 copies.</source>
        <extracomment>The line under the comparison&apos;s grid; %1 is the key that copies, e.g. &quot;Ctrl+C&quot;.</extracomment>
        <translation>Cada celda: la probabilidad de esta reserva menos la de la otra con esa Anchura necesaria y esa Dificultad, en puntos porcentuales. Morado: esta reserva es más probable; naranja: lo es la otra; pálido: más o menos igual. En negrita y enmarcada: la combinación de la ventana principal. Un doble clic o Intro toma la combinación de una celda; %1 copia.</translation>
    </message>
    <message>
        <source>Compare Pools</source>
        <extracomment>The window&apos;s title: this pool beside another.</extracomment>
        <translation>Comparar reservas</translation>
    </message>
    <message>
        <source>&amp;Other pool:</source>
        <extracomment>The label of the list of pools to compare with; the letter after &amp; is its Alt key and must differ from the main window&apos;s fields&apos; letters.</extracomment>
        <translation>&amp;Otra reserva:</translation>
    </message>
    <message>
        <source>The two pools</source>
        <extracomment>What a screen reader names the table of the two pools side by side.</extracomment>
        <translation>Las dos reservas</translation>
    </message>
    <message>
        <source>Difference</source>
        <extracomment>What a screen reader names the grid of differences.</extracomment>
        <translation>Diferencia</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>A moment ago: %1</source>
        <extracomment>The first choice of the pools to compare with: %1 the numbers of the pool held before the main window&apos;s last change.</extracomment>
        <translation>Hace un momento: %1</translation>
    </message>
    <message>
        <source>A moment ago: none yet</source>
        <translation>Hace un momento: ninguna aún</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A choice of the pools to compare with: %1 a saved pool&apos;s name, %2 its numbers.
----------
In place of the comparison: %1 the other pool&apos;s name, %2 why it has no chances.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>A moment ago</source>
        <extracomment>The column of the pool held before the main window&apos;s last change.</extracomment>
        <translation>Hace un momento</translation>
    </message>
    <message>
        <source>No pool held before yet: change a number in the main window, or pick a saved pool.</source>
        <extracomment>In place of the comparison, before the main window&apos;s numbers have changed once.</extracomment>
        <translation>Aún no hay una reserva anterior: cambie un número en la ventana principal o elija una reserva guardada.</translation>
    </message>
</context>
<context>
    <name>vorlane::TfrmRollHistory</name>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <extracomment>The save dialog&apos;s filters: keep &quot;(*.csv)&quot;, &quot;(*)&quot; and &quot;;;&quot; as they are.</extracomment>
        <translation>Archivos CSV (*.csv);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Save Roll History</source>
        <translation>Guardar el historial de tiradas</translation>
    </message>
    <message>
        <source>Roll History</source>
        <extracomment>The window&apos;s title; &quot;Roll&quot; is a noun here, the history of rolls.</extracomment>
        <translation>Historial de tiradas</translation>
    </message>
    <message>
        <source>Rolls, newest first</source>
        <extracomment>The roll history&apos;s table, as a screen reader names it.</extracomment>
        <translation>Tiradas, la más reciente primero</translation>
    </message>
    <message>
        <source>&amp;Save as CSV...</source>
        <extracomment>The letters after &quot;&amp;&quot; are unique in the window: Save as CSV, Clear, Save Chart, Copy, Use This Pool; and the buttons&apos; are none of the main window&apos;s fields&apos; letters (N, H, W, R, D in English), which the player types there.</extracomment>
        <translation>&amp;Guardar como CSV…</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <extracomment>Empties the roll history.</extracomment>
        <translation>&amp;Vaciar</translation>
    </message>
    <message>
        <source>&amp;Use This Pool</source>
        <translation>&amp;Usar esta reserva</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>Clear the roll history? This cannot be undone; Save keeps the rolls in a file.</source>
        <translation>¿Vaciar el historial de tiradas? No se puede deshacer; Guardar conserva las tiradas en un archivo.</translation>
    </message>
    <message>
        <source>Save Ch&amp;art...</source>
        <extracomment>Saves the chart of faces as a picture.</extracomment>
        <translation>Guardar g&amp;ráfico…</translation>
    </message>
</context>
<context>
    <name>vorlane::TfrmRollShapes</name>
    <message>
        <source>Roll Shapes</source>
        <extracomment>The window&apos;s title: what the rolls of this pool look like, read as sets.</extracomment>
        <translation>Formas de las tiradas</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Save Picture...</source>
        <translation>&amp;Guardar imagen…</translation>
    </message>
    <message>
        <source>No roll succeeds: %1.</source>
        <extracomment>In place of the heights of successes: %1 why no roll of the pool succeeds, e.g. &quot;width 6 needs at least 6 dice&quot;.</extracomment>
        <translation>Ninguna tirada tiene éxito: %1.</translation>
    </message>
    <message>
        <source>Sets are written width × height: %1 is %2. A row %3 counts the rolls whose best set holds three dice, a row %4 the successes whose set shows 7s.</source>
        <extracomment>Above the tables: %1 a set as the result line writes it (&quot;3×7&quot;), %2 the same in words (&quot;three 7s&quot;), %3 a row of widths (&quot;3×&quot;), %4 a row of heights (&quot;×7&quot;).</extracomment>
        <translation>Los grupos se escriben anchura × altura: %1 son %2. Una fila %3 cuenta las tiradas cuyo mejor grupo tiene tres dados, una fila %4 los éxitos cuyo grupo muestra el 7.</translation>
    </message>
</context>
<context>
    <name>vorlane::TfrmSavedPools</name>
    <message>
        <source>Saved Pools</source>
        <extracomment>The window&apos;s title; &quot;Saved&quot; as in kept for later.</extracomment>
        <translation>Reservas guardadas</translation>
    </message>
    <message>
        <source>Saved pools</source>
        <translation>Reservas guardadas</translation>
    </message>
    <message>
        <source>No pools are saved yet.

To keep one, set its five numbers in the main window and press %1. It then appears here, and %2 to %3 in the main window set the first nine.</source>
        <extracomment>The saved pools&apos; window with none saved: %1 is the key that keeps a pool (Ctrl+D), %2 and %3 the first and the last key that set one (Ctrl+1, Ctrl+9).</extracomment>
        <translation>Aún no hay reservas guardadas.

Para guardar una, ajuste sus cinco números en la ventana principal y pulse %1. Aparecerá aquí, y de %2 a %3 en la ventana principal usan las nueve primeras.</translation>
    </message>
    <message>
        <source>&amp;Use This Pool</source>
        <extracomment>The letters after &quot;&amp;&quot; are unique in the window: Use This Pool, Rename, Remove, Bring Back, Move Up, Move Down (its &quot;p&quot;); and none is a letter of the main window&apos;s fields (N, H, W, R, D in English), which the player types there.</extracomment>
        <translation>&amp;Usar esta reserva</translation>
    </message>
    <message>
        <source>&amp;Bring Back</source>
        <extracomment>Brings back the pool removed last: undoes the removal.</extracomment>
        <translation>&amp;Recuperar</translation>
    </message>
    <message>
        <source>Rename Pool</source>
        <extracomment>The title of the box that asks for a pool&apos;s new name.</extracomment>
        <translation>Cambiar nombre de la reserva</translation>
    </message>
    <message>
        <source>Renamed &apos;%1&apos; to &apos;%2&apos;.</source>
        <extracomment>Said when a pool was renamed: %1 its old name, %2 its new one.</extracomment>
        <translation>Se ha cambiado el nombre de «%1» a «%2».</translation>
    </message>
    <message>
        <source>Removed &apos;%1&apos;. %2 brings it back.</source>
        <extracomment>%1 is the pool&apos;s name, %2 the key that brings it back (Ctrl+Z).</extracomment>
        <translation>Se ha eliminado «%1». %2 la recupera.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; had been removed already, by another window.</source>
        <translation>Otra ventana ya había eliminado «%1».</translation>
    </message>
    <message>
        <source>Brought back &apos;%1&apos;.</source>
        <translation>Se ha recuperado «%1».</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is now number %2 of %3.</source>
        <extracomment>Said when a pool was moved: %1 its name, %2 its place in the list, %3 how many pools the list holds.</extracomment>
        <translation>«%1» ocupa ahora el puesto %2 de %3.</translation>
    </message>
    <message>
        <source>Move U&amp;p</source>
        <translation>&amp;Subir</translation>
    </message>
    <message>
        <source>R&amp;ename...</source>
        <translation>Cambiar n&amp;ombre…</translation>
    </message>
    <message>
        <source>Remo&amp;ve</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <source>Move D&amp;own</source>
        <translation>&amp;Bajar</translation>
    </message>
</context>
<context>
    <name>vorlane::TfrmSettling</name>
    <message>
        <source>Settling</source>
        <extracomment>The window&apos;s title: how the running estimate settles on the exact chance as rolls are counted.</extracomment>
        <translation>Convergencia</translation>
    </message>
    <message>
        <source>&amp;Save Picture...</source>
        <translation>&amp;Guardar imagen…</translation>
    </message>
</context>
<context>
    <name>vorlane::TfrmVorlaneText</name>
    <message>
        <source>&amp;Menu</source>
        <extracomment>The main menu&apos;s button; the letter after &amp; is its Alt key and must differ from the fields&apos;.</extracomment>
        <translation>&amp;Menú</translation>
    </message>
    <message>
        <source>Main menu</source>
        <translation>Menú principal</translation>
    </message>
    <message>
        <source>Every window and action, with its key</source>
        <translation>Todas las ventanas y acciones, con sus teclas</translation>
    </message>
    <message>
        <source>Every window and action, with its key (F10)</source>
        <translation>Todas las ventanas y acciones, con sus teclas (F10)</translation>
    </message>
    <message>
        <source>open the menu of every window and action, with their keys (also Alt+M).</source>
        <translation>abrir el menú de todas las ventanas y acciones, con sus teclas (también Alt+M).</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Am&amp;pliar</translation>
    </message>
    <message>
        <source>draw the window larger, up to twice its usual size.</source>
        <translation>mostrar la ventana más grande, hasta el doble de su tamaño habitual.</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Re&amp;ducir</translation>
    </message>
    <message>
        <source>draw the window smaller again.</source>
        <translation>volver a mostrar la ventana más pequeña.</translation>
    </message>
    <message>
        <source>&amp;Normal Size</source>
        <translation>Tamaño &amp;normal</translation>
    </message>
    <message>
        <source>draw the window at its usual size, which follows the desktop&apos;s text size.</source>
        <translation>mostrar la ventana a su tamaño habitual, que sigue el tamaño del texto del escritorio.</translation>
    </message>
    <message>
        <source>Number of Dice lowered to %1: the pool holds at most %2 dice</source>
        <translation>Número de dados reducido a %1: la reserva admite como máximo %2 dados</translation>
    </message>
    <message>
        <source>No saved pool %1. %2 keeps the current pool.</source>
        <translation>No hay reserva guardada %1. %2 guarda la reserva actual.</translation>
    </message>
    <message>
        <source>Roll the pool once (%1)</source>
        <extracomment>%1 is the key that rolls, &quot;Enter&quot;.</extracomment>
        <translation>Tirar la reserva una vez (%1)</translation>
    </message>
    <message>
        <source>Ten-sided dice that are rolled, %1 to %2; with the hard and wiggle dice at most 10 in all.</source>
        <extracomment>What Number of Dice means; %1 to %2 is its range.</extracomment>
        <translation>Dados de diez caras que se tiran, de %1 a %2; con los dados fijos y los dados comodín, 10 como máximo en total.</translation>
    </message>
    <message>
        <source>Dice that always count as 10, %1 to %2.</source>
        <extracomment>What Hard means: dice of a kind that always counts as 10; %1 to %2 is its range.</extracomment>
        <translation>Dados que siempre cuentan como 10, de %1 a %2.</translation>
    </message>
    <message>
        <source>Dice that match whichever value is being counted, %1 to %2.</source>
        <extracomment>What Wiggle means: dice of a kind that matches any value; %1 to %2 is its range.</extracomment>
        <translation>Dados que coinciden con cualquier valor que se esté contando, de %1 a %2.</translation>
    </message>
    <message>
        <source>How many dice must show the same value for a success, %1 to %2.</source>
        <extracomment>What Required Width means; %1 to %2 is its range.</extracomment>
        <translation>Cuántos dados deben mostrar el mismo valor para un éxito, de %1 a %2.</translation>
    </message>
    <message>
        <source>The lowest value that counts toward a success, %1 to %2.</source>
        <extracomment>What Difficulty means; %1 to %2 is its range.</extracomment>
        <translation>El valor más bajo que cuenta para un éxito, de %1 a %2.</translation>
    </message>
    <message>
        <source>Result of the last roll</source>
        <translation>Resultado de la última tirada</translation>
    </message>
    <message>
        <source>Estimated chance of success</source>
        <translation>Probabilidad de éxito estimada</translation>
    </message>
    <message>
        <source>The estimator could not be started: %1</source>
        <extracomment>%1 is the system&apos;s reason, e.g. &quot;Resource temporarily unavailable&quot;.</extracomment>
        <translation>No se pudo iniciar el estimador: %1</translation>
    </message>
    <message>
        <source>Too Large</source>
        <extracomment>The error box&apos;s message for a pool of more than ten dice, which is not rolled.</extracomment>
        <translation>Demasiado grande</translation>
    </message>
    <message>
        <source>Keep Co&amp;unting</source>
        <extracomment>A check item of the main menu, for this run: while checked, the estimate counts on even once its figure is settled. The letter after &amp; must differ from the menu&apos;s others.</extracomment>
        <translation>Seg&amp;uir contando</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A field in what a screen reader says was set: its name, then its number, e.g. &quot;Width 3&quot;.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 set</source>
        <extracomment>Said when a cell of the chance table or a roll of the history set the fields: %1 the fields set with their numbers, e.g. &quot;Width 3, Difficulty 6&quot;.</extracomment>
        <translation>Fijado: %1</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Copied: %1</source>
        <extracomment>Said to a screen reader after Ctrl+C: %1 what was copied, e.g. &quot;4 / 4 / 6, Success&quot;.</extracomment>
        <translation>Copiado: %1</translation>
    </message>
    <message>
        <source>. </source>
        <extracomment>Between the sentences the Say Estimate key says: the estimate with its figure, then the lines of its tooltip.</extracomment>
        <translation>. </translation>
    </message>
</context>
</TS>
