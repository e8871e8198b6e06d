<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>ChanceByDiceText</name>
    <message>
        <source>Fewest dice for %1: %2, with %3.</source>
        <extracomment>The answer to &quot;how many dice do I need&quot;: %1 the target chance, %2 the fewest rolled dice that reach it, %3 their exact chance, e.g. &quot;Fewest dice for 75%: 7, with 76.5%.&quot;</extracomment>
        <translation>Wenigste Würfel für %1: %2, mit %3.</translation>
    </message>
    <message numerus="yes">
        <source>No pool of ten dice reaches %1: %2 dice give %3 at most.</source>
        <extracomment>No number of rolled dice reaches the target: %1 the target chance, %2 the most dice the pool has room for, %3 their exact chance, e.g. &quot;No pool of ten dice reaches 75%: 10 dice give 32.9% at most.&quot;</extracomment>
        <translation>
            <numerusform>Kein Pool aus zehn Würfeln erreicht %1: %2 Würfel gibt höchstens %3.</numerusform>
            <numerusform>Kein Pool aus zehn Würfeln erreicht %1: %2 Würfel geben höchstens %3.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>width %1, the current width: %2 to %3 with %4 dice</source>
        <translation>
            <numerusform>Breite %1, die aktuelle Breite: %2 bis %3 mit %4 Würfel</numerusform>
            <numerusform>Breite %1, die aktuelle Breite: %2 bis %3 mit %4 Würfeln</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>width %1: %2 to %3 with %4 dice</source>
        <extracomment>The plot in words, one line of it: %1 a Required Width, %2 its chance with the fewest dice, %3 with the most, %4 that most.</extracomment>
        <translation>
            <numerusform>Breite %1: %2 bis %3 mit %4 Würfel</numerusform>
            <numerusform>Breite %1: %2 bis %3 mit %4 Würfeln</numerusform>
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
        <translation>Chance nach Würfelzahl ab %1, bei Schwierigkeit %2: %3. %4</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Starts with the saved pool of that name set (any case); F3 in the window lists the saved pools.</source>
        <translation>Startet mit dem gespeicherten Pool dieses Namens (ohne Rücksicht auf Groß- und Kleinschreibung); F3 im Fenster listet die gespeicherten Pools auf.</translation>
    </message>
    <message>
        <source>name</source>
        <extracomment>What --pool takes, shown in --help as &quot;--pool &lt;name&gt;&quot;.</extracomment>
        <translation>Name</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Unbekannte Option „%1“.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <extracomment>%1 is a list of options, e.g. &quot;a, b&quot;.</extracomment>
        <translation>Unbekannte Optionen: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Nach „%1“ fehlt ein Wert.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Unerwarteter Wert nach „%1“.</translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <extracomment>The first line of --help: %1 is the program&apos;s name as it was started.</extracomment>
        <translation>Aufruf: %1 [Optionen]</translation>
    </message>
    <message>
        <source>Rolls pools of ten-sided dice in a window and shows their chance of success.</source>
        <translation>Würfelt Pools aus zehnseitigen Würfeln in einem Fenster und zeigt ihre Erfolgschance.</translation>
    </message>
    <message>
        <source>Options:</source>
        <extracomment>The heading of --help&apos;s list of options.</extracomment>
        <translation>Optionen:</translation>
    </message>
    <message>
        <source>Qt&apos;s own options, such as -platform, -display, -style or -reverse, go on to Qt.</source>
        <translation>Die eigenen Optionen von Qt, etwa -platform, -display, -style oder -reverse, werden an Qt weitergereicht.</translation>
    </message>
    <message>
        <source>The manual page %1(6) tells more, and F1 in the window shows its keys.</source>
        <translation>Mehr steht auf der Handbuchseite %1(6), und F1 zeigt im Fenster dessen Tasten.</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>„%1 --help“ liefert weitere Informationen.</translation>
    </message>
    <message>
        <source>Shows this help and exits.</source>
        <translation>Zeigt diese Hilfe und beendet das Programm.</translation>
    </message>
    <message>
        <source>Shows the version and exits.</source>
        <translation>Zeigt die Version und beendet das Programm.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;: the program takes options only.</source>
        <translation>Unerwartetes Argument „%1“: Das Programm nimmt nur Optionen an.</translation>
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
        <translation>Gespeicherte &amp;Pools</translation>
    </message>
    <message>
        <source>open the Saved Pools, the pools kept with %1; Enter or a double click on one sets it, F2 renames it, Delete removes it (Ctrl+Z brings it back), Alt+Up and Alt+Down move it.</source>
        <translation>die Gespeicherten Pools öffnen, die mit %1 gespeicherten Pools; Enter oder ein Doppelklick auf einen stellt ihn ein, F2 benennt ihn um, Entf entfernt ihn (Strg+Z holt ihn zurück), Alt+Pfeil auf und Alt+Pfeil ab verschieben ihn.</translation>
    </message>
    <message>
        <source>&amp;Keep Pool...</source>
        <translation>Pool &amp;speichern …</translation>
    </message>
    <message>
        <source>keep the current pool under a name, for the next game as well.</source>
        <translation>den aktuellen Pool unter einem Namen speichern, auch für das nächste Spiel.</translation>
    </message>
    <message>
        <source>Saved Pool %1</source>
        <translation>Gespeicherter Pool %1</translation>
    </message>
    <message>
        <source>&amp;Settling</source>
        <translation>&amp;Einpendeln</translation>
    </message>
    <message>
        <source>open the Settling window, the estimate against the rolls counted as it closes in on the exact chance; also in the right-click menu of the estimate.</source>
        <translation>das Fenster Einpendeln öffnen: die Schätzung über den gezählten Würfen, wie sie sich der genauen Chance nähert; auch im Rechtsklickmenü der Schätzung.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A line of the help: %1 the keys (or a field&apos;s name), %2 what they do (or what it means), e.g. &quot;Ctrl+Q or Ctrl+W: close the window.&quot;</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <extracomment>Keys that do the same, e.g. &quot;Ctrl+Q or Ctrl+W&quot;; %1 may itself be such a list.</extracomment>
        <translation>%1 oder %2</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <extracomment>An entry of the main menu, as are Help, the windows, Keep Pool and Quit: the letter after &amp; opens it and must differ from the others&apos; (and from Zoom In, Zoom Out and Normal Size).</extracomment>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>copy the result, with its outcome.</source>
        <extracomment>What the key does, as the help lists it after the key (&quot;Ctrl+C: copy the result, with its outcome.&quot;); so are the other actions&apos; lower-case texts.</extracomment>
        <translation>das Ergebnis samt Ausgang kopieren.</translation>
    </message>
    <message>
        <source>He&amp;lp</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>this help.</source>
        <translation>diese Hilfe.</translation>
    </message>
    <message>
        <source>Chance &amp;Table</source>
        <translation>Chancen&amp;tabelle</translation>
    </message>
    <message>
        <source>open the Chance Table, the exact chance of every Required Width and Difficulty for these dice; also in the right-click menus of the estimate and of the result.</source>
        <translation>die Chancentabelle öffnen, die genaue Chance jeder Nötigen Breite und Schwierigkeit für diese Würfel; auch in den Rechtsklickmenüs der Schätzung und des Ergebnisses.</translation>
    </message>
    <message>
        <source>Roll &amp;History</source>
        <translation>Wurf&amp;verlauf</translation>
    </message>
    <message>
        <source>open the roll history, every roll since this window opened, newest first; Enter or a double click on a roll sets its pool.</source>
        <translation>den Wurfverlauf öffnen, alle Würfe, seit dieses Fenster offen ist, die neuesten zuerst; Enter oder ein Doppelklick auf einen Wurf stellt dessen Pool ein.</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>close the window.</source>
        <translation>das Fenster schließen.</translation>
    </message>
    <message>
        <source>Chance by &amp;Dice</source>
        <extracomment>The letter after &amp; must differ from the other entries&apos; of the main menu.</extracomment>
        <translation>&amp;Chance nach Würfelzahl</translation>
    </message>
    <message>
        <source>open the Chance by Dice, the exact chance for every number of dice from 2 to 10, with one more hard or wiggle die, the fewest dice for a target chance and a plot of the widths 2 to 5; Enter or a double click takes a number of dice.</source>
        <translation>die Chance nach Würfelzahl öffnen, die genaue Chance für jede Würfelzahl von 2 bis 10, mit einem harten oder einem Joker-Würfel mehr, die wenigsten Würfel für eine Zielchance und ein Diagramm der Breiten 2 bis 5; Enter oder ein Doppelklick übernimmt eine Würfelzahl.</translation>
    </message>
    <message>
        <source>Roll Sh&amp;apes</source>
        <extracomment>The letter after &amp; must differ from the other entries&apos; of the main menu.</extracomment>
        <translation>Wur&amp;fbilder</translation>
    </message>
    <message>
        <source>open the Roll Shapes, what this pool&apos;s rolls look like: how wide their best set is, how high a success&apos;s set, the chance of two or more sets and how many sets to expect.</source>
        <translation>die Wurfbilder öffnen, wie die Würfe dieses Pools aussehen: wie breit ihr bestes Set ist, wie hoch das Set eines Erfolgs, die Chance auf zwei oder mehr Sets und wie viele Sets zu erwarten sind.</translation>
    </message>
    <message>
        <source>Co&amp;mpare Pools</source>
        <extracomment>The letter after &amp; must differ from the other entries&apos; of the main menu.</extracomment>
        <translation>P&amp;ools vergleichen</translation>
    </message>
    <message>
        <source>open Compare Pools: this pool beside a saved pool or the pool held a moment ago, and the difference of their chances for every Required Width and Difficulty.</source>
        <translation>Pools vergleichen öffnen: dieser Pool neben einem gespeicherten Pool oder dem Pool von eben, und der Unterschied ihrer Chancen für jede Nötige Breite und Schwierigkeit.</translation>
    </message>
    <message>
        <source>Say &amp;Estimate</source>
        <translation>Schätzung &amp;ansagen</translation>
    </message>
    <message>
        <source>have a screen reader say the estimate, the rolls behind it and the exact chance.</source>
        <translation>von einem Bildschirmleser die Schätzung, die Würfe dahinter und die genaue Chance sagen lassen.</translation>
    </message>
    <message>
        <source>T&amp;ype a Roll...</source>
        <extracomment>An entry of the main menu: type in the faces of a roll made with real dice. The letter after &amp; must differ from the other entries&apos; of the main menu.</extracomment>
        <translation>Wurf e&amp;intippen …</translation>
    </message>
    <message>
        <source>type in a roll made with real dice at the table: the faces of the dice rolled, as numbers separated by spaces or commas (0 for a 10), then Enter. It is read and judged as a roll of the program&apos;s and kept in the roll history, marked as typed.</source>
        <translation>einen Wurf eintippen, der mit echten Würfeln am Tisch gemacht wurde: die Augenzahlen der geworfenen Würfel als Zahlen, durch Leerzeichen oder Kommas getrennt (0 für eine 10), dann Enter. Er wird gelesen und bewertet wie ein Wurf des Programms und im Wurfverlauf behalten, als eingetippt vermerkt.</translation>
    </message>
</context>
<context>
    <name>EstimateTip</name>
    <message>
        <source>once a second</source>
        <translation>einmal pro Sekunde</translation>
    </message>
    <message>
        <source>twice a second</source>
        <translation>zweimal pro Sekunde</translation>
    </message>
    <message>
        <source>three times a second</source>
        <translation>dreimal pro Sekunde</translation>
    </message>
    <message>
        <source>four times a second</source>
        <translation>viermal pro Sekunde</translation>
    </message>
    <message>
        <source>five times a second</source>
        <translation>fünfmal pro Sekunde</translation>
    </message>
    <message>
        <source>six times a second</source>
        <translation>sechsmal pro Sekunde</translation>
    </message>
    <message>
        <source>seven times a second</source>
        <translation>siebenmal pro Sekunde</translation>
    </message>
    <message>
        <source>eight times a second</source>
        <translation>achtmal pro Sekunde</translation>
    </message>
    <message>
        <source>nine times a second</source>
        <translation>neunmal pro Sekunde</translation>
    </message>
    <message>
        <source>ten times a second</source>
        <translation>zehnmal pro Sekunde</translation>
    </message>
    <message>
        <source>every %1 ms</source>
        <extracomment>How often the estimate is refreshed, said after &quot;refreshed&quot;: %1 milliseconds.</extracomment>
        <translation>alle %1&#xa0;ms</translation>
    </message>
    <message>
        <source>Running estimate of the chance of success, refreshed %1.</source>
        <extracomment>%1 is how often, e.g. &quot;four times a second&quot; or &quot;every 300 ms&quot;.</extracomment>
        <translation>Laufende Schätzung der Erfolgschance, %1 aktualisiert.</translation>
    </message>
    <message>
        <source>Rolls so far: %1</source>
        <extracomment>%1 is the number of rolls behind the estimate.</extracomment>
        <translation>Bisherige Würfe: %1</translation>
    </message>
    <message>
        <source>Rolls so far: counting again for the changed pool</source>
        <translation>Bisherige Würfe: Die Zählung beginnt für den geänderten Pool neu</translation>
    </message>
    <message>
        <source>Exact chance: %1</source>
        <extracomment>%1 is the pool&apos;s exact chance of success, e.g. &quot;14.2857%&quot;.</extracomment>
        <translation>Genaue Chance: %1</translation>
    </message>
    <message numerus="yes">
        <source>No estimate: the pool has %1 dice, more than the %2 a roll allows.</source>
        <extracomment>%1 is the pool&apos;s number of dice (more than ten), %2 the most a roll takes (10).</extracomment>
        <translation>
            <numerusform>Keine Schätzung: Der Pool hat %1 Würfel, mehr als die %2, die ein Wurf erlaubt.</numerusform>
            <numerusform>Keine Schätzung: Der Pool hat %1 Würfel, mehr als die %2, die ein Wurf erlaubt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Settled after %1 rolls: the background worker rests until the pool changes.</source>
        <extracomment>The estimate&apos;s tooltip and the Settling window, once the figure no longer moves: %1 is the number of rolls counted when it settled.</extracomment>
        <translation>
            <numerusform>Eingependelt nach %1 Wurf: Die Berechnung im Hintergrund ruht, bis sich der Pool ändert.</numerusform>
            <numerusform>Eingependelt nach %1 Würfen: Die Berechnung im Hintergrund ruht, bis sich der Pool ändert.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stopped after %1 rolls, the most for one pool: the background worker rests, and the figure&apos;s last digit is uncertain by ±%2.</source>
        <extracomment>The estimate&apos;s tooltip and the Settling window, once counting stops at its limit without the figure settling: %1 is the number of rolls, %2 how far the figure&apos;s last digit may be off, in units of that digit, e.g. &quot;2.9&quot;.</extracomment>
        <translation>
            <numerusform>Angehalten nach %1 Wurf, dem Höchstwert für einen Pool: Die Berechnung im Hintergrund ruht, und die letzte Stelle der Zahl ist um ±%2 unsicher.</numerusform>
            <numerusform>Angehalten nach %1 Würfen, dem Höchstwert für einen Pool: Die Berechnung im Hintergrund ruht, und die letzte Stelle der Zahl ist um ±%2 unsicher.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FairDice</name>
    <message numerus="yes">
        <source>Too few dice to test whether they are fair: %1 rolled, %2 more needed. Hard and wiggle dice are not rolled and do not count.</source>
        <extracomment>%1 is the count of dice rolled so far, %2 how many more the test needs.</extracomment>
        <translation>
            <numerusform>Zu wenige Würfel für den Test, ob sie fair sind: %1 geworfen, noch %2 nötig. Harte Würfel und Joker-Würfel werden nicht geworfen und zählen nicht.</numerusform>
            <numerusform>Zu wenige Würfel für den Test, ob sie fair sind: %1 geworfen, noch %2 nötig. Harte Würfel und Joker-Würfel werden nicht geworfen und zählen nicht.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>No sign of unfair dice (chi-square %1 with %2 degrees of freedom, p = %3)</source>
        <extracomment>The verdict of Pearson&apos;s chi-square test of the faces: %1 the statistic, %2 its degrees of freedom, %3 the p-value.</extracomment>
        <translation>
            <numerusform>Kein Anzeichen für unfaire Würfel (Chi-Quadrat %1 bei %2 Freiheitsgrad, p = %3)</numerusform>
            <numerusform>Kein Anzeichen für unfaire Würfel (Chi-Quadrat %1 bei %2 Freiheitsgraden, p = %3)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Some sign of unfair dice: fair dice come out this uneven only %1 of the time (chi-square %2 with %3 degrees of freedom, p = %4)</source>
        <extracomment>%1 how seldom fair dice come out as uneven, as a percentage (&quot;3%&quot;), %2 the chi-square statistic, %3 its degrees of freedom, %4 the p-value.</extracomment>
        <translation>
            <numerusform>Einige Anzeichen für unfaire Würfel: Faire Würfel fallen nur in %1 der Fälle so ungleichmäßig aus (Chi-Quadrat %2 bei %3 Freiheitsgrad, p = %4)</numerusform>
            <numerusform>Einige Anzeichen für unfaire Würfel: Faire Würfel fallen nur in %1 der Fälle so ungleichmäßig aus (Chi-Quadrat %2 bei %3 Freiheitsgraden, p = %4)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Strong sign of unfair dice: fair dice come out this uneven less than once in %1 times (chi-square %2 with %3 degrees of freedom, p &lt; %4)</source>
        <extracomment>%1 is 1,000 (&quot;less than once in 1,000 times&quot;), %2 the chi-square statistic, %3 its degrees of freedom, %4 the p-value&apos;s bound (0.001).</extracomment>
        <translation>
            <numerusform>Starke Anzeichen für unfaire Würfel: Faire Würfel fallen seltener als einmal in %1 Fällen so ungleichmäßig aus (Chi-Quadrat %2 bei %3 Freiheitsgrad, p &lt; %4)</numerusform>
            <numerusform>Starke Anzeichen für unfaire Würfel: Faire Würfel fallen seltener als einmal in %1 Fällen so ungleichmäßig aus (Chi-Quadrat %2 bei %3 Freiheitsgraden, p &lt; %4)</numerusform>
        </translation>
    </message>
    <message>
        <source>No dice rolled yet. %1</source>
        <extracomment>The chart of faces read aloud before any die is rolled; %1 is the verdict, which says how many dice the test needs.</extracomment>
        <translation>Noch keine Würfel geworfen. %1</translation>
    </message>
    <message numerus="yes">
        <source>Faces of %1 rolled dice, from 1 to 10: %2. Fair dice would show each about %3 times. %4</source>
        <extracomment>The chart of faces read aloud: %1 the count of dice rolled, %2 how often each face came up, as a list (&quot;12, 9, 10, ...&quot;), %3 how often fair dice would show each face, %4 the verdict.</extracomment>
        <translation>
            <numerusform>Augenzahlen von %1 geworfenen Würfel, von 1 bis 10: %2. Faire Würfel würden jede etwa %3-mal zeigen. %4</numerusform>
            <numerusform>Augenzahlen von %1 geworfenen Würfeln, von 1 bis 10: %2. Faire Würfel würden jede etwa %3-mal zeigen. %4</numerusform>
        </translation>
    </message>
    <message>
        <source>Typed in</source>
        <extracomment>An entry of the roll history&apos;s chooser of dice: the rolls made with real dice at the table and typed in.</extracomment>
        <translation>Eingetippte</translation>
    </message>
    <message>
        <source>Both</source>
        <extracomment>An entry of the roll history&apos;s chooser of dice: every roll, typed in or the program&apos;s.</extracomment>
        <translation>Beide</translation>
    </message>
    <message>
        <source>Typed-in dice: %1</source>
        <extracomment>A verdict on the dice rolled at the table and typed in: %1 is what the test found, e.g. &quot;No sign of unfair dice (chi-square 7.8 ...)&quot;.</extracomment>
        <translation>Eingetippte Würfel: %1</translation>
    </message>
    <message>
        <source>The program&apos;s dice: %1</source>
        <extracomment>A verdict on the program&apos;s own dice: %1 is what the test found.</extracomment>
        <translation>Die Würfel des Programms: %1</translation>
    </message>
    <message>
        <source>All dice: %1</source>
        <extracomment>A verdict on every die in the history, typed in or the program&apos;s: %1 is what the test found.</extracomment>
        <translation>Alle Würfel: %1</translation>
    </message>
    <message numerus="yes">
        <source>Too few rolls to say how lucky the evening was: %1 made, %2 more needed.</source>
        <extracomment>%1 is the count of rolls so far, %2 how many more the luck needs.</extracomment>
        <translation>
            <numerusform>Zu wenige Würfe, um zu sagen, wie viel Glück der Abend brachte: %1 gemacht, noch %2 nötig.</numerusform>
            <numerusform>Zu wenige Würfe, um zu sagen, wie viel Glück der Abend brachte: %1 gemacht, noch %2 nötig.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 successes in %2 rolls where %3 were expected: each roll&apos;s outcome was certain, so luck had no part in it</source>
        <extracomment>Every roll&apos;s chance was 0 or 1: %n and %1 the successes, %2 the rolls (10 or more), %3 the successes expected, as a decimal.</extracomment>
        <translation>
            <numerusform>%1 Erfolg in %2 Würfen, erwartet waren %3: Der Ausgang jedes Wurfs stand fest, Glück spielte also keine Rolle</numerusform>
            <numerusform>%1 Erfolge in %2 Würfen, erwartet waren %3: Der Ausgang jedes Wurfs stand fest, Glück spielte also keine Rolle</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 successes in %2 rolls where %3 were expected: a luckier evening than about %4 in %5 (p %6)</source>
        <extracomment>%n and %1 the successes, %2 the rolls (10 or more), %3 the successes expected, as a decimal; %4 in %5 the share of evenings with the same chances that went worse, e.g. &quot;9 in 10&quot;; %6 the p-value with its sign, e.g. &quot;= 0.21&quot; or &quot;&lt; 0.001&quot;.</extracomment>
        <translation>
            <numerusform>%1 Erfolg in %2 Würfen, erwartet waren %3: ein glücklicherer Abend als etwa %4 von %5 (p %6)</numerusform>
            <numerusform>%1 Erfolge in %2 Würfen, erwartet waren %3: ein glücklicherer Abend als etwa %4 von %5 (p %6)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 successes in %2 rolls where %3 were expected: an unluckier evening than about %4 in %5 (p %6)</source>
        <extracomment>%n and %1 the successes, %2 the rolls (10 or more), %3 the successes expected, as a decimal; %4 in %5 the share of evenings with the same chances that went better, e.g. &quot;9 in 10&quot;; %6 the p-value with its sign, e.g. &quot;= 0.21&quot; or &quot;&lt; 0.001&quot;.</extracomment>
        <translation>
            <numerusform>%1 Erfolg in %2 Würfen, erwartet waren %3: ein unglücklicherer Abend als etwa %4 von %5 (p %6)</numerusform>
            <numerusform>%1 Erfolge in %2 Würfen, erwartet waren %3: ein unglücklicherer Abend als etwa %4 von %5 (p %6)</numerusform>
        </translation>
    </message>
    <message>
        <source>The program&apos;s</source>
        <extracomment>An entry of the roll history&apos;s chooser of dice: the program&apos;s own rolls.</extracomment>
        <translation>Des Programms</translation>
    </message>
</context>
<context>
    <name>Guarded</name>
    <message>
        <source>Unexpected error</source>
        <extracomment>An error of no known kind, shown as the error box&apos;s message.</extracomment>
        <translation>Unerwarteter Fehler</translation>
    </message>
</context>
<context>
    <name>HelpBox</name>
    <message>
        <source>The saved pools are kept in &quot;%1&quot;; copy that file to the same place on another computer to share them.</source>
        <translation>Die gespeicherten Pools liegen in „%1“; kopieren Sie diese Datei an dieselbe Stelle auf einem anderen Computer, um sie dort ebenfalls zu verwenden.</translation>
    </message>
    <message>
        <source>%1, version %2</source>
        <extracomment>The help&apos;s first line: %1 the program&apos;s name, %2 its version, e.g. &quot;1.0.0&quot;.</extracomment>
        <translation>%1, Version %2</translation>
    </message>
    <message>
        <source>Rolls a pool of ten-sided dice, shows whether the roll succeeds and keeps a running estimate of how often this pool succeeds.</source>
        <translation>Würfelt einen Pool aus zehnseitigen Würfeln, zeigt, ob der Wurf gelingt, und schätzt laufend, wie oft dieser Pool gelingt.</translation>
    </message>
    <message>
        <source>The roll history is kept until this window closes, and nowhere else: save it to keep it.</source>
        <translation>Der Wurfverlauf bleibt nur erhalten, bis dieses Fenster geschlossen wird, und nirgends sonst: Speichern Sie ihn, um ihn zu behalten.</translation>
    </message>
    <message>
        <source>A saved CSV file has its column names and verdicts in English and its times in ISO 8601, whatever the window&apos;s language, for the programs that read it.</source>
        <translation>Eine gespeicherte CSV-Datei hat ihre Spaltennamen und Ausgänge auf Englisch und ihre Zeiten in ISO 8601, gleich in welcher Sprache das Fenster ist, für die Programme, die sie lesen.</translation>
    </message>
    <message>
        <source>A pool&apos;s name has 1 to 80 characters, at least one of them visible, and no line breaks, control characters or marks that set the direction of text; names that differ only in case or by invisible characters are one name.</source>
        <translation>Der Name eines Pools hat 1 bis 80 Zeichen, mindestens eines davon sichtbar, und keine Zeilenumbrüche, Steuerzeichen oder Zeichen, die die Schreibrichtung festlegen; Namen, die sich nur in der Groß- und Kleinschreibung oder durch unsichtbare Zeichen unterscheiden, sind ein Name.</translation>
    </message>
    <message>
        <source>A file of saved pools that cannot be read whole is named in a message and the pools that can be read are used; the next change keeps it beside the new file, as pools.damaged-....json, before it writes.</source>
        <translation>Eine Datei gespeicherter Pools, die nicht vollständig gelesen werden kann, wird in einer Meldung genannt, und die lesbaren Pools werden verwendet; die nächste Änderung bewahrt sie vor dem Schreiben neben der neuen Datei als pools.damaged-....json auf.</translation>
    </message>
    <message>
        <source>roll.</source>
        <extracomment>What Enter does, after the key in the help: a verb.</extracomment>
        <translation>würfeln.</translation>
    </message>
    <message>
        <source>%1letter</source>
        <extracomment>%1 is the Alt key with its &quot;+&quot; (&quot;Alt+&quot;): with any letter.</extracomment>
        <translation>%1Buchstabe</translation>
    </message>
    <message>
        <source>go to the field whose label has that letter underlined.</source>
        <translation>zum Feld springen, in dessen Beschriftung dieser Buchstabe unterstrichen ist.</translation>
    </message>
    <message>
        <source>Up, Down, Page Up, Page Down or the mouse wheel</source>
        <extracomment>The keys as they are printed on the keyboard.</extracomment>
        <translation>Pfeil auf, Pfeil ab, Bild auf, Bild ab oder das Mausrad</translation>
    </message>
    <message>
        <source>step the number in a field.</source>
        <translation>die Zahl in einem Feld schrittweise ändern.</translation>
    </message>
    <message>
        <source>%1 to %2: set the first, second, up to the ninth saved pool.</source>
        <translation>%1 bis %2: den ersten, zweiten bis neunten gespeicherten Pool einstellen.</translation>
    </message>
    <message>
        <source>save the roll history, in its window, as a CSV file; in the Settling window, or on the chart of faces, the picture as PNG or SVG.</source>
        <translation>im Fenster Wurfverlauf den Verlauf als CSV-Datei speichern; im Fenster Einpendeln oder auf dem Diagramm der Augenzahlen das Bild als PNG oder SVG.</translation>
    </message>
    <message>
        <source>The estimate is settled once its rolls leave no real doubt about the figure shown: every chance they allow, 99.99% sure, would show as that same figure. The background worker then rests and takes no processor time until the pool changes, and the estimate&apos;s tooltip says after how many rolls. A figure that stays on the edge between two rests after some four billion rolls all the same, and the tooltip says by how much its last digit is uncertain. Keep Counting in the menu keeps the worker counting for this run.</source>
        <extracomment>&quot;Keep Counting&quot; is the main menu&apos;s entry of that name, without its &amp;.</extracomment>
        <translation>Die Schätzung ist eingependelt, sobald ihre Würfe keinen echten Zweifel an der angezeigten Zahl lassen: Jede Chance, die sie mit 99,99% Sicherheit zulassen, würde als dieselbe Zahl angezeigt. Die Berechnung im Hintergrund ruht dann und braucht keine Rechenzeit, bis sich der Pool ändert, und der Tooltip der Schätzung sagt, nach wie vielen Würfen. Bleibt die Zahl auf der Grenze zwischen zwei Zahlen, ruht die Berechnung nach rund vier Milliarden Würfen trotzdem, und der Tooltip sagt, um wie viel ihre letzte Stelle unsicher ist. Weiterzählen im Menü lässt die Berechnung in diesem Lauf weiterzählen.</translation>
    </message>
    <message>
        <source>in the Chance Table, the Roll History or the Saved Pools: set the cell, roll or pool and stay there. Enter or a double click sets it and gives the keyboard back to the main window, so that the next Enter rolls; the main window&apos;s keys work in every window.</source>
        <extracomment>What Shift+Enter does, after the key in the help: one rule for the three second windows with a table.</extracomment>
        <translation>in der Chancentabelle, im Wurfverlauf oder in den gespeicherten Pools: die Zelle, den Wurf oder den Pool einstellen und dort bleiben. Enter oder ein Doppelklick stellt ihn ein und gibt die Tastatur an das Hauptfenster zurück, sodass das nächste Enter würfelt; die Tasten des Hauptfensters wirken in jedem Fenster.</translation>
    </message>
</context>
<context>
    <name>Outcome</name>
    <message>
        <source>Success</source>
        <translation>Erfolg</translation>
    </message>
    <message>
        <source>Failure</source>
        <translation>Fehlschlag</translation>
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
        <translation>über %1 Würfel</translation>
    </message>
    <message numerus="yes">
        <source>width %1 needs at least %n dice</source>
        <extracomment>Why a chance is 0%: the Required Width (%1) is more dice than the pool holds; %1 is also the least number of dice, e.g. &quot;width 6 needs at least 6 dice&quot;.</extracomment>
        <translation>
            <numerusform>Breite %1 braucht mindestens %n Würfel</numerusform>
            <numerusform>Breite %1 braucht mindestens %n Würfel</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 dice, more than the %2 a roll allows</source>
        <extracomment>Why there is no chance: %1 is the pool&apos;s number of dice, more than %2, the most a roll takes (10).</extracomment>
        <translation>
            <numerusform>%1 Würfel, mehr als die %2, die ein Wurf erlaubt</numerusform>
            <numerusform>%1 Würfel, mehr als die %2, die ein Wurf erlaubt</numerusform>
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
        <translation>Würfel</translation>
    </message>
    <message>
        <source>Width</source>
        <extracomment>The column of the roll history and of the saved pools: the Required Width, how many dice must show one value.</extracomment>
        <translation>Breite</translation>
    </message>
</context>
<context>
    <name>PoolKeeper</name>
    <message>
        <source>A pool named &apos;%1&apos; is already saved: %2. Replace it?</source>
        <extracomment>%1 is the pool&apos;s name, %2 the numbers of the pool saved under it (&quot;6 dice, 1 hard, 0 wiggle, width 2, difficulty 4&quot;).</extracomment>
        <translation>Ein Pool namens „%1“ ist bereits gespeichert: %2. Ersetzen?</translation>
    </message>
    <message>
        <source>This pool cannot be kept. %1</source>
        <extracomment>%1 is why, a sentence of its own.</extracomment>
        <translation>Dieser Pool kann nicht gespeichert werden. %1</translation>
    </message>
    <message>
        <source>Keep Pool</source>
        <extracomment>The title of the box that asks for the name to keep the pool under.</extracomment>
        <translation>Pool speichern</translation>
    </message>
</context>
<context>
    <name>PoolLimit</name>
    <message numerus="yes">
        <source>The pool has %1 dice, more than the %2 a roll allows.</source>
        <extracomment>%1 is the pool&apos;s number of dice (more than ten), %2 the most a roll takes (10).</extracomment>
        <translation>
            <numerusform>Der Pool hat %1 Würfel, mehr als die %2, die ein Wurf erlaubt.</numerusform>
            <numerusform>Der Pool hat %1 Würfel, mehr als die %2, die ein Wurf erlaubt.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PoolList</name>
    <message>
        <source>A pool named &apos;%1&apos; is already saved.</source>
        <translation>Ein Pool namens „%1“ ist bereits gespeichert.</translation>
    </message>
    <message>
        <source>The pool &apos;%1&apos; is no longer saved: another window has removed or renamed it.</source>
        <translation>Der Pool „%1“ ist nicht mehr gespeichert: Ein anderes Fenster hat ihn entfernt oder umbenannt.</translation>
    </message>
</context>
<context>
    <name>PoolStore</name>
    <message>
        <source>The file of saved pools &quot;%1&quot; is empty.</source>
        <translation>Die Datei der gespeicherten Pools „%1“ ist leer.</translation>
    </message>
    <message>
        <source>The file of saved pools &quot;%1&quot; is damaged: %2 at byte %3.</source>
        <extracomment>%1 is the file, %2 what the JSON reader found wrong, %3 where.</extracomment>
        <translation>Die Datei der gespeicherten Pools „%1“ ist beschädigt: %2 bei Byte %3.</translation>
    </message>
    <message>
        <source>The file of saved pools &quot;%1&quot; is damaged: it holds no JSON object.</source>
        <translation>Die Datei der gespeicherten Pools „%1“ ist beschädigt: Sie enthält kein JSON-Objekt.</translation>
    </message>
    <message>
        <source>The file of saved pools &quot;%1&quot; is damaged: its &quot;format&quot; is not a whole number from 1 up.</source>
        <translation>Die Datei der gespeicherten Pools „%1“ ist beschädigt: Ihr „format“ ist keine ganze Zahl ab 1.</translation>
    </message>
    <message>
        <source>The file of saved pools &quot;%1&quot; has format %2, from a newer version of the program; this version reads format %3.</source>
        <extracomment>%1 is the file, %2 its format&apos;s number, %3 the number this version reads.</extracomment>
        <translation>Die Datei der gespeicherten Pools „%1“ hat das Format %2 aus einer neueren Version des Programms; diese Version liest das Format %3.</translation>
    </message>
    <message>
        <source>The file of saved pools &quot;%1&quot; is damaged: its &quot;pools&quot; is not a list.</source>
        <translation>Die Datei der gespeicherten Pools „%1“ ist beschädigt: Ihr „pools“ ist keine Liste.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a folder, where the file of saved pools should be.</source>
        <translation>„%1“ ist ein Ordner, wo die Datei der gespeicherten Pools liegen sollte.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file (a pipe, a socket or a device), where the file of saved pools should be.</source>
        <translation>„%1“ ist keine Datei (sondern eine Pipe, ein Socket oder ein Gerät), wo die Datei der gespeicherten Pools liegen sollte.</translation>
    </message>
    <message>
        <source>The file of saved pools &quot;%1&quot; is larger than 1 MiB, more than such a file may be.</source>
        <translation>Die Datei der gespeicherten Pools „%1“ ist größer als 1&#xa0;MiB, mehr als eine solche Datei sein darf.</translation>
    </message>
    <message>
        <source>The file of saved pools &quot;%1&quot; cannot be read: %2.</source>
        <translation>Die Datei der gespeicherten Pools „%1“ kann nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>The saved pools could not be written to &quot;%1&quot;: %2</source>
        <extracomment>%1 is the file, %2 why it could not be written (no capital, no full stop: &quot;another window of the program is changing the saved pools and has not finished&quot;).</extracomment>
        <translation>Die gespeicherten Pools konnten nicht in „%1“ geschrieben werden: %2</translation>
    </message>
    <message>
        <source>another window of the program is changing the saved pools and has not finished</source>
        <translation>ein anderes Fenster des Programms ändert gerade die gespeicherten Pools und ist noch nicht fertig</translation>
    </message>
    <message>
        <source>its lock file &quot;%1&quot; could not be made</source>
        <translation>ihre Sperrdatei „%1“ konnte nicht angelegt werden</translation>
    </message>
    <message>
        <source>The file of saved pools could not be read whole, so before this change it was kept as &quot;%1&quot;.</source>
        <translation>Die Datei der gespeicherten Pools konnte nicht vollständig gelesen werden, daher wurde sie vor dieser Änderung als „%1“ aufbewahrt.</translation>
    </message>
    <message>
        <source>the pools would take more than the 1 MiB such a file may be; remove some first</source>
        <translation>die Pools bräuchten mehr als die 1&#xa0;MiB, die eine solche Datei haben darf; entfernen Sie zuerst einige</translation>
    </message>
    <message>
        <source>the file that could not be read whole could not be moved aside to &quot;%1&quot;</source>
        <translation>die Datei, die nicht vollständig gelesen werden konnte, ließ sich nicht nach „%1“ beiseitelegen</translation>
    </message>
    <message>
        <source>%1 None of its pools can be read.</source>
        <extracomment>%1 is the sentence that says the file is of a newer format.</extracomment>
        <translation>%1 Keiner ihrer Pools kann gelesen werden.</translation>
    </message>
    <message numerus="yes">
        <source>%1 Pools left out, as they could not be read: %n.</source>
        <extracomment>%1 is the sentence that says the file is of a newer format; %n how many of its pools could not be read.</extracomment>
        <translation>
            <numerusform>%1 Ein Pool wurde ausgelassen, da er nicht gelesen werden konnte.</numerusform>
            <numerusform>%1 Pools, die ausgelassen wurden, da sie nicht gelesen werden konnten: %n.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Pools left out of the file of saved pools &quot;%1&quot;, as they could not be read: %n. A pool cannot be read when a number is out of its range, it has more than ten dice, or its name is missing, breaks the rules for names or is given twice.</source>
        <extracomment>%1 is the file, %n how many of its pools could not be read.</extracomment>
        <translation>
            <numerusform>Ein Pool der Datei der gespeicherten Pools „%1“ wurde ausgelassen, da er nicht gelesen werden konnte. Ein Pool kann nicht gelesen werden, wenn eine Zahl außerhalb ihres Bereichs liegt, er mehr als zehn Würfel hat oder sein Name fehlt, gegen die Regeln für Namen verstößt oder doppelt vorkommt.</numerusform>
            <numerusform>Pools der Datei der gespeicherten Pools „%1“, die ausgelassen wurden, da sie nicht gelesen werden konnten: %n. Ein Pool kann nicht gelesen werden, wenn eine Zahl außerhalb ihres Bereichs liegt, er mehr als zehn Würfel hat oder sein Name fehlt, gegen die Regeln für Namen verstößt oder doppelt vorkommt.</numerusform>
        </translation>
    </message>
    <message>
        <source>it belongs to another user, %1, and is left as it is</source>
        <extracomment>%1 is the user the file belongs to, by name (or by number where the system names none).</extracomment>
        <translation>sie gehört einem anderen Benutzer, %1, und bleibt, wie sie ist</translation>
    </message>
    <message>
        <source>The saved pools cannot be kept: no folder for the program&apos;s data is known, as $HOME is not set to an absolute path and $XDG_DATA_HOME does not name an absolute folder either.</source>
        <translation>Die Pools können nicht gespeichert werden: Es ist kein Ordner für die Daten des Programms bekannt, da $HOME nicht auf einen absoluten Pfad gesetzt ist und auch $XDG_DATA_HOME keinen absoluten Ordner nennt.</translation>
    </message>
</context>
<context>
    <name>RollHistory</name>
    <message>
        <source>The roll history could not be saved to &quot;%1&quot;: %2</source>
        <extracomment>%1 is the file, %2 why it could not be written.</extracomment>
        <translation>Der Wurfverlauf konnte nicht in „%1“ gespeichert werden: %2</translation>
    </message>
    <message>
        <source>No rolls yet.</source>
        <translation>Noch keine Würfe.</translation>
    </message>
    <message numerus="yes">
        <source>%1 rolls</source>
        <extracomment>A count of rolls made, in the roll history&apos;s summary: &quot;12 rolls&quot;.</extracomment>
        <translation>
            <numerusform>%1 Wurf</numerusform>
            <numerusform>%1 Würfe</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 successes</source>
        <extracomment>A count of rolls that succeeded, in the roll history&apos;s summary: &quot;7 successes&quot;.</extracomment>
        <translation>
            <numerusform>%1 Erfolg</numerusform>
            <numerusform>%1 Erfolge</numerusform>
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
            <numerusform>Die Liste zeigt %1 Wurf, den neuesten von %2.</numerusform>
            <numerusform>Die Liste zeigt die neuesten %1 von %2 Würfen.</numerusform>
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
        <translation>zwei</translation>
    </message>
    <message>
        <source>three</source>
        <extracomment>How many dice a set holds, in words, as in &quot;three 4s&quot;.</extracomment>
        <translation>drei</translation>
    </message>
    <message>
        <source>four</source>
        <extracomment>How many dice a set holds, in words, as in &quot;four 4s&quot;.</extracomment>
        <translation>vier</translation>
    </message>
    <message>
        <source>five</source>
        <extracomment>How many dice a set holds, in words, as in &quot;five 4s&quot;.</extracomment>
        <translation>fünf</translation>
    </message>
    <message>
        <source>six</source>
        <extracomment>How many dice a set holds, in words, as in &quot;six 4s&quot;.</extracomment>
        <translation>sechs</translation>
    </message>
    <message>
        <source>seven</source>
        <extracomment>How many dice a set holds, in words, as in &quot;seven 4s&quot;.</extracomment>
        <translation>sieben</translation>
    </message>
    <message>
        <source>eight</source>
        <extracomment>How many dice a set holds, in words, as in &quot;eight 4s&quot;.</extracomment>
        <translation>acht</translation>
    </message>
    <message>
        <source>nine</source>
        <extracomment>How many dice a set holds, in words, as in &quot;nine 4s&quot;.</extracomment>
        <translation>neun</translation>
    </message>
    <message>
        <source>ten</source>
        <extracomment>How many dice a set holds, in words, as in &quot;ten 4s&quot;.</extracomment>
        <translation>zehn</translation>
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
            <numerusform>%n Würfel + %1 harte + %2 Joker, Breite %3, Schwierigkeit %4</numerusform>
            <numerusform>%n Würfel + %1 harte + %2 Joker, Breite %3, Schwierigkeit %4</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n dice + %1 hard, width %2, difficulty %3</source>
        <extracomment>A pool in a copied roll: %n the dice rolled, %1 the hard dice (dice that always show 10), %2 the Required Width, %3 the Difficulty.</extracomment>
        <translation>
            <numerusform>%n Würfel + %1 harte, Breite %2, Schwierigkeit %3</numerusform>
            <numerusform>%n Würfel + %1 harte, Breite %2, Schwierigkeit %3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n dice + %1 wiggle, width %2, difficulty %3</source>
        <extracomment>A pool in a copied roll: %n the dice rolled, %1 the wiggle dice (dice that match any value), %2 the Required Width, %3 the Difficulty.</extracomment>
        <translation>
            <numerusform>%n Würfel + %1 Joker, Breite %2, Schwierigkeit %3</numerusform>
            <numerusform>%n Würfel + %1 Joker, Breite %2, Schwierigkeit %3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n dice, width %1, difficulty %2</source>
        <extracomment>A pool in a copied roll: %n the dice rolled, %1 the Required Width (how many dice must show one value), %2 the Difficulty (the lowest value that counts).</extracomment>
        <translation>
            <numerusform>%n Würfel, Breite %1, Schwierigkeit %2</numerusform>
            <numerusform>%n Würfel, Breite %1, Schwierigkeit %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 %2s</source>
        <extracomment>A set in words: %1 how many dice, in words (&quot;four&quot;), %2 the face they show (&quot;10&quot;), as in &quot;four 10s&quot;. The form goes by how many dice, always two or more.</extracomment>
        <translation>
            <numerusform>%1 %2er</numerusform>
            <numerusform>%1 %2er</numerusform>
        </translation>
    </message>
    <message>
        <source>no set</source>
        <extracomment>After the outcome in the result line and in a copied roll: the roll holds no set, no two dice show one face.</extracomment>
        <translation>kein Set</translation>
    </message>
    <message>
        <source>%1, needs %2</source>
        <extracomment>After the outcome of a failure in the result line and in a copied roll: %1 the set the roll came closest with, e.g. &quot;2×4&quot;, %2 the least set that succeeds, the Required Width × the Difficulty, e.g. &quot;3×5&quot;. Keep it short: the strip has little room.</extracomment>
        <translation>%1, nötig %2</translation>
    </message>
    <message>
        <source>the widest set, %1, is below difficulty %2</source>
        <extracomment>Why a roll failed: %1 its widest set in words, e.g. &quot;two 4s&quot;, which is wide enough, %2 the Difficulty it is below.</extracomment>
        <translation>das breiteste Set, %1, liegt unter Schwierigkeit %2</translation>
    </message>
    <message>
        <source>the widest set at %1 or above, %2, is narrower than width %3</source>
        <extracomment>Why a roll failed: %1 the Difficulty, %2 the widest set that reaches it, in words, e.g. &quot;two 7s&quot;, %3 the Required Width it falls short of.</extracomment>
        <translation>das breiteste Set ab %1, %2, ist schmaler als Breite %3</translation>
    </message>
    <message>
        <source>every set is below difficulty %1 and narrower than width %2; the widest is %3</source>
        <extracomment>Why a roll failed: %1 the Difficulty, %2 the Required Width, %3 the widest set in words, e.g. &quot;two 3s&quot;.</extracomment>
        <translation>jedes Set liegt unter Schwierigkeit %1 und ist schmaler als Breite %2; das breiteste: %3</translation>
    </message>
    <message numerus="yes">
        <source>%1, the wiggle die as %2</source>
        <extracomment>The best set of a success and where the wiggle dice went: %1 the set in words, e.g. &quot;four 10s&quot;, %2 the face the wiggle dice count as, e.g. &quot;10&quot;.</extracomment>
        <translation>
            <numerusform>%1, der Joker als %2</numerusform>
            <numerusform>%1, die %n Joker als %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1; the wiggle die as %2</source>
        <extracomment>Why a roll failed, then where its wiggle dice went: %1 the reason, %2 the face they count as, that of the widest set.</extracomment>
        <translation>
            <numerusform>%1; der Joker als %2</numerusform>
            <numerusform>%1; die %n Joker als %2</numerusform>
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
        <translation>Sets, das beste zuerst: %1.</translation>
    </message>
    <message>
        <source>Loose dice: %1.</source>
        <extracomment>The result line&apos;s tooltip: %1 the faces that only one die shows, e.g. &quot;6, 9&quot;.</extracomment>
        <translation>Einzelne Würfel: %1.</translation>
    </message>
    <message numerus="yes">
        <source>A success needs a set of %n or more dice at %1 or higher: %2 or better.</source>
        <extracomment>The result line&apos;s tooltip: %n the Required Width, %1 the Difficulty, %2 the least set that succeeds, e.g. &quot;3×6&quot;.</extracomment>
        <translation>
            <numerusform>Ein Erfolg braucht ein Set aus %n oder mehr Würfeln mit %1 oder höher: %2 oder besser.</numerusform>
            <numerusform>Ein Erfolg braucht ein Set aus %n oder mehr Würfeln mit %1 oder höher: %2 oder besser.</numerusform>
        </translation>
    </message>
    <message>
        <source>W is a wiggle die: it counts as whichever face serves best, here %1.</source>
        <extracomment>The result line&apos;s tooltip: %1 the face the wiggle dice count as in this roll.</extracomment>
        <translation>W ist ein Joker-Würfel: Er zählt als die Augenzahl, die am meisten nützt, hier %1.</translation>
    </message>
    <message>
        <source>A boxed 10 is a hard die, which always counts as 10.</source>
        <extracomment>The result line&apos;s tooltip: how the line marks a hard die.</extracomment>
        <translation>Eine umrahmte 10 ist ein harter Würfel, der immer als 10 zählt.</translation>
    </message>
    <message>
        <source>The underlined dice are the best set.</source>
        <extracomment>The result line&apos;s tooltip: how the line marks the best set.</extracomment>
        <translation>Die unterstrichenen Würfel sind das beste Set.</translation>
    </message>
    <message>
        <source>%1: %2 — %3, %4</source>
        <translation>%1: %2 — %3, %4</translation>
    </message>
    <message>
        <source>Reading a roll: dice that show the same face make a set, written width × height, so 3×7 is three 7s. A roll succeeds when one of its sets is at least as wide as the Required Width and its face at least the Difficulty.</source>
        <extracomment>The help on reading a roll.</extracomment>
        <translation>Einen Wurf lesen: Würfel mit derselben Augenzahl bilden ein Set, geschrieben Breite × Höhe, also sind 3×7 drei 7er. Ein Wurf gelingt, wenn eines seiner Sets mindestens so breit ist wie die Nötige Breite und seine Augenzahl mindestens die Schwierigkeit.</translation>
    </message>
    <message>
        <source>W is a wiggle die: the wiggle dice all join one set, the widest that succeeds, then the highest, or where none can, the widest. A hard die always shows 10.</source>
        <extracomment>The help on reading a roll.</extracomment>
        <translation>W ist ein Joker-Würfel: Alle Joker schließen sich einem Set an, dem breitesten, das gelingt, dann dem höchsten, oder, wo keines gelingen kann, dem breitesten. Ein harter Würfel zeigt immer 10.</translation>
    </message>
    <message>
        <source>The result line underlines the best set and boxes each hard die&apos;s 10; after the outcome it names the best set, or why the roll failed, and its tooltip lists every set.</source>
        <extracomment>The help on reading a roll: the marks the result line draws.</extracomment>
        <translation>Die Ergebniszeile unterstreicht das beste Set und umrahmt die 10 jedes harten Würfels; nach dem Ausgang nennt sie das beste Set oder warum der Wurf misslang, und ihr Tooltip listet jedes Set auf.</translation>
    </message>
    <message>
        <source>For example, %1 with one hard die, at width %2 and difficulty %3, holds the sets %4 and the loose dice %5. %6</source>
        <extracomment>The help on reading a roll: %1 a roll&apos;s dice, %2 its Required Width, %3 its Difficulty, %4 its sets, e.g. &quot;4×10, 2×4&quot;, %5 its loose dice, e.g. &quot;6, 9&quot;, %6 its outcome and reading, e.g. &quot;Success: four 10s, the wiggle die as 10.&quot;</extracomment>
        <translation>Zum Beispiel hat %1 mit einem harten Würfel, bei Breite %2 und Schwierigkeit %3, die Sets %4 und die einzelnen Würfel %5. %6</translation>
    </message>
    <message>
        <source>no set, as no two dice show the same face</source>
        <extracomment>Why a roll failed: it holds no set.</extracomment>
        <translation>kein Set, da keine zwei Würfel dieselbe Augenzahl zeigen</translation>
    </message>
    <message>
        <source>%1, rolled by hand: %2 — %3, %4</source>
        <extracomment>A roll as it is copied, to paste into a chat: %1 the pool, e.g. &quot;6 dice + 1 hard, width 3, difficulty 6&quot;, %2 the dice, %3 &quot;Success&quot; or &quot;Failure&quot;, %4 the best set or why the roll failed, e.g. &quot;4×10&quot; or &quot;2×4, needs 3×5&quot;. A roll made with real dice at the table and typed in, as it is copied to paste into a chat: %1 the pool, %2 the dice, %3 &quot;Success&quot; or &quot;Failure&quot;, %4 the best set or why the roll failed.</extracomment>
        <translation>%1, von Hand geworfen: %2 — %3, %4</translation>
    </message>
</context>
<context>
    <name>SaveFile</name>
    <message>
        <source>it is a folder, not a file; nothing was written.</source>
        <translation>es ist ein Ordner, keine Datei; es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>it is a named pipe, not a file; nothing was written.</source>
        <translation>es ist eine benannte Pipe, keine Datei; es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>it is a socket, not a file; nothing was written.</source>
        <translation>es ist ein Socket, keine Datei; es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>it is a device, not a file; nothing was written.</source>
        <translation>es ist ein Gerät, keine Datei; es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>it is something of unknown kind, not a file; nothing was written.</source>
        <translation>es ist etwas Unbekanntes, keine Datei; es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; does not exist.</source>
        <translation>der Ordner „%1“ existiert nicht.</translation>
    </message>
    <message>
        <source>no file can be made in the folder &quot;%1&quot; (%2).</source>
        <extracomment>%1 is the folder, %2 the system&apos;s reason, e.g. &quot;Permission denied&quot;.</extracomment>
        <translation>im Ordner „%1“ kann keine Datei angelegt werden (%2).</translation>
    </message>
</context>
<context>
    <name>SavedPool</name>
    <message>
        <source>A pool needs a name.</source>
        <translation>Ein Pool braucht einen Namen.</translation>
    </message>
    <message>
        <source>A name cannot hold line breaks, tabs or other control characters.</source>
        <translation>Ein Name darf keine Zeilenumbrüche, Tabulatoren oder anderen Steuerzeichen enthalten.</translation>
    </message>
    <message numerus="yes">
        <source>The name has %n characters; a name may have at most %1.</source>
        <extracomment>%1 is the most characters a name may have (80).</extracomment>
        <translation>
            <numerusform>Der Name hat %n Zeichen; ein Name darf höchstens %1 haben.</numerusform>
            <numerusform>Der Name hat %n Zeichen; ein Name darf höchstens %1 haben.</numerusform>
        </translation>
    </message>
    <message>
        <source>A number of the pool is out of its range.</source>
        <translation>Eine Zahl des Pools liegt außerhalb ihres Bereichs.</translation>
    </message>
    <message numerus="yes">
        <source>%1 dice, width %2, difficulty %3</source>
        <extracomment>The name a pool is offered under, e.g. &quot;6 dice, width 2, difficulty 4&quot;: how many dice are rolled, the Required Width (how many dice must show one value) and the Difficulty (the lowest value that counts).</extracomment>
        <translation>
            <numerusform>%1 Würfel, Breite %2, Schwierigkeit %3</numerusform>
            <numerusform>%1 Würfel, Breite %2, Schwierigkeit %3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 dice, %2 hard, width %3, difficulty %4</source>
        <extracomment>The name a pool is offered under: %1 the dice rolled, %2 the hard dice (dice that always show 10), %3 the Required Width, %4 the Difficulty.</extracomment>
        <translation>
            <numerusform>%1 Würfel, %2 harte, Breite %3, Schwierigkeit %4</numerusform>
            <numerusform>%1 Würfel, %2 harte, Breite %3, Schwierigkeit %4</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 dice, %2 wiggle, width %3, difficulty %4</source>
        <extracomment>The name a pool is offered under: %1 the dice rolled, %2 the wiggle dice (dice that match any value), %3 the Required Width, %4 the Difficulty.</extracomment>
        <translation>
            <numerusform>%1 Würfel, %2 Joker, Breite %3, Schwierigkeit %4</numerusform>
            <numerusform>%1 Würfel, %2 Joker, Breite %3, Schwierigkeit %4</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 dice, %2 hard, %3 wiggle, width %4, difficulty %5</source>
        <extracomment>A pool&apos;s five numbers: %1 the dice rolled, %2 the hard dice (dice that always show 10), %3 the wiggle dice (dice that match any value), %4 the Required Width (how many dice must show one value), %5 the Difficulty (the lowest value that counts).</extracomment>
        <translation>
            <numerusform>%1 Würfel, %2 harte, %3 Joker, Breite %4, Schwierigkeit %5</numerusform>
            <numerusform>%1 Würfel, %2 harte, %3 Joker, Breite %4, Schwierigkeit %5</numerusform>
        </translation>
    </message>
    <message>
        <source>Pool &apos;%1&apos;: %2</source>
        <extracomment>Said when a saved pool is set: %1 its name, %2 its five numbers.</extracomment>
        <translation>Pool „%1“: %2</translation>
    </message>
    <message>
        <source>Kept pool &apos;%1&apos;: %2</source>
        <extracomment>Said when the pool was kept: %1 the name, %2 its five numbers.</extracomment>
        <translation>Pool „%1“ gespeichert: %2</translation>
    </message>
    <message>
        <source>The name is too long: a name may take at most %1 units of text, and each accent, mark or part of an emoji takes units of its own.</source>
        <extracomment>%1 is how many units of text a name may take (320). A plain letter takes one unit, an accent one more, an emoji two or more.</extracomment>
        <translation>Der Name ist zu lang: Ein Name darf höchstens %1 Texteinheiten belegen, und jeder Akzent, jedes Zusatzzeichen und jeder Teil eines Emojis belegt eigene.</translation>
    </message>
    <message>
        <source>A name cannot hold the invisible marks that set the direction of text.</source>
        <extracomment>The marks are invisible characters such as U+202E, which turns round the text after it.</extracomment>
        <translation>Ein Name darf keine unsichtbaren Zeichen enthalten, die die Schreibrichtung festlegen.</translation>
    </message>
    <message>
        <source>A name needs a character that can be seen: spaces, blanks and invisible characters alone are no name.</source>
        <translation>Ein Name braucht ein sichtbares Zeichen: Leerzeichen, Leerstellen und unsichtbare Zeichen allein sind kein Name.</translation>
    </message>
</context>
<context>
    <name>Settling</name>
    <message numerus="yes">
        <source>No estimate: the pool has %1 dice, more than the %2 a roll allows.</source>
        <extracomment>%1 is the pool&apos;s number of dice, %2 the most a roll takes (10).</extracomment>
        <translation>
            <numerusform>Keine Schätzung: Der Pool hat %1 Würfel, mehr als die %2, die ein Wurf erlaubt.</numerusform>
            <numerusform>Keine Schätzung: Der Pool hat %1 Würfel, mehr als die %2, die ein Wurf erlaubt.</numerusform>
        </translation>
    </message>
    <message>
        <source>No estimate yet: no rolls counted for this pool.</source>
        <translation>Noch keine Schätzung: Für diesen Pool wurden noch keine Würfe gezählt.</translation>
    </message>
    <message numerus="yes">
        <source>After %1 rolls the estimate is %2, the exact chance %3; no roll of this pool can come out otherwise.</source>
        <comment>%1 is a count of rolls</comment>
        <translation>
            <numerusform>Nach %1 Wurf ist die Schätzung %2, die genaue Chance %3; kein Wurf dieses Pools kann anders ausgehen.</numerusform>
            <numerusform>Nach %1 Würfen ist die Schätzung %2, die genaue Chance %3; kein Wurf dieses Pools kann anders ausgehen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>After %1 rolls the estimate is %2, the exact chance %3; at this count 95% of estimates lie within %4 points of it.</source>
        <comment>%1 is a count of rolls</comment>
        <translation>
            <numerusform>Nach %1 Wurf ist die Schätzung %2, die genaue Chance %3; bei dieser Anzahl liegen 95% der Schätzungen höchstens %4 Prozentpunkte von ihr entfernt.</numerusform>
            <numerusform>Nach %1 Würfen ist die Schätzung %2, die genaue Chance %3; bei dieser Anzahl liegen 95% der Schätzungen höchstens %4 Prozentpunkte von ihr entfernt.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StartFailure</name>
    <message>
        <source>Qt&apos;s platform &quot;%1&quot; could not start. Run it from a desktop session without -platform or QT_QPA_PLATFORM; QT_DEBUG_PLUGINS=1 shows what Qt tried.</source>
        <extracomment>%1 is Qt&apos;s platform, e.g. &quot;offscreen&quot;.</extracomment>
        <translation>Die Qt-Plattform „%1“ konnte nicht starten. Starten Sie das Programm in einer Desktop-Sitzung ohne -platform oder QT_QPA_PLATFORM; QT_DEBUG_PLUGINS=1 zeigt, was Qt versucht hat.</translation>
    </message>
    <message>
        <source>cannot open the Wayland display &quot;%1&quot;.</source>
        <extracomment>%1 is the Wayland display, e.g. &quot;wayland-0&quot;.</extracomment>
        <translation>die Wayland-Anzeige „%1“ lässt sich nicht öffnen.</translation>
    </message>
    <message>
        <source>cannot open an X11 display (DISPLAY is not set).</source>
        <translation>es lässt sich keine X11-Anzeige öffnen (DISPLAY ist nicht gesetzt).</translation>
    </message>
    <message>
        <source>cannot open the display &quot;%1&quot;.</source>
        <extracomment>%1 is the X11 display, e.g. &quot;:0&quot;.</extracomment>
        <translation>die Anzeige „%1“ lässt sich nicht öffnen.</translation>
    </message>
    <message>
        <source>cannot open the Wayland display &quot;%1&quot; or an X11 display (DISPLAY is not set).</source>
        <extracomment>%1 is the Wayland display, e.g. &quot;wayland-0&quot;.</extracomment>
        <translation>weder die Wayland-Anzeige „%1“ noch eine X11-Anzeige lässt sich öffnen (DISPLAY ist nicht gesetzt).</translation>
    </message>
    <message>
        <source>cannot open the Wayland display &quot;%1&quot; or the display &quot;%2&quot;.</source>
        <extracomment>%1 is the Wayland display, e.g. &quot;wayland-0&quot;, %2 the X11 display, e.g. &quot;:0&quot;.</extracomment>
        <translation>weder die Wayland-Anzeige „%1“ noch die Anzeige „%2“ lässt sich öffnen.</translation>
    </message>
    <message>
        <source>Run it from a desktop session, or under xvfb-run for a virtual display.</source>
        <translation>Starten Sie es in einer Desktop-Sitzung oder, für eine virtuelle Anzeige, unter xvfb-run.</translation>
    </message>
    <message>
        <source>Run it from a desktop session, or under xvfb-run for a virtual display with -platform xcb.</source>
        <translation>Starten Sie es in einer Desktop-Sitzung oder, für eine virtuelle Anzeige, unter xvfb-run mit -platform xcb.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>Two sentences: %1 the display that could not be opened, %2 how to get one.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Qt could not start, as it says above. &quot;%1 --help&quot; and the manual page vorlane-dice-roller(6) tell how the program starts; QT_DEBUG_PLUGINS=1 shows what Qt tried.</source>
        <extracomment>%1 is the program&apos;s name as it was started.</extracomment>
        <translation>Qt konnte nicht starten, wie oben steht. „%1 --help“ und die Handbuchseite vorlane-dice-roller(6) erklären, wie das Programm startet; QT_DEBUG_PLUGINS=1 zeigt, was Qt versucht hat.</translation>
    </message>
    <message>
        <source>stopped: %1</source>
        <extracomment>%1 is what went wrong, e.g. &quot;std::bad_alloc&quot;.</extracomment>
        <translation>abgebrochen: %1</translation>
    </message>
    <message>
        <source>cannot start: %1</source>
        <extracomment>%1 is what went wrong, e.g. &quot;std::bad_alloc&quot;.</extracomment>
        <translation>kann nicht starten: %1</translation>
    </message>
</context>
<context>
    <name>StartPool</name>
    <message>
        <source>No saved pool is named &apos;%1&apos;.</source>
        <translation>Kein gespeicherter Pool heißt „%1“.</translation>
    </message>
    <message>
        <source>There are no saved pools in &quot;%1&quot;; Ctrl+D in the window keeps one.</source>
        <translation>In „%1“ gibt es keine gespeicherten Pools; Strg+D im Fenster speichert einen.</translation>
    </message>
    <message>
        <source>The saved pools: %1.</source>
        <extracomment>%1 is the list of the saved pools&apos; names, e.g. &quot;&apos;Sword&apos;, &apos;Dodge&apos;&quot;.</extracomment>
        <translation>Die gespeicherten Pools: %1.</translation>
    </message>
    <message>
        <source>&apos;%1&apos;</source>
        <extracomment>A saved pool&apos;s name in quotes, in the list of &quot;The saved pools: %1.&quot;.</extracomment>
        <translation>„%1“</translation>
    </message>
    <message>
        <source>The name given after --pool cannot be a saved pool&apos;s name: a name has 1 to 80 characters, at least one of them visible, and no line breaks, control characters or marks that set the direction of text.</source>
        <translation>Der nach --pool angegebene Name kann nicht der Name eines gespeicherten Pools sein: Ein Name hat 1 bis 80 Zeichen, mindestens eines davon sichtbar, und keine Zeilenumbrüche, Steuerzeichen oder Zeichen, die die Schreibrichtung festlegen.</translation>
    </message>
</context>
<context>
    <name>frmVorlaneText</name>
    <message>
        <source>Roll</source>
        <extracomment>The button that rolls the dice once: a verb.</extracomment>
        <translation>Würfeln</translation>
    </message>
    <message>
        <source>&amp;Number of Dice</source>
        <extracomment>A field: how many ten-sided dice are rolled. The letter after &amp; is its Alt key: it must differ from the other fields&apos; and from the Menu button&apos;s.</extracomment>
        <translation>&amp;Würfelzahl</translation>
    </message>
    <message>
        <source>&amp;Required Width</source>
        <extracomment>A field: how many dice must show the same value for a success. The letter after &amp; is its Alt key: it must differ from the other fields&apos; and from the Menu button&apos;s.</extracomment>
        <translation>&amp;Nötige Breite</translation>
    </message>
    <message>
        <source>&amp;Hard</source>
        <extracomment>A field: how many hard dice join the roll, a kind of die that always counts as 10. Also the column of the roll history and of the saved pools, without the &amp;. The letter after &amp; is its Alt key: it must differ from the other fields&apos; and from the Menu button&apos;s.</extracomment>
        <translation>&amp;Harte</translation>
    </message>
    <message>
        <source>&amp;Wiggle</source>
        <extracomment>A field: how many wiggle dice join the roll, a kind of die that matches whichever value is counted. Also the column of the roll history and of the saved pools, without the &amp;. The letter after &amp; is its Alt key: it must differ from the other fields&apos; and from the Menu button&apos;s.</extracomment>
        <translation>&amp;Joker</translation>
    </message>
    <message>
        <source>&amp;Difficulty</source>
        <extracomment>A field: the lowest value that counts toward a success. Also the column of the roll history and of the saved pools, without the &amp;. The letter after &amp; is its Alt key: it must differ from the other fields&apos; and from the Menu button&apos;s.</extracomment>
        <translation>&amp;Schwierigkeit</translation>
    </message>
</context>
<context>
    <name>vorlane::TChanceByDiceModel</name>
    <message numerus="yes">
        <source>* Width %1 needs at least %n dice in the pool.</source>
        <extracomment>Under the table: what the star after a 0% stands for; %1 is the Required Width, which is also the least number of dice that can make a set that wide.</extracomment>
        <translation>
            <numerusform>* Breite %1 braucht mindestens %n Würfel im Pool.</numerusform>
            <numerusform>* Breite %1 braucht mindestens %n Würfel im Pool.</numerusform>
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
        <translation>%1: keine Zahl, %2.</translation>
    </message>
    <message>
        <source>%1: exact chance %2, %3.</source>
        <extracomment>A cell&apos;s tooltip: %1 the pool&apos;s numbers, %2 its exact chance (0%), %3 why.</extracomment>
        <translation>%1: genaue Chance %2, %3.</translation>
    </message>
    <message>
        <source>%1: exact chance %2</source>
        <extracomment>A cell&apos;s tooltip: %1 the pool&apos;s numbers, e.g. &quot;6 dice, 1 hard, width 3, difficulty 6&quot;, %2 its exact chance, e.g. &quot;24.6384%&quot;.</extracomment>
        <translation>%1: genaue Chance %2</translation>
    </message>
    <message>
        <source>with one more hard die</source>
        <extracomment>A cell read aloud: the column of one more hard die, after the row&apos;s dice.</extracomment>
        <translation>mit einem harten Würfel mehr</translation>
    </message>
    <message>
        <source>with one more wiggle die</source>
        <extracomment>A cell read aloud: the column of one more wiggle die, after the row&apos;s dice.</extracomment>
        <translation>mit einem Joker-Würfel mehr</translation>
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
        <translation>Aktuelle Würfelzahl</translation>
    </message>
    <message numerus="yes">
        <source>%n dice</source>
        <extracomment>A row of the table: how many dice are rolled, 2 to 10.</extracomment>
        <translation>
            <numerusform>%n Würfel</numerusform>
            <numerusform>%n Würfel</numerusform>
        </translation>
    </message>
    <message>
        <source>Chance</source>
        <extracomment>A column: the chance of the pool with that number of dice.</extracomment>
        <translation>Chance</translation>
    </message>
    <message>
        <source>+1 hard</source>
        <extracomment>A column, kept short: the chance with one more hard die (a die that counts as 10).</extracomment>
        <translation>+1 harter</translation>
    </message>
    <message>
        <source>+1 wiggle</source>
        <extracomment>A column, kept short: the chance with one more wiggle die (a die that matches any value).</extracomment>
        <translation>+1 Joker</translation>
    </message>
</context>
<context>
    <name>vorlane::TChanceByDicePlot</name>
    <message>
        <source>width %1</source>
        <extracomment>The name of a line of the plot at its end, a Required Width, e.g. &quot;width 3&quot;.</extracomment>
        <translation>Breite %1</translation>
    </message>
    <message>
        <source>Dice rolled</source>
        <extracomment>The axis under the plot: how many dice are rolled.</extracomment>
        <translation>Geworfene Würfel</translation>
    </message>
    <message>
        <source>Chance against the number of dice</source>
        <extracomment>The plot&apos;s name to screen readers and in a saved SVG&apos;s title.</extracomment>
        <translation>Chance nach der Würfelzahl</translation>
    </message>
    <message>
        <source>%1, the current width</source>
        <extracomment>The plot&apos;s legend: the thick line of the current Required Width, e.g. &quot;width 3, the current width&quot;, then the dashed line across at the target chance, e.g. &quot;target 75%&quot;.</extracomment>
        <translation>%1, die aktuelle Breite</translation>
    </message>
    <message>
        <source>target %1</source>
        <translation>Ziel %1</translation>
    </message>
</context>
<context>
    <name>vorlane::TChanceTableModel</name>
    <message>
        <source>Width %1, Difficulty %2: %3</source>
        <extracomment>A cell of the chance table read aloud: its width, its difficulty and its chance, e.g. &quot;Width 3, Difficulty 6: 24.6%&quot;.</extracomment>
        <translation>Breite %1, Schwierigkeit %2: %3</translation>
    </message>
    <message>
        <source>Required Width %1, Difficulty %2: exact chance %3</source>
        <extracomment>A cell&apos;s tooltip in the chance table: its Required Width (how many dice must show one value), its Difficulty and its exact chance, e.g. &quot;Required Width 3, Difficulty 6: exact chance 24.6384%&quot;.</extracomment>
        <translation>Nötige Breite %1, Schwierigkeit %2: genaue Chance %3</translation>
    </message>
    <message>
        <source>Required Width %1, Difficulty %2: exact chance %3
The current set.</source>
        <translation>Nötige Breite %1, Schwierigkeit %2: genaue Chance %3
Die aktuelle Einstellung.</translation>
    </message>
    <message>
        <source>Current set</source>
        <extracomment>Said of the chance table&apos;s cell that holds the main window&apos;s Width and Difficulty.</extracomment>
        <translation>Aktuelle Einstellung</translation>
    </message>
    <message>
        <source>Difficulty %1</source>
        <extracomment>A column of the chance table: the lowest value that counts, 1 to 10.</extracomment>
        <translation>Schwierigkeit %1</translation>
    </message>
    <message>
        <source>Width %1</source>
        <extracomment>A row of the chance table: the Required Width, how many dice must show one value, 2 to 10.</extracomment>
        <translation>Breite %1</translation>
    </message>
</context>
<context>
    <name>vorlane::TComparisonModel</name>
    <message>
        <source>Width %1, Difficulty %2: %3, this pool %4, the other %5</source>
        <extracomment>A cell of the comparison read aloud: its width, its difficulty, the difference, this pool&apos;s chance and the other&apos;s, e.g. &quot;Width 3, Difficulty 6: +4.5%, this pool 24.6%, the other 20.1%&quot;.</extracomment>
        <translation>Breite %1, Schwierigkeit %2: %3, dieser Pool %4, der andere %5</translation>
    </message>
    <message>
        <source>Required Width %1, Difficulty %2: this pool %3, %4 %5</source>
        <extracomment>A cell&apos;s tooltip: %1 the Required Width, %2 the Difficulty, %3 this pool&apos;s exact chance, %4 the other pool&apos;s name, %5 its exact chance.</extracomment>
        <translation>Nötige Breite %1, Schwierigkeit %2: dieser Pool %3, %4 %5</translation>
    </message>
    <message>
        <source>Current set</source>
        <extracomment>Said of the comparison&apos;s cell that holds the main window&apos;s Width and Difficulty.</extracomment>
        <translation>Aktuelle Einstellung</translation>
    </message>
    <message>
        <source>A width above a pool&apos;s dice gives that pool 0%: this pool holds %1 dice, the other %2.</source>
        <extracomment>Under the comparison&apos;s grid: %1 and %2 the dice of this pool and of the other, each pool&apos;s chance being 0% at the widths above its dice.</extracomment>
        <translation>Eine Breite über den Würfeln eines Pools gibt diesem Pool 0%: Dieser Pool hat %1 Würfel, der andere %2.</translation>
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
        <translation>In dieser Sitzung geworfene Augenzahlen</translation>
    </message>
    <message>
        <source>Times each face came up</source>
        <extracomment>The chart&apos;s legend: the bars, then the dashed line.</extracomment>
        <translation>Wie oft jede Augenzahl fiel</translation>
    </message>
    <message>
        <source>Expected of fair dice</source>
        <translation>Erwartung bei fairen Würfeln</translation>
    </message>
    <message>
        <source>Face</source>
        <extracomment>The axis under the bars: the value a die showed, 1 to 10.</extracomment>
        <translation>Augenzahl</translation>
    </message>
</context>
<context>
    <name>vorlane::TFairDicePanel</name>
    <message>
        <source>Are the dice fair?</source>
        <translation>Sind die Würfel fair?</translation>
    </message>
    <message>
        <source>Dice &amp;tested:</source>
        <extracomment>Chooses the dice that the chart of faces and the luck look at; the letter after &quot;&amp;&quot; is unique in the roll history&apos;s window and none of the main window&apos;s fields&apos; letters.</extracomment>
        <translation>Geprüf&amp;te Würfel:</translation>
    </message>
    <message>
        <source>How lucky was the evening?</source>
        <translation>Wie viel Glück brachte der Abend?</translation>
    </message>
</context>
<context>
    <name>vorlane::THelpBox</name>
    <message>
        <source>Help text</source>
        <translation>Hilfetext</translation>
    </message>
</context>
<context>
    <name>vorlane::TPictureView</name>
    <message>
        <source>PNG images (*.png)</source>
        <translation>PNG-Bilder (*.png)</translation>
    </message>
    <message>
        <source>SVG drawings (*.svg)</source>
        <translation>SVG-Zeichnungen (*.svg)</translation>
    </message>
    <message>
        <source>Save Picture</source>
        <translation>Bild speichern</translation>
    </message>
    <message>
        <source>&amp;Save Picture...</source>
        <translation>&amp;Bild speichern …</translation>
    </message>
    <message>
        <source>The picture could not be made into a PNG image.</source>
        <translation>Aus dem Bild ließ sich kein PNG-Bild erzeugen.</translation>
    </message>
    <message>
        <source>The picture could not be saved to &quot;%1&quot;: %2</source>
        <translation>Das Bild konnte nicht in „%1“ gespeichert werden: %2</translation>
    </message>
</context>
<context>
    <name>vorlane::TPoolNameDialog</name>
    <message>
        <source>&amp;Name of the pool:</source>
        <translation>&amp;Name des Pools:</translation>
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
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Result</source>
        <extracomment>The roll history&apos;s column: the dice the roll showed (a noun).</extracomment>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Verdict</source>
        <extracomment>The roll history&apos;s column: whether the roll succeeded.</extracomment>
        <translation>Ausgang</translation>
    </message>
    <message>
        <source>Sets</source>
        <extracomment>The roll history&apos;s column: the roll&apos;s sets, dice that show one face, e.g. &quot;4×10, 2×4&quot;.</extracomment>
        <translation>Sets</translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>The roll history&apos;s Sets cell of a roll in which no two dice show one face.</extracomment>
        <translation>keines</translation>
    </message>
    <message>
        <source>Typed</source>
        <extracomment>The roll history&apos;s column: whether the roll was made with real dice at the table and its faces typed in (&quot;yes&quot;), or rolled by the program (&quot;no&quot;).</extracomment>
        <translation>Eingetippt</translation>
    </message>
    <message>
        <source>yes</source>
        <extracomment>The roll history&apos;s Typed cell of a roll typed in from real dice.</extracomment>
        <translation>ja</translation>
    </message>
    <message>
        <source>no</source>
        <extracomment>The roll history&apos;s Typed cell of a roll the program made.</extracomment>
        <translation>nein</translation>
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
        <translation>Das beste Set aller Würfe: %1; keine andere Breite.</translation>
    </message>
    <message>
        <source>The height of a success&apos;s set: %1; no other height.</source>
        <extracomment>The chart in words: %1 the share of every height a success can have, e.g. &quot;×6 7.3%, ×10 70.7%&quot;.</extracomment>
        <translation>Die Höhe des Sets eines Erfolgs: %1; keine andere Höhe.</translation>
    </message>
    <message>
        <source>How wide the best set is</source>
        <extracomment>The chart&apos;s name to screen readers and in a saved SVG&apos;s title.</extracomment>
        <translation>Wie breit das beste Set ist</translation>
    </message>
    <message>
        <source>How high a success&apos;s set is</source>
        <translation>Wie hoch das Set eines Erfolgs ist</translation>
    </message>
    <message>
        <source>Height of a success&apos;s set</source>
        <translation>Höhe des Sets eines Erfolgs</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A bar of the chart in words: %1 its row, e.g. &quot;no set&quot;, &quot;3×&quot; or &quot;×7&quot;, %2 its share, e.g. &quot;12.0%&quot;.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Width of the best set, 0 for no set</source>
        <translation>Breite des besten Sets, 0 für kein Set</translation>
    </message>
</context>
<context>
    <name>vorlane::TRollShapeModel</name>
    <message numerus="yes">
        <source>a roll of %1 dice has no set wider than %1</source>
        <extracomment>Why a width of the best set never comes up: %1 the pool&apos;s dice, e.g. &quot;a roll of 5 dice has no set wider than 5&quot;.</extracomment>
        <translation>
            <numerusform>ein Wurf aus %1 Würfel hat kein Set breiter als %1</numerusform>
            <numerusform>ein Wurf aus %1 Würfeln hat kein Set breiter als %1</numerusform>
        </translation>
    </message>
    <message>
        <source>below difficulty %1</source>
        <extracomment>Why a success&apos;s set is never this high: %1 the Difficulty, the lowest value that counts, e.g. &quot;below difficulty 6&quot;.</extracomment>
        <translation>unter Schwierigkeit %1</translation>
    </message>
    <message numerus="yes">
        <source>A roll of %1 dice has no set wider than %1.</source>
        <extracomment>Under the table of the best set&apos;s width: %1 the pool&apos;s dice.</extracomment>
        <translation>
            <numerusform>Ein Wurf aus %1 Würfel hat kein Set breiter als %1.</numerusform>
            <numerusform>Ein Wurf aus %1 Würfeln hat kein Set breiter als %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>A success&apos;s set is never below difficulty %1.</source>
        <extracomment>Under the table of a success&apos;s height: %1 the Difficulty.</extracomment>
        <translation>Das Set eines Erfolgs liegt nie unter Schwierigkeit %1.</translation>
    </message>
    <message>
        <source>Best set</source>
        <extracomment>A table&apos;s name: how wide the best set of a roll is.</extracomment>
        <translation>Bestes Set</translation>
    </message>
    <message>
        <source>Height of a success</source>
        <extracomment>A table&apos;s name: how high the best set of a roll that succeeds is.</extracomment>
        <translation>Höhe eines Erfolgs</translation>
    </message>
    <message>
        <source>Sets</source>
        <extracomment>A table&apos;s name: how many sets the rolls hold.</extracomment>
        <translation>Sets</translation>
    </message>
    <message>
        <source>No set: %1 of rolls</source>
        <extracomment>A cell read aloud: the share of rolls with no set, e.g. &quot;No set: 30.2% of rolls&quot;.</extracomment>
        <translation>Kein Set: %1 der Würfe</translation>
    </message>
    <message>
        <source>Best set of width %1: %2 of rolls</source>
        <extracomment>A cell read aloud: %1 a width, %2 the share of rolls whose best set is that wide, e.g. &quot;Best set of width 3: 12.0% of rolls&quot;.</extracomment>
        <translation>Bestes Set der Breite %1: %2 der Würfe</translation>
    </message>
    <message>
        <source>Success at height %1: %2 of successes</source>
        <extracomment>A cell read aloud: %1 a face, %2 the share of successes whose set shows it, e.g. &quot;Success at height 7: 20.1% of successes&quot;.</extracomment>
        <translation>Erfolg in Höhe %1: %2 der Erfolge</translation>
    </message>
    <message>
        <source>Two or more sets: %1 of rolls</source>
        <extracomment>A cell read aloud, e.g. &quot;Two or more sets: 23.1% of rolls&quot;.</extracomment>
        <translation>Zwei oder mehr Sets: %1 der Würfe</translation>
    </message>
    <message>
        <source>Sets on average: %1</source>
        <extracomment>A cell read aloud, e.g. &quot;Sets on average: 1.27&quot;.</extracomment>
        <translation>Sets im Mittel: %1</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A cell read aloud with the reason its share is 0, e.g. &quot;Best set of width 7: 0% of rolls, a roll of 5 dice has no set wider than 5&quot;.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Sets on average, exactly: %1</source>
        <extracomment>The tooltip of the average number of sets, with more decimals.</extracomment>
        <translation>Sets im Mittel, genau: %1</translation>
    </message>
    <message>
        <source>Exactly %1</source>
        <extracomment>A cell&apos;s tooltip: its exact share, e.g. &quot;Exactly 12.3456%&quot;.</extracomment>
        <translation>Genau %1</translation>
    </message>
    <message>
        <source>Exactly %1: %2.</source>
        <extracomment>A cell&apos;s tooltip: its exact share (0%), %2 why.</extracomment>
        <translation>Genau %1: %2.</translation>
    </message>
    <message>
        <source>Of successes</source>
        <extracomment>A column: shares of the rolls that succeed.</extracomment>
        <translation>Der Erfolge</translation>
    </message>
    <message>
        <source>Of all rolls</source>
        <translation>Aller Würfe</translation>
    </message>
    <message>
        <source>Two or more sets</source>
        <extracomment>A row: the rolls that hold two sets or more.</extracomment>
        <translation>Zwei oder mehr Sets</translation>
    </message>
    <message>
        <source>Sets on average</source>
        <translation>Sets im Mittel</translation>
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
        <translation>Name</translation>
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
        <translation>&amp;Schließen</translation>
    </message>
</context>
<context>
    <name>vorlane::TSettlingPlot</name>
    <message>
        <source>Estimate against the rolls counted</source>
        <translation>Schätzung über den gezählten Würfen</translation>
    </message>
    <message>
        <source>Estimate at each refresh</source>
        <translation>Schätzung bei jeder Aktualisierung</translation>
    </message>
    <message>
        <source>Exact chance</source>
        <translation>Genaue Chance</translation>
    </message>
    <message>
        <source>Where 95% of estimates fall</source>
        <translation>Bereich von 95% der Schätzungen</translation>
    </message>
    <message>
        <source>Rolls counted for this pool (logarithmic scale)</source>
        <translation>Für diesen Pool gezählte Würfe (logarithmische Skala)</translation>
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
        <translation>Dieser Pool</translation>
    </message>
    <message>
        <source>Pool</source>
        <extracomment>A row: the pool&apos;s numbers, e.g. &quot;6 dice, 1 hard, width 3, difficulty 6&quot;.</extracomment>
        <translation>Pool</translation>
    </message>
    <message>
        <source>At width %1, difficulty %2</source>
        <extracomment>A row: each pool&apos;s chance at this pool&apos;s Required Width and Difficulty.</extracomment>
        <translation>Bei Breite %1, Schwierigkeit %2</translation>
    </message>
    <message>
        <source>At its own width and difficulty</source>
        <extracomment>A row: each pool&apos;s chance at its own Required Width and Difficulty.</extracomment>
        <translation>Bei eigener Breite und Schwierigkeit</translation>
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
            <numerusform>%n Augenzahl, 1 bis 10, 0 für 10, durch Leerzeichen oder Kommas getrennt.</numerusform>
            <numerusform>%n Augenzahlen, 1 bis 10, 0 für 10, durch Leerzeichen oder Kommas getrennt.</numerusform>
        </translation>
    </message>
    <message>
        <source>Hard and wiggle dice are not typed: they join the roll as they join the program&apos;s rolls.</source>
        <extracomment>After what the field expects, in a pool with hard or wiggle dice (dice that always show 10, dice that match any value).</extracomment>
        <translation>Harte Würfel und Joker-Würfel werden nicht eingetippt: Sie kommen zum Wurf hinzu wie bei den Würfen des Programms.</translation>
    </message>
    <message numerus="yes">
        <source>Nothing typed: type the faces of the %n dice rolled.</source>
        <extracomment>A typed roll with nothing typed; %n the dice rolled.</extracomment>
        <translation>
            <numerusform>Nichts eingetippt: Tippen Sie die Augenzahl des %n geworfenen Würfels ein.</numerusform>
            <numerusform>Nichts eingetippt: Tippen Sie die Augenzahlen der %n geworfenen Würfel ein.</numerusform>
        </translation>
    </message>
    <message>
        <source>“%1” is not a number: type each face as a number from 1 to 10, or 0 for a 10.</source>
        <extracomment>%1 is the part typed that is not a number, e.g. &quot;x&quot; or &quot;3.5&quot;.</extracomment>
        <translation>„%1“ ist keine Zahl: Tippen Sie jede Augenzahl als Zahl von 1 bis 10 ein, oder 0 für eine 10.</translation>
    </message>
    <message>
        <source>%1 is not a face of a ten-sided die: each face is 1 to 10, or 0 for a 10.</source>
        <extracomment>%1 is the number typed that no ten-sided die shows, e.g. &quot;11&quot;.</extracomment>
        <translation>%1 ist keine Augenzahl eines zehnseitigen Würfels: Jede Augenzahl ist 1 bis 10, oder 0 für eine 10.</translation>
    </message>
    <message numerus="yes">
        <source>Too many faces: %1 typed for the %n dice rolled.</source>
        <extracomment>%1 is how many faces were typed, %n how many dice the pool rolls (fewer).</extracomment>
        <translation>
            <numerusform>Zu viele Augenzahlen für den %n geworfenen Würfel (eingetippt: %1).</numerusform>
            <numerusform>Zu viele Augenzahlen für die %n geworfenen Würfel (eingetippt: %1).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Too few faces: %1 typed for the %n dice rolled.</source>
        <extracomment>%1 is how many faces were typed, %n how many dice the pool rolls (more).</extracomment>
        <translation>
            <numerusform>Zu wenige Augenzahlen für den %n geworfenen Würfel (eingetippt: %1).</numerusform>
            <numerusform>Zu wenige Augenzahlen für die %n geworfenen Würfel (eingetippt: %1).</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 No roll is made of it: lower %2 or %3 first.</source>
        <extracomment>%1 says that the pool has too many dice; %2 and %3 are the fields&apos; names, &quot;Hard&quot; and &quot;Wiggle&quot;.</extracomment>
        <translation>%1 Daraus wird kein Wurf: Senken Sie zuerst %2 oder %3.</translation>
    </message>
    <message>
        <source>Type a Roll - %1</source>
        <extracomment>The box&apos;s title: %1 the program&apos;s name. A roll made with real dice is typed in.</extracomment>
        <translation>Wurf eintippen - %1</translation>
    </message>
    <message>
        <source>Pool: %1</source>
        <extracomment>The first line of the box: %1 the pool, e.g. &quot;6 dice + 1 hard, width 3, difficulty 6&quot;.</extracomment>
        <translation>Pool: %1</translation>
    </message>
    <message>
        <source>&amp;Faces rolled:</source>
        <extracomment>The label of the field for a roll&apos;s faces. The letter after &amp; is its Alt key: none of the main window&apos;s fields&apos; letters.</extracomment>
        <translation>Geworfene &amp;Augenzahlen:</translation>
    </message>
    <message>
        <source>Faces rolled</source>
        <extracomment>The field of a typed roll as a screen reader names it.</extracomment>
        <translation>Geworfene Augenzahlen</translation>
    </message>
</context>
<context>
    <name>vorlane::TUpDown</name>
    <message>
        <source>Up</source>
        <extracomment>The spin control&apos;s upper arrow button, before it is named for its field.</extracomment>
        <translation>Aufwärts</translation>
    </message>
    <message>
        <source>Down</source>
        <extracomment>The spin control&apos;s lower arrow button, before it is named for its field.</extracomment>
        <translation>Abwärts</translation>
    </message>
    <message>
        <source>%1 up-down</source>
        <extracomment>The spin control of a field, to assistive technology: %1 the field&apos;s name, e.g. &quot;Number of Dice up-down&quot;.</extracomment>
        <translation>Auf-ab-Regler für %1</translation>
    </message>
    <message>
        <source>Increase %1</source>
        <extracomment>The arrow button that raises the field&apos;s number: %1 the field&apos;s name.</extracomment>
        <translation>%1 erhöhen</translation>
    </message>
    <message>
        <source>Decrease %1</source>
        <extracomment>The arrow button that lowers the field&apos;s number: %1 the field&apos;s name.</extracomment>
        <translation>%1 verringern</translation>
    </message>
    <message>
        <source>Invalid entry: &quot;%1&quot; is not a whole number from %2 to %3, so %4 is used.</source>
        <extracomment>%1 is the text typed, %2 to %3 the field&apos;s range, %4 the number used instead.</extracomment>
        <translation>Ungültige Eingabe: „%1“ ist keine ganze Zahl von %2 bis %3, daher gilt %4.</translation>
    </message>
</context>
<context>
    <name>vorlane::TfrmChanceByDice</name>
    <message>
        <source>Chance by Dice</source>
        <extracomment>The window&apos;s title, and what a screen reader names its table: the chance for every number of dice.</extracomment>
        <translation>Chance nach Würfelzahl</translation>
    </message>
    <message>
        <source>&amp;Target:</source>
        <extracomment>The label of the target chance; the letter after &amp; is its Alt key and must differ from the main window&apos;s fields&apos; letters.</extracomment>
        <translation>&amp;Ziel:</translation>
    </message>
    <message>
        <source>Target chance</source>
        <extracomment>What a screen reader calls the target&apos;s field.</extracomment>
        <translation>Zielchance</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Save Picture...</source>
        <translation>&amp;Bild speichern …</translation>
    </message>
    <message>
        <source>Rows: dice rolled, with the main window&apos;s other numbers; beside them, one more hard or wiggle die. Bold and framed: its number of dice. Enter or a double click takes a cell&apos;s pool; %1 copies.</source>
        <extracomment>The line under the table of chances by number of dice; %1 is the key that copies, e.g. &quot;Ctrl+C&quot;.</extracomment>
        <translation>Zeilen: geworfene Würfel, mit den übrigen Zahlen des Hauptfensters; daneben ein harter oder ein Joker-Würfel mehr. Fett und umrahmt: seine Würfelzahl. Enter oder ein Doppelklick übernimmt den Pool einer Zelle; %1 kopiert.</translation>
    </message>
</context>
<context>
    <name>vorlane::TfrmChances</name>
    <message>
        <source>Legend</source>
        <translation>Legende</translation>
    </message>
    <message>
        <source>Each cell: the exact chance that a roll of this pool succeeds with that Required Width and Difficulty. Colour runs from dark purple (unlikely) through blue and green to yellow (likely), the viridis scale, which reads alike with colour blindness. Bold and framed: the main window&apos;s set; dashed edge: selected; corner marks: the keyboard&apos;s cell. Double-click or Enter takes a cell&apos;s set; %1 copies.</source>
        <extracomment>The line under the chance table; %1 is the key that copies, e.g. &quot;Ctrl+C&quot;.</extracomment>
        <translation>Jede Zelle: die genaue Chance, dass ein Wurf dieses Pools mit dieser Nötigen Breite und Schwierigkeit gelingt. Die Farbe reicht von Dunkelviolett (unwahrscheinlich) über Blau und Grün bis Gelb (wahrscheinlich), die Viridis-Skala, die sich auch bei Farbenblindheit gleich liest. Fett und umrahmt: die Einstellung des Hauptfensters; gestrichelter Rand: ausgewählt; Eckmarken: die Zelle der Tastatur. Doppelklick oder Enter übernimmt die Einstellung einer Zelle; %1 kopiert.</translation>
    </message>
    <message>
        <source>Chances</source>
        <extracomment>The chance table&apos;s window, in its title and as a screen reader names its grid.</extracomment>
        <translation>Chancen</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message numerus="yes">
        <source>No chances: the pool has %1 dice, more than the %2 a roll allows.</source>
        <extracomment>%1 is the pool&apos;s number of dice, %2 the most a roll takes (10).</extracomment>
        <translation>
            <numerusform>Keine Chancen: Der Pool hat %1 Würfel, mehr als die %2, die ein Wurf erlaubt.</numerusform>
            <numerusform>Keine Chancen: Der Pool hat %1 Würfel, mehr als die %2, die ein Wurf erlaubt.</numerusform>
        </translation>
    </message>
    <message>
        <source>Difficulty</source>
        <extracomment>Over the chance table&apos;s columns, which show the difficulty&apos;s number alone: the lowest value that counts, 1 to 10.</extracomment>
        <translation>Schwierigkeit</translation>
    </message>
</context>
<context>
    <name>vorlane::TfrmComparePools</name>
    <message>
        <source>Each cell: this pool&apos;s chance minus the other&apos;s with that Required Width and Difficulty, in percentage points. Purple: this pool is likelier; orange: the other is; pale: about the same. Bold and framed: the main window&apos;s set. Double-click or Enter takes a cell&apos;s set; %1 copies.</source>
        <extracomment>The line under the comparison&apos;s grid; %1 is the key that copies, e.g. &quot;Ctrl+C&quot;.</extracomment>
        <translation>Jede Zelle: die Chance dieses Pools minus die des anderen bei dieser Nötigen Breite und Schwierigkeit, in Prozentpunkten. Violett: dieser Pool ist wahrscheinlicher; Orange: der andere; blass: etwa gleich. Fett und umrahmt: die Einstellung des Hauptfensters. Doppelklick oder Enter übernimmt die Einstellung einer Zelle; %1 kopiert.</translation>
    </message>
    <message>
        <source>Compare Pools</source>
        <extracomment>The window&apos;s title: this pool beside another.</extracomment>
        <translation>Pools vergleichen</translation>
    </message>
    <message>
        <source>&amp;Other pool:</source>
        <extracomment>The label of the list of pools to compare with; the letter after &amp; is its Alt key and must differ from the main window&apos;s fields&apos; letters.</extracomment>
        <translation>&amp;Anderer Pool:</translation>
    </message>
    <message>
        <source>The two pools</source>
        <extracomment>What a screen reader names the table of the two pools side by side.</extracomment>
        <translation>Die beiden Pools</translation>
    </message>
    <message>
        <source>Difference</source>
        <extracomment>What a screen reader names the grid of differences.</extracomment>
        <translation>Unterschied</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>A moment ago: %1</source>
        <extracomment>The first choice of the pools to compare with: %1 the numbers of the pool held before the main window&apos;s last change.</extracomment>
        <translation>Pool von eben: %1</translation>
    </message>
    <message>
        <source>A moment ago: none yet</source>
        <translation>Pool von eben: noch keiner</translation>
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
        <translation>Pool von eben</translation>
    </message>
    <message>
        <source>No pool held before yet: change a number in the main window, or pick a saved pool.</source>
        <extracomment>In place of the comparison, before the main window&apos;s numbers have changed once.</extracomment>
        <translation>Noch kein früherer Pool: Ändern Sie eine Zahl im Hauptfenster oder wählen Sie einen gespeicherten Pool.</translation>
    </message>
</context>
<context>
    <name>vorlane::TfrmRollHistory</name>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <extracomment>The save dialog&apos;s filters: keep &quot;(*.csv)&quot;, &quot;(*)&quot; and &quot;;;&quot; as they are.</extracomment>
        <translation>CSV-Dateien (*.csv);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Save Roll History</source>
        <translation>Wurfverlauf speichern</translation>
    </message>
    <message>
        <source>Roll History</source>
        <extracomment>The window&apos;s title; &quot;Roll&quot; is a noun here, the history of rolls.</extracomment>
        <translation>Wurfverlauf</translation>
    </message>
    <message>
        <source>Rolls, newest first</source>
        <extracomment>The roll history&apos;s table, as a screen reader names it.</extracomment>
        <translation>Würfe, die neuesten zuerst</translation>
    </message>
    <message>
        <source>&amp;Save as CSV...</source>
        <extracomment>The letters after &quot;&amp;&quot; are unique in the window: Save as CSV, Clear, Save Chart, Copy, Use This Pool; and the buttons&apos; are none of the main window&apos;s fields&apos; letters (N, H, W, R, D in English), which the player types there.</extracomment>
        <translation>Als &amp;CSV speichern …</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <extracomment>Empties the roll history.</extracomment>
        <translation>&amp;Leeren</translation>
    </message>
    <message>
        <source>&amp;Use This Pool</source>
        <translation>Diesen Pool &amp;verwenden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Clear the roll history? This cannot be undone; Save keeps the rolls in a file.</source>
        <translation>Den Wurfverlauf leeren? Das lässt sich nicht rückgängig machen; Speichern bewahrt die Würfe in einer Datei auf.</translation>
    </message>
    <message>
        <source>Save Ch&amp;art...</source>
        <extracomment>Saves the chart of faces as a picture.</extracomment>
        <translation>Dia&amp;gramm speichern …</translation>
    </message>
</context>
<context>
    <name>vorlane::TfrmRollShapes</name>
    <message>
        <source>Roll Shapes</source>
        <extracomment>The window&apos;s title: what the rolls of this pool look like, read as sets.</extracomment>
        <translation>Wurfbilder</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Save Picture...</source>
        <translation>&amp;Bild speichern …</translation>
    </message>
    <message>
        <source>No roll succeeds: %1.</source>
        <extracomment>In place of the heights of successes: %1 why no roll of the pool succeeds, e.g. &quot;width 6 needs at least 6 dice&quot;.</extracomment>
        <translation>Kein Wurf gelingt: %1.</translation>
    </message>
    <message>
        <source>Sets are written width × height: %1 is %2. A row %3 counts the rolls whose best set holds three dice, a row %4 the successes whose set shows 7s.</source>
        <extracomment>Above the tables: %1 a set as the result line writes it (&quot;3×7&quot;), %2 the same in words (&quot;three 7s&quot;), %3 a row of widths (&quot;3×&quot;), %4 a row of heights (&quot;×7&quot;).</extracomment>
        <translation>Sets werden Breite × Höhe geschrieben: %1 sind %2. Eine Zeile %3 zählt die Würfe, deren bestes Set drei Würfel hat, eine Zeile %4 die Erfolge, deren Set 7er zeigt.</translation>
    </message>
</context>
<context>
    <name>vorlane::TfrmSavedPools</name>
    <message>
        <source>Saved Pools</source>
        <extracomment>The window&apos;s title; &quot;Saved&quot; as in kept for later.</extracomment>
        <translation>Gespeicherte Pools</translation>
    </message>
    <message>
        <source>Saved pools</source>
        <translation>Gespeicherte Pools</translation>
    </message>
    <message>
        <source>No pools are saved yet.

To keep one, set its five numbers in the main window and press %1. It then appears here, and %2 to %3 in the main window set the first nine.</source>
        <extracomment>The saved pools&apos; window with none saved: %1 is the key that keeps a pool (Ctrl+D), %2 and %3 the first and the last key that set one (Ctrl+1, Ctrl+9).</extracomment>
        <translation>Noch sind keine Pools gespeichert.

Um einen zu speichern, stellen Sie seine fünf Zahlen im Hauptfenster ein und drücken %1. Er erscheint dann hier, und %2 bis %3 im Hauptfenster stellen die ersten neun ein.</translation>
    </message>
    <message>
        <source>&amp;Use This Pool</source>
        <extracomment>The letters after &quot;&amp;&quot; are unique in the window: Use This Pool, Rename, Remove, Bring Back, Move Up, Move Down (its &quot;p&quot;); and none is a letter of the main window&apos;s fields (N, H, W, R, D in English), which the player types there.</extracomment>
        <translation>Diesen Pool &amp;verwenden</translation>
    </message>
    <message>
        <source>&amp;Bring Back</source>
        <extracomment>Brings back the pool removed last: undoes the removal.</extracomment>
        <translation>&amp;Zurückholen</translation>
    </message>
    <message>
        <source>Rename Pool</source>
        <extracomment>The title of the box that asks for a pool&apos;s new name.</extracomment>
        <translation>Pool umbenennen</translation>
    </message>
    <message>
        <source>Renamed &apos;%1&apos; to &apos;%2&apos;.</source>
        <extracomment>Said when a pool was renamed: %1 its old name, %2 its new one.</extracomment>
        <translation>„%1“ in „%2“ umbenannt.</translation>
    </message>
    <message>
        <source>Removed &apos;%1&apos;. %2 brings it back.</source>
        <extracomment>%1 is the pool&apos;s name, %2 the key that brings it back (Ctrl+Z).</extracomment>
        <translation>„%1“ entfernt. %2 holt ihn zurück.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; had been removed already, by another window.</source>
        <translation>„%1“ war bereits von einem anderen Fenster entfernt worden.</translation>
    </message>
    <message>
        <source>Brought back &apos;%1&apos;.</source>
        <translation>„%1“ zurückgeholt.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is now number %2 of %3.</source>
        <extracomment>Said when a pool was moved: %1 its name, %2 its place in the list, %3 how many pools the list holds.</extracomment>
        <translation>„%1“ ist jetzt Nummer %2 von %3.</translation>
    </message>
    <message>
        <source>Move U&amp;p</source>
        <translation>Nach &amp;oben</translation>
    </message>
    <message>
        <source>R&amp;ename...</source>
        <translation>&amp;Umbenennen …</translation>
    </message>
    <message>
        <source>Remo&amp;ve</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>Move D&amp;own</source>
        <translation>Nach un&amp;ten</translation>
    </message>
</context>
<context>
    <name>vorlane::TfrmSettling</name>
    <message>
        <source>Settling</source>
        <extracomment>The window&apos;s title: how the running estimate settles on the exact chance as rolls are counted.</extracomment>
        <translation>Einpendeln</translation>
    </message>
    <message>
        <source>&amp;Save Picture...</source>
        <translation>&amp;Bild speichern …</translation>
    </message>
</context>
<context>
    <name>vorlane::TfrmVorlaneText</name>
    <message>
        <source>&amp;Menu</source>
        <extracomment>The main menu&apos;s button; the letter after &amp; is its Alt key and must differ from the fields&apos;.</extracomment>
        <translation>&amp;Menü</translation>
    </message>
    <message>
        <source>Main menu</source>
        <translation>Hauptmenü</translation>
    </message>
    <message>
        <source>Every window and action, with its key</source>
        <translation>Alle Fenster und Aktionen, mit ihren Tasten</translation>
    </message>
    <message>
        <source>Every window and action, with its key (F10)</source>
        <translation>Alle Fenster und Aktionen, mit ihren Tasten (F10)</translation>
    </message>
    <message>
        <source>open the menu of every window and action, with their keys (also Alt+M).</source>
        <translation>das Menü aller Fenster und Aktionen mit ihren Tasten öffnen (auch Alt+M).</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Ver&amp;größern</translation>
    </message>
    <message>
        <source>draw the window larger, up to twice its usual size.</source>
        <translation>das Fenster größer zeigen, bis zur doppelten üblichen Größe.</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Verk&amp;leinern</translation>
    </message>
    <message>
        <source>draw the window smaller again.</source>
        <translation>das Fenster wieder kleiner zeigen.</translation>
    </message>
    <message>
        <source>&amp;Normal Size</source>
        <translation>&amp;Normale Größe</translation>
    </message>
    <message>
        <source>draw the window at its usual size, which follows the desktop&apos;s text size.</source>
        <translation>das Fenster in seiner üblichen Größe zeigen, die der Schriftgröße des Desktops folgt.</translation>
    </message>
    <message>
        <source>Number of Dice lowered to %1: the pool holds at most %2 dice</source>
        <translation>Würfelzahl auf %1 gesenkt: Der Pool fasst höchstens %2 Würfel</translation>
    </message>
    <message>
        <source>No saved pool %1. %2 keeps the current pool.</source>
        <translation>Kein gespeicherter Pool %1. %2 speichert den aktuellen Pool.</translation>
    </message>
    <message>
        <source>Roll the pool once (%1)</source>
        <extracomment>%1 is the key that rolls, &quot;Enter&quot;.</extracomment>
        <translation>Den Pool einmal würfeln (%1)</translation>
    </message>
    <message>
        <source>Ten-sided dice that are rolled, %1 to %2; with the hard and wiggle dice at most 10 in all.</source>
        <extracomment>What Number of Dice means; %1 to %2 is its range.</extracomment>
        <translation>Zehnseitige Würfel, die geworfen werden, %1 bis %2; mit den harten Würfeln und den Joker-Würfeln zusammen höchstens 10.</translation>
    </message>
    <message>
        <source>Dice that always count as 10, %1 to %2.</source>
        <extracomment>What Hard means: dice of a kind that always counts as 10; %1 to %2 is its range.</extracomment>
        <translation>Würfel, die immer als 10 zählen, %1 bis %2.</translation>
    </message>
    <message>
        <source>Dice that match whichever value is being counted, %1 to %2.</source>
        <extracomment>What Wiggle means: dice of a kind that matches any value; %1 to %2 is its range.</extracomment>
        <translation>Würfel, die zu jedem Wert passen, der gerade gezählt wird, %1 bis %2.</translation>
    </message>
    <message>
        <source>How many dice must show the same value for a success, %1 to %2.</source>
        <extracomment>What Required Width means; %1 to %2 is its range.</extracomment>
        <translation>Wie viele Würfel für einen Erfolg denselben Wert zeigen müssen, %1 bis %2.</translation>
    </message>
    <message>
        <source>The lowest value that counts toward a success, %1 to %2.</source>
        <extracomment>What Difficulty means; %1 to %2 is its range.</extracomment>
        <translation>Der niedrigste Wert, der für einen Erfolg zählt, %1 bis %2.</translation>
    </message>
    <message>
        <source>Result of the last roll</source>
        <translation>Ergebnis des letzten Wurfs</translation>
    </message>
    <message>
        <source>Estimated chance of success</source>
        <translation>Geschätzte Erfolgschance</translation>
    </message>
    <message>
        <source>The estimator could not be started: %1</source>
        <extracomment>%1 is the system&apos;s reason, e.g. &quot;Resource temporarily unavailable&quot;.</extracomment>
        <translation>Die Schätzung konnte nicht gestartet werden: %1</translation>
    </message>
    <message>
        <source>Too Large</source>
        <extracomment>The error box&apos;s message for a pool of more than ten dice, which is not rolled.</extracomment>
        <translation>Zu groß</translation>
    </message>
    <message>
        <source>Keep Co&amp;unting</source>
        <extracomment>A check item of the main menu, for this run: while checked, the estimate counts on even once its figure is settled. The letter after &amp; must differ from the menu&apos;s others.</extracomment>
        <translation>&amp;Weiterzählen</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A field in what a screen reader says was set: its name, then its number, e.g. &quot;Width 3&quot;.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 set</source>
        <extracomment>Said when a cell of the chance table or a roll of the history set the fields: %1 the fields set with their numbers, e.g. &quot;Width 3, Difficulty 6&quot;.</extracomment>
        <translation>%1 eingestellt</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Copied: %1</source>
        <extracomment>Said to a screen reader after Ctrl+C: %1 what was copied, e.g. &quot;4 / 4 / 6, Success&quot;.</extracomment>
        <translation>Kopiert: %1</translation>
    </message>
    <message>
        <source>. </source>
        <extracomment>Between the sentences the Say Estimate key says: the estimate with its figure, then the lines of its tooltip.</extracomment>
        <translation>. </translation>
    </message>
</context>
</TS>
