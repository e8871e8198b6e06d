<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>ChanceByDiceText</name>
    <message>
        <source>Fewest dice for %1: %2, with %3.</source>
        <extracomment>The answer to &quot;how many dice do I need&quot;: %1 the target chance, %2 the fewest rolled dice that reach it, %3 their exact chance, e.g. &quot;Fewest dice for 75%: 7, with 76.5%.&quot;</extracomment>
        <translation>Le moins de dés pour %1&#xa0;: %2, avec %3.</translation>
    </message>
    <message numerus="yes">
        <source>No pool of ten dice reaches %1: %2 dice give %3 at most.</source>
        <extracomment>No number of rolled dice reaches the target: %1 the target chance, %2 the most dice the pool has room for, %3 their exact chance, e.g. &quot;No pool of ten dice reaches 75%: 10 dice give 32.9% at most.&quot;</extracomment>
        <translation>
            <numerusform>Aucune réserve de dix dés n&apos;atteint %1&#xa0;: %2 dé donne au plus %3.</numerusform>
            <numerusform>Aucune réserve de dix dés n&apos;atteint %1&#xa0;: %2 dés donnent au plus %3.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>width %1, the current width: %2 to %3 with %4 dice</source>
        <translation>
            <numerusform>largeur %1, la largeur actuelle&#xa0;: de %2 à %3 avec %4 dé</numerusform>
            <numerusform>largeur %1, la largeur actuelle&#xa0;: de %2 à %3 avec %4 dés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>width %1: %2 to %3 with %4 dice</source>
        <extracomment>The plot in words, one line of it: %1 a Required Width, %2 its chance with the fewest dice, %3 with the most, %4 that most.</extracomment>
        <translation>
            <numerusform>largeur %1&#xa0;: de %2 à %3 avec %4 dé</numerusform>
            <numerusform>largeur %1&#xa0;: de %2 à %3 avec %4 dés</numerusform>
        </translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>Parts of a list in a sentence, e.g. &quot;width 2: 10.0% to 99.9% with 10 dice; width 3: ...&quot;.</extracomment>
        <translation>%1&#xa0;; %2</translation>
    </message>
    <message>
        <source>Chance by number of dice from %1, at difficulty %2: %3. %4</source>
        <extracomment>The plot in words: %1 the fewest dice it shows (2), %2 the Difficulty, %3 the lines, each a width&apos;s chance from the fewest dice to the most, %4 the answer for the target.</extracomment>
        <translation>Chances selon le nombre de dés à partir de %1, en difficulté %2&#xa0;: %3. %4</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Starts with the saved pool of that name set (any case); F3 in the window lists the saved pools.</source>
        <translation>Démarre avec la réserve enregistrée de ce nom (majuscules et minuscules confondues)&#xa0;; F3 dans la fenêtre liste les réserves enregistrées.</translation>
    </message>
    <message>
        <source>name</source>
        <extracomment>What --pool takes, shown in --help as &quot;--pool &lt;name&gt;&quot;.</extracomment>
        <translation>nom</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Option inconnue «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <extracomment>%1 is a list of options, e.g. &quot;a, b&quot;.</extracomment>
        <translation>Options inconnues&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Valeur manquante après «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Valeur inattendue après «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <extracomment>The first line of --help: %1 is the program&apos;s name as it was started.</extracomment>
        <translation>Utilisation&#xa0;: %1 [options]</translation>
    </message>
    <message>
        <source>Rolls pools of ten-sided dice in a window and shows their chance of success.</source>
        <translation>Lance des réserves de dés à dix faces dans une fenêtre et montre leurs chances de réussite.</translation>
    </message>
    <message>
        <source>Options:</source>
        <extracomment>The heading of --help&apos;s list of options.</extracomment>
        <translation>Options&#xa0;:</translation>
    </message>
    <message>
        <source>Qt&apos;s own options, such as -platform, -display, -style or -reverse, go on to Qt.</source>
        <translation>Les options propres à Qt, comme -platform, -display, -style ou -reverse, sont transmises à Qt.</translation>
    </message>
    <message>
        <source>The manual page %1(6) tells more, and F1 in the window shows its keys.</source>
        <translation>La page de manuel %1(6) en dit plus, et F1 dans la fenêtre en montre les touches.</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Essayez «&#xa0;%1 --help&#xa0;» pour plus d&apos;informations.</translation>
    </message>
    <message>
        <source>Shows this help and exits.</source>
        <translation>Affiche cette aide et quitte.</translation>
    </message>
    <message>
        <source>Shows the version and exits.</source>
        <translation>Affiche la version et quitte.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;: the program takes options only.</source>
        <translation>Argument inattendu «&#xa0;%1&#xa0;»&#xa0;: le programme n&apos;accepte que des options.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A message on the terminal: %1 is the program&apos;s name, %2 the message.</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>DesktopActions</name>
    <message>
        <source>Saved &amp;Pools</source>
        <translation>&amp;Réserves enregistrées</translation>
    </message>
    <message>
        <source>open the Saved Pools, the pools kept with %1; Enter or a double click on one sets it, F2 renames it, Delete removes it (Ctrl+Z brings it back), Alt+Up and Alt+Down move it.</source>
        <translation>ouvrir les Réserves enregistrées, les réserves enregistrées avec %1&#xa0;; Entrée ou un double-clic sur l&apos;une d&apos;elles l&apos;utilise, F2 la renomme, Suppr la supprime (Ctrl+Z la restaure), Alt+Haut et Alt+Bas la déplacent.</translation>
    </message>
    <message>
        <source>&amp;Keep Pool...</source>
        <translation>&amp;Enregistrer la réserve…</translation>
    </message>
    <message>
        <source>keep the current pool under a name, for the next game as well.</source>
        <translation>enregistrer la réserve actuelle sous un nom, pour la prochaine partie aussi.</translation>
    </message>
    <message>
        <source>Saved Pool %1</source>
        <translation>Réserve enregistrée %1</translation>
    </message>
    <message>
        <source>&amp;Settling</source>
        <translation>Con&amp;vergence</translation>
    </message>
    <message>
        <source>open the Settling window, the estimate against the rolls counted as it closes in on the exact chance; also in the right-click menu of the estimate.</source>
        <translation>ouvrir la fenêtre Convergence, l&apos;estimation selon le nombre de jets comptés à mesure qu&apos;elle s&apos;approche des chances exactes&#xa0;; aussi dans le menu du clic droit sur l&apos;estimation.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A line of the help: %1 the keys (or a field&apos;s name), %2 what they do (or what it means), e.g. &quot;Ctrl+Q or Ctrl+W: close the window.&quot;</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <extracomment>Keys that do the same, e.g. &quot;Ctrl+Q or Ctrl+W&quot;; %1 may itself be such a list.</extracomment>
        <translation>%1 ou %2</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <extracomment>An entry of the main menu, as are Help, the windows, Keep Pool and Quit: the letter after &amp; opens it and must differ from the others&apos; (and from Zoom In, Zoom Out and Normal Size).</extracomment>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>copy the result, with its outcome.</source>
        <extracomment>What the key does, as the help lists it after the key (&quot;Ctrl+C: copy the result, with its outcome.&quot;); so are the other actions&apos; lower-case texts.</extracomment>
        <translation>copier le résultat, avec son issue.</translation>
    </message>
    <message>
        <source>He&amp;lp</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>this help.</source>
        <translation>cette aide.</translation>
    </message>
    <message>
        <source>Chance &amp;Table</source>
        <translation>&amp;Table des chances</translation>
    </message>
    <message>
        <source>open the Chance Table, the exact chance of every Required Width and Difficulty for these dice; also in the right-click menus of the estimate and of the result.</source>
        <translation>ouvrir la Table des chances, les chances exactes de chaque Largeur requise et Difficulté pour ces dés&#xa0;; aussi dans les menus du clic droit sur l&apos;estimation et sur le résultat.</translation>
    </message>
    <message>
        <source>Roll &amp;History</source>
        <translation>&amp;Historique des jets</translation>
    </message>
    <message>
        <source>open the roll history, every roll since this window opened, newest first; Enter or a double click on a roll sets its pool.</source>
        <translation>ouvrir l&apos;historique des jets, chaque jet depuis l&apos;ouverture de cette fenêtre, du plus récent au plus ancien&#xa0;; Entrée ou un double-clic sur un jet utilise sa réserve.</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>close the window.</source>
        <translation>fermer la fenêtre.</translation>
    </message>
    <message>
        <source>Chance by &amp;Dice</source>
        <extracomment>The letter after &amp; must differ from the other entries&apos; of the main menu.</extracomment>
        <translation>Chances par nom&amp;bre de dés</translation>
    </message>
    <message>
        <source>open the Chance by Dice, the exact chance for every number of dice from 2 to 10, with one more hard or wiggle die, the fewest dice for a target chance and a plot of the widths 2 to 5; Enter or a double click takes a number of dice.</source>
        <translation>ouvrir les Chances par nombre de dés, les chances exactes pour chaque nombre de dés de 2 à 10, avec un dé fixe ou un joker de plus, le moins de dés pour des chances visées et un graphique des largeurs 2 à 5&#xa0;; Entrée ou un double-clic prend un nombre de dés.</translation>
    </message>
    <message>
        <source>Roll Sh&amp;apes</source>
        <extracomment>The letter after &amp; must differ from the other entries&apos; of the main menu.</extracomment>
        <translation>Allure des jet&amp;s</translation>
    </message>
    <message>
        <source>open the Roll Shapes, what this pool&apos;s rolls look like: how wide their best set is, how high a success&apos;s set, the chance of two or more sets and how many sets to expect.</source>
        <translation>ouvrir l&apos;Allure des jets, ce à quoi ressemblent les jets de cette réserve&#xa0;: la largeur de leur meilleure série, la hauteur de la série d&apos;une réussite, les chances de deux séries ou plus et le nombre de séries à attendre.</translation>
    </message>
    <message>
        <source>Co&amp;mpare Pools</source>
        <extracomment>The letter after &amp; must differ from the other entries&apos; of the main menu.</extracomment>
        <translation>Com&amp;parer des réserves</translation>
    </message>
    <message>
        <source>open Compare Pools: this pool beside a saved pool or the pool held a moment ago, and the difference of their chances for every Required Width and Difficulty.</source>
        <translation>ouvrir Comparer des réserves&#xa0;: cette réserve à côté d&apos;une réserve enregistrée ou de celle d&apos;il y a un instant, et l&apos;écart de leurs chances pour chaque Largeur requise et Difficulté.</translation>
    </message>
    <message>
        <source>Say &amp;Estimate</source>
        <translation>&amp;Dire l&apos;estimation</translation>
    </message>
    <message>
        <source>have a screen reader say the estimate, the rolls behind it and the exact chance.</source>
        <translation>faire dire par un lecteur d&apos;écran l&apos;estimation, les jets qui la fondent et les chances exactes.</translation>
    </message>
    <message>
        <source>T&amp;ype a Roll...</source>
        <extracomment>An entry of the main menu: type in the faces of a roll made with real dice. The letter after &amp; must differ from the other entries&apos; of the main menu.</extracomment>
        <translation>Sa&amp;isir un jet…</translation>
    </message>
    <message>
        <source>type in a roll made with real dice at the table: the faces of the dice rolled, as numbers separated by spaces or commas (0 for a 10), then Enter. It is read and judged as a roll of the program&apos;s and kept in the roll history, marked as typed.</source>
        <translation>saisir un jet fait avec de vrais dés à la table&#xa0;: les faces des dés lancés, en nombres séparés par des espaces ou des virgules (0 pour un 10), puis Entrée. Il est lu et jugé comme un jet du programme et gardé dans l&apos;historique des jets, marqué comme saisi.</translation>
    </message>
</context>
<context>
    <name>EstimateTip</name>
    <message>
        <source>once a second</source>
        <translation>une fois par seconde</translation>
    </message>
    <message>
        <source>twice a second</source>
        <translation>deux fois par seconde</translation>
    </message>
    <message>
        <source>three times a second</source>
        <translation>trois fois par seconde</translation>
    </message>
    <message>
        <source>four times a second</source>
        <translation>quatre fois par seconde</translation>
    </message>
    <message>
        <source>five times a second</source>
        <translation>cinq fois par seconde</translation>
    </message>
    <message>
        <source>six times a second</source>
        <translation>six fois par seconde</translation>
    </message>
    <message>
        <source>seven times a second</source>
        <translation>sept fois par seconde</translation>
    </message>
    <message>
        <source>eight times a second</source>
        <translation>huit fois par seconde</translation>
    </message>
    <message>
        <source>nine times a second</source>
        <translation>neuf fois par seconde</translation>
    </message>
    <message>
        <source>ten times a second</source>
        <translation>dix fois par seconde</translation>
    </message>
    <message>
        <source>every %1 ms</source>
        <extracomment>How often the estimate is refreshed, said after &quot;refreshed&quot;: %1 milliseconds.</extracomment>
        <translation>toutes les %1 ms</translation>
    </message>
    <message>
        <source>Running estimate of the chance of success, refreshed %1.</source>
        <extracomment>%1 is how often, e.g. &quot;four times a second&quot; or &quot;every 300 ms&quot;.</extracomment>
        <translation>Estimation en cours des chances de réussite, actualisée %1.</translation>
    </message>
    <message>
        <source>Rolls so far: %1</source>
        <extracomment>%1 is the number of rolls behind the estimate.</extracomment>
        <translation>Jets jusqu&apos;ici&#xa0;: %1</translation>
    </message>
    <message>
        <source>Rolls so far: counting again for the changed pool</source>
        <translation>Jets jusqu&apos;ici&#xa0;: nouveau décompte pour la réserve modifiée</translation>
    </message>
    <message>
        <source>Exact chance: %1</source>
        <extracomment>%1 is the pool&apos;s exact chance of success, e.g. &quot;14.2857%&quot;.</extracomment>
        <translation>Chances exactes&#xa0;: %1</translation>
    </message>
    <message numerus="yes">
        <source>No estimate: the pool has %1 dice, more than the %2 a roll allows.</source>
        <extracomment>%1 is the pool&apos;s number of dice (more than ten), %2 the most a roll takes (10).</extracomment>
        <translation>
            <numerusform>Pas d&apos;estimation&#xa0;: la réserve compte %1 dé, plus que les %2 qu&apos;un jet permet.</numerusform>
            <numerusform>Pas d&apos;estimation&#xa0;: la réserve compte %1 dés, plus que les %2 qu&apos;un jet permet.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Settled after %1 rolls: the background worker rests until the pool changes.</source>
        <extracomment>The estimate&apos;s tooltip and the Settling window, once the figure no longer moves: %1 is the number of rolls counted when it settled.</extracomment>
        <translation>
            <numerusform>Convergence atteinte après %1 jet&#xa0;: le calcul en arrière-plan se repose jusqu&apos;à ce que la réserve change.</numerusform>
            <numerusform>Convergence atteinte après %1 jets&#xa0;: le calcul en arrière-plan se repose jusqu&apos;à ce que la réserve change.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stopped after %1 rolls, the most for one pool: the background worker rests, and the figure&apos;s last digit is uncertain by ±%2.</source>
        <extracomment>The estimate&apos;s tooltip and the Settling window, once counting stops at its limit without the figure settling: %1 is the number of rolls, %2 how far the figure&apos;s last digit may be off, in units of that digit, e.g. &quot;2.9&quot;.</extracomment>
        <translation>
            <numerusform>Arrêt après %1 jet, le maximum pour une réserve&#xa0;: le calcul en arrière-plan se repose, et le dernier chiffre est incertain à ±%2 près.</numerusform>
            <numerusform>Arrêt après %1 jets, le maximum pour une réserve&#xa0;: le calcul en arrière-plan se repose, et le dernier chiffre est incertain à ±%2 près.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FairDice</name>
    <message numerus="yes">
        <source>Too few dice to test whether they are fair: %1 rolled, %2 more needed. Hard and wiggle dice are not rolled and do not count.</source>
        <extracomment>%1 is the count of dice rolled so far, %2 how many more the test needs.</extracomment>
        <translation>
            <numerusform>Trop peu de dés pour vérifier s&apos;ils sont équilibrés&#xa0;: il en faut encore %2 (lancés jusqu&apos;ici&#xa0;: %1). Les dés fixes et les dés jokers ne sont pas lancés et ne comptent pas.</numerusform>
            <numerusform>Trop peu de dés pour vérifier s&apos;ils sont équilibrés&#xa0;: il en faut encore %2 (lancés jusqu&apos;ici&#xa0;: %1). Les dés fixes et les dés jokers ne sont pas lancés et ne comptent pas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>No sign of unfair dice (chi-square %1 with %2 degrees of freedom, p = %3)</source>
        <extracomment>The verdict of Pearson&apos;s chi-square test of the faces: %1 the statistic, %2 its degrees of freedom, %3 the p-value.</extracomment>
        <translation>
            <numerusform>Aucun indice de dés déséquilibrés (khi-deux %1 avec %2 degré de liberté, p = %3)</numerusform>
            <numerusform>Aucun indice de dés déséquilibrés (khi-deux %1 avec %2 degrés de liberté, p = %3)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Some sign of unfair dice: fair dice come out this uneven only %1 of the time (chi-square %2 with %3 degrees of freedom, p = %4)</source>
        <extracomment>%1 how seldom fair dice come out as uneven, as a percentage (&quot;3%&quot;), %2 the chi-square statistic, %3 its degrees of freedom, %4 the p-value.</extracomment>
        <translation>
            <numerusform>Quelques indices de dés déséquilibrés&#xa0;: des dés équilibrés ne sortent aussi inégaux que dans %1 des cas (khi-deux %2 avec %3 degré de liberté, p = %4)</numerusform>
            <numerusform>Quelques indices de dés déséquilibrés&#xa0;: des dés équilibrés ne sortent aussi inégaux que dans %1 des cas (khi-deux %2 avec %3 degrés de liberté, p = %4)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Strong sign of unfair dice: fair dice come out this uneven less than once in %1 times (chi-square %2 with %3 degrees of freedom, p &lt; %4)</source>
        <extracomment>%1 is 1,000 (&quot;less than once in 1,000 times&quot;), %2 the chi-square statistic, %3 its degrees of freedom, %4 the p-value&apos;s bound (0.001).</extracomment>
        <translation>
            <numerusform>Forts indices de dés déséquilibrés&#xa0;: des dés équilibrés sortent aussi inégaux moins d&apos;une fois sur %1 (khi-deux %2 avec %3 degré de liberté, p &lt; %4)</numerusform>
            <numerusform>Forts indices de dés déséquilibrés&#xa0;: des dés équilibrés sortent aussi inégaux moins d&apos;une fois sur %1 (khi-deux %2 avec %3 degrés de liberté, p &lt; %4)</numerusform>
        </translation>
    </message>
    <message>
        <source>No dice rolled yet. %1</source>
        <extracomment>The chart of faces read aloud before any die is rolled; %1 is the verdict, which says how many dice the test needs.</extracomment>
        <translation>Aucun dé lancé pour l&apos;instant. %1</translation>
    </message>
    <message numerus="yes">
        <source>Faces of %1 rolled dice, from 1 to 10: %2. Fair dice would show each about %3 times. %4</source>
        <extracomment>The chart of faces read aloud: %1 the count of dice rolled, %2 how often each face came up, as a list (&quot;12, 9, 10, ...&quot;), %3 how often fair dice would show each face, %4 the verdict.</extracomment>
        <translation>
            <numerusform>Faces de %1 dé lancé, de 1 à 10&#xa0;: %2. Des dés équilibrés montreraient chacune environ %3 fois. %4</numerusform>
            <numerusform>Faces de %1 dés lancés, de 1 à 10&#xa0;: %2. Des dés équilibrés montreraient chacune environ %3 fois. %4</numerusform>
        </translation>
    </message>
    <message>
        <source>Typed in</source>
        <extracomment>An entry of the roll history&apos;s chooser of dice: the rolls made with real dice at the table and typed in.</extracomment>
        <translation>Saisis</translation>
    </message>
    <message>
        <source>Both</source>
        <extracomment>An entry of the roll history&apos;s chooser of dice: every roll, typed in or the program&apos;s.</extracomment>
        <translation>Les deux</translation>
    </message>
    <message>
        <source>Typed-in dice: %1</source>
        <extracomment>A verdict on the dice rolled at the table and typed in: %1 is what the test found, e.g. &quot;No sign of unfair dice (chi-square 7.8 ...)&quot;.</extracomment>
        <translation>Dés saisis&#xa0;: %1</translation>
    </message>
    <message>
        <source>The program&apos;s dice: %1</source>
        <extracomment>A verdict on the program&apos;s own dice: %1 is what the test found.</extracomment>
        <translation>Dés du programme&#xa0;: %1</translation>
    </message>
    <message>
        <source>All dice: %1</source>
        <extracomment>A verdict on every die in the history, typed in or the program&apos;s: %1 is what the test found.</extracomment>
        <translation>Tous les dés&#xa0;: %1</translation>
    </message>
    <message numerus="yes">
        <source>Too few rolls to say how lucky the evening was: %1 made, %2 more needed.</source>
        <extracomment>%1 is the count of rolls so far, %2 how many more the luck needs.</extracomment>
        <translation>
            <numerusform>Trop peu de jets pour dire si la soirée a été chanceuse&#xa0;: il en faut encore %2 (faits jusqu&apos;ici&#xa0;: %1).</numerusform>
            <numerusform>Trop peu de jets pour dire si la soirée a été chanceuse&#xa0;: il en faut encore %2 (faits jusqu&apos;ici&#xa0;: %1).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 successes in %2 rolls where %3 were expected: each roll&apos;s outcome was certain, so luck had no part in it</source>
        <extracomment>Every roll&apos;s chance was 0 or 1: %n and %1 the successes, %2 the rolls (10 or more), %3 the successes expected, as a decimal.</extracomment>
        <translation>
            <numerusform>%1 réussite en %2 jets pour %3 attendues&#xa0;: l&apos;issue de chaque jet était certaine, la chance n&apos;y a donc eu aucune part</numerusform>
            <numerusform>%1 réussites en %2 jets pour %3 attendues&#xa0;: l&apos;issue de chaque jet était certaine, la chance n&apos;y a donc eu aucune part</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 successes in %2 rolls where %3 were expected: a luckier evening than about %4 in %5 (p %6)</source>
        <extracomment>%n and %1 the successes, %2 the rolls (10 or more), %3 the successes expected, as a decimal; %4 in %5 the share of evenings with the same chances that went worse, e.g. &quot;9 in 10&quot;; %6 the p-value with its sign, e.g. &quot;= 0.21&quot; or &quot;&lt; 0.001&quot;.</extracomment>
        <translation>
            <numerusform>%1 réussite en %2 jets pour %3 attendues&#xa0;: une soirée plus chanceuse qu&apos;environ %4 sur %5 (p %6)</numerusform>
            <numerusform>%1 réussites en %2 jets pour %3 attendues&#xa0;: une soirée plus chanceuse qu&apos;environ %4 sur %5 (p %6)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 successes in %2 rolls where %3 were expected: an unluckier evening than about %4 in %5 (p %6)</source>
        <extracomment>%n and %1 the successes, %2 the rolls (10 or more), %3 the successes expected, as a decimal; %4 in %5 the share of evenings with the same chances that went better, e.g. &quot;9 in 10&quot;; %6 the p-value with its sign, e.g. &quot;= 0.21&quot; or &quot;&lt; 0.001&quot;.</extracomment>
        <translation>
            <numerusform>%1 réussite en %2 jets pour %3 attendues&#xa0;: une soirée moins chanceuse qu&apos;environ %4 sur %5 (p %6)</numerusform>
            <numerusform>%1 réussites en %2 jets pour %3 attendues&#xa0;: une soirée moins chanceuse qu&apos;environ %4 sur %5 (p %6)</numerusform>
        </translation>
    </message>
    <message>
        <source>The program&apos;s</source>
        <extracomment>An entry of the roll history&apos;s chooser of dice: the program&apos;s own rolls.</extracomment>
        <translation>Du programme</translation>
    </message>
</context>
<context>
    <name>Guarded</name>
    <message>
        <source>Unexpected error</source>
        <extracomment>An error of no known kind, shown as the error box&apos;s message.</extracomment>
        <translation>Erreur inattendue</translation>
    </message>
</context>
<context>
    <name>HelpBox</name>
    <message>
        <source>The saved pools are kept in &quot;%1&quot;; copy that file to the same place on another computer to share them.</source>
        <translation>Les réserves enregistrées sont conservées dans «&#xa0;%1&#xa0;»&#xa0;; copiez ce fichier au même endroit sur un autre ordinateur pour les partager.</translation>
    </message>
    <message>
        <source>%1, version %2</source>
        <extracomment>The help&apos;s first line: %1 the program&apos;s name, %2 its version, e.g. &quot;1.0.0&quot;.</extracomment>
        <translation>%1, version %2</translation>
    </message>
    <message>
        <source>Rolls a pool of ten-sided dice, shows whether the roll succeeds and keeps a running estimate of how often this pool succeeds.</source>
        <translation>Lance une réserve de dés à dix faces, montre si le jet réussit et tient une estimation continue de la fréquence à laquelle cette réserve réussit.</translation>
    </message>
    <message>
        <source>The roll history is kept until this window closes, and nowhere else: save it to keep it.</source>
        <translation>L&apos;historique des jets est conservé jusqu&apos;à la fermeture de cette fenêtre, et nulle part ailleurs&#xa0;: enregistrez-le pour le garder.</translation>
    </message>
    <message>
        <source>A saved CSV file has its column names and verdicts in English and its times in ISO 8601, whatever the window&apos;s language, for the programs that read it.</source>
        <translation>Un fichier CSV enregistré garde ses noms de colonnes et ses verdicts en anglais et ses heures au format ISO 8601, quelle que soit la langue de la fenêtre, pour les programmes qui le lisent.</translation>
    </message>
    <message>
        <source>A pool&apos;s name has 1 to 80 characters, at least one of them visible, and no line breaks, control characters or marks that set the direction of text; names that differ only in case or by invisible characters are one name.</source>
        <translation>Le nom d&apos;une réserve compte de 1 à 80 caractères, dont au moins un visible, sans saut de ligne, caractère de contrôle ni marque fixant le sens du texte&#xa0;; des noms qui ne diffèrent que par la casse ou par des caractères invisibles sont un seul nom.</translation>
    </message>
    <message>
        <source>A file of saved pools that cannot be read whole is named in a message and the pools that can be read are used; the next change keeps it beside the new file, as pools.damaged-....json, before it writes.</source>
        <translation>Un fichier de réserves enregistrées qui ne peut être lu en entier est nommé dans un message, et les réserves lisibles sont utilisées&#xa0;; la modification suivante le conserve à côté du nouveau fichier, sous pools.damaged-....json, avant d&apos;écrire.</translation>
    </message>
    <message>
        <source>roll.</source>
        <extracomment>What Enter does, after the key in the help: a verb.</extracomment>
        <translation>lancer.</translation>
    </message>
    <message>
        <source>%1letter</source>
        <extracomment>%1 is the Alt key with its &quot;+&quot; (&quot;Alt+&quot;): with any letter.</extracomment>
        <translation>%1lettre</translation>
    </message>
    <message>
        <source>go to the field whose label has that letter underlined.</source>
        <translation>aller au champ dont l&apos;étiquette a cette lettre soulignée.</translation>
    </message>
    <message>
        <source>Up, Down, Page Up, Page Down or the mouse wheel</source>
        <extracomment>The keys as they are printed on the keyboard.</extracomment>
        <translation>Haut, Bas, Page préc, Page suiv ou la molette de la souris</translation>
    </message>
    <message>
        <source>step the number in a field.</source>
        <translation>changer pas à pas le nombre d&apos;un champ.</translation>
    </message>
    <message>
        <source>%1 to %2: set the first, second, up to the ninth saved pool.</source>
        <translation>%1 à %2&#xa0;: utiliser la première, la deuxième, jusqu&apos;à la neuvième réserve enregistrée.</translation>
    </message>
    <message>
        <source>save the roll history, in its window, as a CSV file; in the Settling window, or on the chart of faces, the picture as PNG or SVG.</source>
        <translation>enregistrer l&apos;historique des jets, dans sa fenêtre, en fichier CSV&#xa0;; dans la fenêtre Convergence, ou sur le graphique des faces, l&apos;image en PNG ou en SVG.</translation>
    </message>
    <message>
        <source>The estimate is settled once its rolls leave no real doubt about the figure shown: every chance they allow, 99.99% sure, would show as that same figure. The background worker then rests and takes no processor time until the pool changes, and the estimate&apos;s tooltip says after how many rolls. A figure that stays on the edge between two rests after some four billion rolls all the same, and the tooltip says by how much its last digit is uncertain. Keep Counting in the menu keeps the worker counting for this run.</source>
        <extracomment>&quot;Keep Counting&quot; is the main menu&apos;s entry of that name, without its &amp;.</extracomment>
        <translation>L&apos;estimation a convergé dès que ses jets ne laissent plus de doute réel sur le chiffre affiché&#xa0;: toute chance qu&apos;ils admettent, à 99,99&#xa0;% de certitude, s&apos;afficherait comme ce même chiffre. Le calcul en arrière-plan se repose alors et ne prend plus de temps processeur jusqu&apos;à ce que la réserve change, et l&apos;infobulle de l&apos;estimation indique après combien de jets. Si le chiffre reste à la limite entre deux valeurs, le calcul se repose tout de même après quelque quatre milliards de jets, et l&apos;infobulle indique de combien son dernier chiffre est incertain. Continuer à compter, dans le menu, fait continuer le calcul pour cette session.</translation>
    </message>
    <message>
        <source>in the Chance Table, the Roll History or the Saved Pools: set the cell, roll or pool and stay there. Enter or a double click sets it and gives the keyboard back to the main window, so that the next Enter rolls; the main window&apos;s keys work in every window.</source>
        <extracomment>What Shift+Enter does, after the key in the help: one rule for the three second windows with a table.</extracomment>
        <translation>dans la table des chances, l&apos;historique des jets ou les réserves enregistrées : régler la case, le jet ou la réserve et y rester. Entrée ou un double-clic la règle et rend le clavier à la fenêtre principale, pour que l&apos;Entrée suivante lance ; les touches de la fenêtre principale agissent dans chaque fenêtre.</translation>
    </message>
</context>
<context>
    <name>Outcome</name>
    <message>
        <source>Success</source>
        <translation>Réussite</translation>
    </message>
    <message>
        <source>Failure</source>
        <translation>Échec</translation>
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
        <translation>plus de %1 dés</translation>
    </message>
    <message numerus="yes">
        <source>width %1 needs at least %n dice</source>
        <extracomment>Why a chance is 0%: the Required Width (%1) is more dice than the pool holds; %1 is also the least number of dice, e.g. &quot;width 6 needs at least 6 dice&quot;.</extracomment>
        <translation>
            <numerusform>la largeur %1 demande au moins %n dé</numerusform>
            <numerusform>la largeur %1 demande au moins %n dés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 dice, more than the %2 a roll allows</source>
        <extracomment>Why there is no chance: %1 is the pool&apos;s number of dice, more than %2, the most a roll takes (10).</extracomment>
        <translation>
            <numerusform>%1 dé, plus que les %2 qu&apos;un jet permet</numerusform>
            <numerusform>%1 dés, plus que les %2 qu&apos;un jet permet</numerusform>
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
        <translation>Dés</translation>
    </message>
    <message>
        <source>Width</source>
        <extracomment>The column of the roll history and of the saved pools: the Required Width, how many dice must show one value.</extracomment>
        <translation>Largeur</translation>
    </message>
</context>
<context>
    <name>PoolKeeper</name>
    <message>
        <source>A pool named &apos;%1&apos; is already saved: %2. Replace it?</source>
        <extracomment>%1 is the pool&apos;s name, %2 the numbers of the pool saved under it (&quot;6 dice, 1 hard, 0 wiggle, width 2, difficulty 4&quot;).</extracomment>
        <translation>Une réserve nommée «&#xa0;%1&#xa0;» est déjà enregistrée&#xa0;: %2. La remplacer&#xa0;?</translation>
    </message>
    <message>
        <source>This pool cannot be kept. %1</source>
        <extracomment>%1 is why, a sentence of its own.</extracomment>
        <translation>Cette réserve ne peut pas être enregistrée. %1</translation>
    </message>
    <message>
        <source>Keep Pool</source>
        <extracomment>The title of the box that asks for the name to keep the pool under.</extracomment>
        <translation>Enregistrer la réserve</translation>
    </message>
</context>
<context>
    <name>PoolLimit</name>
    <message numerus="yes">
        <source>The pool has %1 dice, more than the %2 a roll allows.</source>
        <extracomment>%1 is the pool&apos;s number of dice (more than ten), %2 the most a roll takes (10).</extracomment>
        <translation>
            <numerusform>La réserve compte %1 dé, plus que les %2 qu&apos;un jet permet.</numerusform>
            <numerusform>La réserve compte %1 dés, plus que les %2 qu&apos;un jet permet.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PoolList</name>
    <message>
        <source>A pool named &apos;%1&apos; is already saved.</source>
        <translation>Une réserve nommée «&#xa0;%1&#xa0;» est déjà enregistrée.</translation>
    </message>
    <message>
        <source>The pool &apos;%1&apos; is no longer saved: another window has removed or renamed it.</source>
        <translation>La réserve «&#xa0;%1&#xa0;» n&apos;est plus enregistrée&#xa0;: une autre fenêtre l&apos;a supprimée ou renommée.</translation>
    </message>
</context>
<context>
    <name>PoolStore</name>
    <message>
        <source>The file of saved pools &quot;%1&quot; is empty.</source>
        <translation>Le fichier des réserves enregistrées «&#xa0;%1&#xa0;» est vide.</translation>
    </message>
    <message>
        <source>The file of saved pools &quot;%1&quot; is damaged: %2 at byte %3.</source>
        <extracomment>%1 is the file, %2 what the JSON reader found wrong, %3 where.</extracomment>
        <translation>Le fichier des réserves enregistrées «&#xa0;%1&#xa0;» est endommagé&#xa0;: %2 à l&apos;octet %3.</translation>
    </message>
    <message>
        <source>The file of saved pools &quot;%1&quot; is damaged: it holds no JSON object.</source>
        <translation>Le fichier des réserves enregistrées «&#xa0;%1&#xa0;» est endommagé&#xa0;: il ne contient aucun objet JSON.</translation>
    </message>
    <message>
        <source>The file of saved pools &quot;%1&quot; is damaged: its &quot;format&quot; is not a whole number from 1 up.</source>
        <translation>Le fichier des réserves enregistrées «&#xa0;%1&#xa0;» est endommagé&#xa0;: sa clé «&#xa0;format&#xa0;» n&apos;est pas un nombre entier supérieur ou égal à 1.</translation>
    </message>
    <message>
        <source>The file of saved pools &quot;%1&quot; has format %2, from a newer version of the program; this version reads format %3.</source>
        <extracomment>%1 is the file, %2 its format&apos;s number, %3 the number this version reads.</extracomment>
        <translation>Le fichier des réserves enregistrées «&#xa0;%1&#xa0;» est au format %2, d&apos;une version plus récente du programme&#xa0;; cette version lit le format %3.</translation>
    </message>
    <message>
        <source>The file of saved pools &quot;%1&quot; is damaged: its &quot;pools&quot; is not a list.</source>
        <translation>Le fichier des réserves enregistrées «&#xa0;%1&#xa0;» est endommagé&#xa0;: sa clé «&#xa0;pools&#xa0;» n&apos;est pas une liste.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a folder, where the file of saved pools should be.</source>
        <translation>«&#xa0;%1&#xa0;» est un dossier, là où devrait se trouver le fichier des réserves enregistrées.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file (a pipe, a socket or a device), where the file of saved pools should be.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un fichier (mais un tube, un socket ou un périphérique), là où devrait se trouver le fichier des réserves enregistrées.</translation>
    </message>
    <message>
        <source>The file of saved pools &quot;%1&quot; is larger than 1 MiB, more than such a file may be.</source>
        <translation>Le fichier des réserves enregistrées «&#xa0;%1&#xa0;» dépasse 1&#xa0;Mio, la taille maximale d&apos;un tel fichier.</translation>
    </message>
    <message>
        <source>The file of saved pools &quot;%1&quot; cannot be read: %2.</source>
        <translation>Le fichier des réserves enregistrées «&#xa0;%1&#xa0;» ne peut pas être lu&#xa0;: %2.</translation>
    </message>
    <message>
        <source>The saved pools could not be written to &quot;%1&quot;: %2</source>
        <extracomment>%1 is the file, %2 why it could not be written (no capital, no full stop: &quot;another window of the program is changing the saved pools and has not finished&quot;).</extracomment>
        <translation>Les réserves enregistrées n&apos;ont pas pu être écrites dans «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>another window of the program is changing the saved pools and has not finished</source>
        <translation>une autre fenêtre du programme modifie les réserves enregistrées et n&apos;a pas terminé</translation>
    </message>
    <message>
        <source>its lock file &quot;%1&quot; could not be made</source>
        <translation>son fichier de verrou «&#xa0;%1&#xa0;» n&apos;a pas pu être créé</translation>
    </message>
    <message>
        <source>The file of saved pools could not be read whole, so before this change it was kept as &quot;%1&quot;.</source>
        <translation>Le fichier des réserves enregistrées n&apos;a pas pu être lu en entier&#xa0;; avant cette modification, il a donc été conservé sous «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>the pools would take more than the 1 MiB such a file may be; remove some first</source>
        <translation>les réserves dépasseraient 1&#xa0;Mio, la taille maximale d&apos;un tel fichier&#xa0;; supprimez-en d&apos;abord quelques-unes</translation>
    </message>
    <message>
        <source>the file that could not be read whole could not be moved aside to &quot;%1&quot;</source>
        <translation>le fichier qui n&apos;a pas pu être lu en entier n&apos;a pas pu être mis de côté sous «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>%1 None of its pools can be read.</source>
        <extracomment>%1 is the sentence that says the file is of a newer format.</extracomment>
        <translation>%1 Aucune de ses réserves ne peut être lue.</translation>
    </message>
    <message numerus="yes">
        <source>%1 Pools left out, as they could not be read: %n.</source>
        <extracomment>%1 is the sentence that says the file is of a newer format; %n how many of its pools could not be read.</extracomment>
        <translation>
            <numerusform>%1 Réserve écartée, car illisible&#xa0;: %n.</numerusform>
            <numerusform>%1 Réserves écartées, car illisibles&#xa0;: %n.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Pools left out of the file of saved pools &quot;%1&quot;, as they could not be read: %n. A pool cannot be read when a number is out of its range, it has more than ten dice, or its name is missing, breaks the rules for names or is given twice.</source>
        <extracomment>%1 is the file, %n how many of its pools could not be read.</extracomment>
        <translation>
            <numerusform>Réserve écartée du fichier des réserves enregistrées «&#xa0;%1&#xa0;», car illisible&#xa0;: %n. Une réserve est illisible quand un de ses nombres sort de sa plage, qu&apos;elle a plus de dix dés, ou que son nom manque, enfreint les règles des noms ou figure deux fois.</numerusform>
            <numerusform>Réserves écartées du fichier des réserves enregistrées «&#xa0;%1&#xa0;», car illisibles&#xa0;: %n. Une réserve est illisible quand un de ses nombres sort de sa plage, qu&apos;elle a plus de dix dés, ou que son nom manque, enfreint les règles des noms ou figure deux fois.</numerusform>
        </translation>
    </message>
    <message>
        <source>it belongs to another user, %1, and is left as it is</source>
        <extracomment>%1 is the user the file belongs to, by name (or by number where the system names none).</extracomment>
        <translation>il appartient à un autre utilisateur, %1, et reste tel quel</translation>
    </message>
    <message>
        <source>The saved pools cannot be kept: no folder for the program&apos;s data is known, as $HOME is not set to an absolute path and $XDG_DATA_HOME does not name an absolute folder either.</source>
        <translation>Les réserves ne peuvent pas être enregistrées&#xa0;: aucun dossier n&apos;est connu pour les données du programme, car $HOME n&apos;est pas un chemin absolu et $XDG_DATA_HOME ne désigne pas non plus de dossier absolu.</translation>
    </message>
</context>
<context>
    <name>RollHistory</name>
    <message>
        <source>The roll history could not be saved to &quot;%1&quot;: %2</source>
        <extracomment>%1 is the file, %2 why it could not be written.</extracomment>
        <translation>L&apos;historique des jets n&apos;a pas pu être enregistré dans «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>No rolls yet.</source>
        <translation>Aucun jet pour l&apos;instant.</translation>
    </message>
    <message numerus="yes">
        <source>%1 rolls</source>
        <extracomment>A count of rolls made, in the roll history&apos;s summary: &quot;12 rolls&quot;.</extracomment>
        <translation>
            <numerusform>%1 jet</numerusform>
            <numerusform>%1 jets</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 successes</source>
        <extracomment>A count of rolls that succeeded, in the roll history&apos;s summary: &quot;7 successes&quot;.</extracomment>
        <translation>
            <numerusform>%1 réussite</numerusform>
            <numerusform>%1 réussites</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2 (%3)</source>
        <extracomment>The roll history&apos;s summary: %1 the rolls made (&quot;12 rolls&quot;), %2 the successes among them (&quot;7 successes&quot;), %3 their share (&quot;58.3%&quot;).</extracomment>
        <translation>%1&#xa0;: %2 (%3)</translation>
    </message>
    <message numerus="yes">
        <source>The latest %1 of the %2 rolls are listed.</source>
        <extracomment>Under the summary when the history holds fewer rolls than were made: %1 the rolls it lists, %2 the rolls made.</extracomment>
        <translation>
            <numerusform>Seul %1 des %2 jets, le dernier, est listé.</numerusform>
            <numerusform>Les %1 derniers des %2 jets sont listés.</numerusform>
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
        <translation>deux</translation>
    </message>
    <message>
        <source>three</source>
        <extracomment>How many dice a set holds, in words, as in &quot;three 4s&quot;.</extracomment>
        <translation>trois</translation>
    </message>
    <message>
        <source>four</source>
        <extracomment>How many dice a set holds, in words, as in &quot;four 4s&quot;.</extracomment>
        <translation>quatre</translation>
    </message>
    <message>
        <source>five</source>
        <extracomment>How many dice a set holds, in words, as in &quot;five 4s&quot;.</extracomment>
        <translation>cinq</translation>
    </message>
    <message>
        <source>six</source>
        <extracomment>How many dice a set holds, in words, as in &quot;six 4s&quot;.</extracomment>
        <translation>six</translation>
    </message>
    <message>
        <source>seven</source>
        <extracomment>How many dice a set holds, in words, as in &quot;seven 4s&quot;.</extracomment>
        <translation>sept</translation>
    </message>
    <message>
        <source>eight</source>
        <extracomment>How many dice a set holds, in words, as in &quot;eight 4s&quot;.</extracomment>
        <translation>huit</translation>
    </message>
    <message>
        <source>nine</source>
        <extracomment>How many dice a set holds, in words, as in &quot;nine 4s&quot;.</extracomment>
        <translation>neuf</translation>
    </message>
    <message>
        <source>ten</source>
        <extracomment>How many dice a set holds, in words, as in &quot;ten 4s&quot;.</extracomment>
        <translation>dix</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <comment>tooltip</comment>
        <extracomment>The head of the result line&apos;s tooltip: %1 &quot;Success&quot; or &quot;Failure&quot;, %2 the reading in words, e.g. &quot;four 10s, the wiggle die as 10&quot;.</extracomment>
        <translation>%1&#xa0;: %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n dice + %1 hard + %2 wiggle, width %3, difficulty %4</source>
        <extracomment>A pool in a copied roll: %n the dice rolled, %1 the hard dice (dice that always show 10), %2 the wiggle dice (dice that match any value), %3 the Required Width (how many dice must show one value), %4 the Difficulty (the lowest value that counts).</extracomment>
        <translation>
            <numerusform>%n dé, fixes %1, jokers %2, largeur %3, difficulté %4</numerusform>
            <numerusform>%n dés, fixes %1, jokers %2, largeur %3, difficulté %4</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n dice + %1 hard, width %2, difficulty %3</source>
        <extracomment>A pool in a copied roll: %n the dice rolled, %1 the hard dice (dice that always show 10), %2 the Required Width, %3 the Difficulty.</extracomment>
        <translation>
            <numerusform>%n dé, fixes %1, largeur %2, difficulté %3</numerusform>
            <numerusform>%n dés, fixes %1, largeur %2, difficulté %3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n dice + %1 wiggle, width %2, difficulty %3</source>
        <extracomment>A pool in a copied roll: %n the dice rolled, %1 the wiggle dice (dice that match any value), %2 the Required Width, %3 the Difficulty.</extracomment>
        <translation>
            <numerusform>%n dé, jokers %1, largeur %2, difficulté %3</numerusform>
            <numerusform>%n dés, jokers %1, largeur %2, difficulté %3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n dice, width %1, difficulty %2</source>
        <extracomment>A pool in a copied roll: %n the dice rolled, %1 the Required Width (how many dice must show one value), %2 the Difficulty (the lowest value that counts).</extracomment>
        <translation>
            <numerusform>%n dé, largeur %1, difficulté %2</numerusform>
            <numerusform>%n dés, largeur %1, difficulté %2</numerusform>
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
        <translation>aucune série</translation>
    </message>
    <message>
        <source>%1, needs %2</source>
        <extracomment>After the outcome of a failure in the result line and in a copied roll: %1 the set the roll came closest with, e.g. &quot;2×4&quot;, %2 the least set that succeeds, the Required Width × the Difficulty, e.g. &quot;3×5&quot;. Keep it short: the strip has little room.</extracomment>
        <translation>%1, il faut %2</translation>
    </message>
    <message>
        <source>the widest set, %1, is below difficulty %2</source>
        <extracomment>Why a roll failed: %1 its widest set in words, e.g. &quot;two 4s&quot;, which is wide enough, %2 the Difficulty it is below.</extracomment>
        <translation>la série la plus large, %1, est sous la difficulté %2</translation>
    </message>
    <message>
        <source>the widest set at %1 or above, %2, is narrower than width %3</source>
        <extracomment>Why a roll failed: %1 the Difficulty, %2 the widest set that reaches it, in words, e.g. &quot;two 7s&quot;, %3 the Required Width it falls short of.</extracomment>
        <translation>la série la plus large à %1 ou plus, %2, est plus étroite que la largeur %3</translation>
    </message>
    <message>
        <source>every set is below difficulty %1 and narrower than width %2; the widest is %3</source>
        <extracomment>Why a roll failed: %1 the Difficulty, %2 the Required Width, %3 the widest set in words, e.g. &quot;two 3s&quot;.</extracomment>
        <translation>chaque série est sous la difficulté %1 et plus étroite que la largeur %2&#xa0;; la plus large&#xa0;: %3</translation>
    </message>
    <message numerus="yes">
        <source>%1, the wiggle die as %2</source>
        <extracomment>The best set of a success and where the wiggle dice went: %1 the set in words, e.g. &quot;four 10s&quot;, %2 the face the wiggle dice count as, e.g. &quot;10&quot;.</extracomment>
        <translation>
            <numerusform>%1, le joker comme %2</numerusform>
            <numerusform>%1, les %n jokers comme %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1; the wiggle die as %2</source>
        <extracomment>Why a roll failed, then where its wiggle dice went: %1 the reason, %2 the face they count as, that of the widest set.</extracomment>
        <translation>
            <numerusform>%1&#xa0;; le joker comme %2</numerusform>
            <numerusform>%1&#xa0;; les %n jokers comme %2</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <comment>spoken</comment>
        <extracomment>A roll as a screen reader says it: %1 the dice and the outcome, e.g. &quot;3 / 3 / 9, Success&quot;, %2 the reading in words, e.g. &quot;two 3s&quot;.</extracomment>
        <translation>%1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Sets, the best first: %1.</source>
        <extracomment>The result line&apos;s tooltip: %1 every set of the roll, the best first, e.g. &quot;4×10, 2×4&quot;.</extracomment>
        <translation>Séries, la meilleure d&apos;abord&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Loose dice: %1.</source>
        <extracomment>The result line&apos;s tooltip: %1 the faces that only one die shows, e.g. &quot;6, 9&quot;.</extracomment>
        <translation>Dés isolés&#xa0;: %1.</translation>
    </message>
    <message numerus="yes">
        <source>A success needs a set of %n or more dice at %1 or higher: %2 or better.</source>
        <extracomment>The result line&apos;s tooltip: %n the Required Width, %1 the Difficulty, %2 the least set that succeeds, e.g. &quot;3×6&quot;.</extracomment>
        <translation>
            <numerusform>Une réussite demande une série d&apos;au moins %n dé à %1 ou plus&#xa0;: %2 ou mieux.</numerusform>
            <numerusform>Une réussite demande une série d&apos;au moins %n dés à %1 ou plus&#xa0;: %2 ou mieux.</numerusform>
        </translation>
    </message>
    <message>
        <source>W is a wiggle die: it counts as whichever face serves best, here %1.</source>
        <extracomment>The result line&apos;s tooltip: %1 the face the wiggle dice count as in this roll.</extracomment>
        <translation>W est un dé joker&#xa0;: il compte comme la face qui sert le mieux, ici %1.</translation>
    </message>
    <message>
        <source>A boxed 10 is a hard die, which always counts as 10.</source>
        <extracomment>The result line&apos;s tooltip: how the line marks a hard die.</extracomment>
        <translation>Un 10 encadré est un dé fixe, qui compte toujours comme 10.</translation>
    </message>
    <message>
        <source>The underlined dice are the best set.</source>
        <extracomment>The result line&apos;s tooltip: how the line marks the best set.</extracomment>
        <translation>Les dés soulignés forment la meilleure série.</translation>
    </message>
    <message>
        <source>%1: %2 — %3, %4</source>
        <translation>%1&#xa0;: %2 — %3, %4</translation>
    </message>
    <message>
        <source>Reading a roll: dice that show the same face make a set, written width × height, so 3×7 is three 7s. A roll succeeds when one of its sets is at least as wide as the Required Width and its face at least the Difficulty.</source>
        <extracomment>The help on reading a roll.</extracomment>
        <translation>Lire un jet&#xa0;: les dés qui montrent la même face forment une série, notée largeur × hauteur&#xa0;; 3×7, ce sont trois 7. Un jet réussit quand l&apos;une de ses séries est au moins aussi large que la Largeur requise et que sa face atteint au moins la Difficulté.</translation>
    </message>
    <message>
        <source>W is a wiggle die: the wiggle dice all join one set, the widest that succeeds, then the highest, or where none can, the widest. A hard die always shows 10.</source>
        <extracomment>The help on reading a roll.</extracomment>
        <translation>W est un dé joker&#xa0;: tous les jokers rejoignent une même série, la plus large qui réussit, puis la plus haute, ou, si aucune ne le peut, la plus large. Un dé fixe montre toujours 10.</translation>
    </message>
    <message>
        <source>The result line underlines the best set and boxes each hard die&apos;s 10; after the outcome it names the best set, or why the roll failed, and its tooltip lists every set.</source>
        <extracomment>The help on reading a roll: the marks the result line draws.</extracomment>
        <translation>La ligne de résultat souligne la meilleure série et encadre le 10 de chaque dé fixe&#xa0;; après le verdict, elle nomme la meilleure série, ou la raison de l&apos;échec, et son infobulle liste chaque série.</translation>
    </message>
    <message>
        <source>For example, %1 with one hard die, at width %2 and difficulty %3, holds the sets %4 and the loose dice %5. %6</source>
        <extracomment>The help on reading a roll: %1 a roll&apos;s dice, %2 its Required Width, %3 its Difficulty, %4 its sets, e.g. &quot;4×10, 2×4&quot;, %5 its loose dice, e.g. &quot;6, 9&quot;, %6 its outcome and reading, e.g. &quot;Success: four 10s, the wiggle die as 10.&quot;</extracomment>
        <translation>Par exemple, %1 avec un dé fixe, en largeur %2 et difficulté %3, contient les séries %4 et les dés isolés %5. %6</translation>
    </message>
    <message>
        <source>no set, as no two dice show the same face</source>
        <extracomment>Why a roll failed: it holds no set.</extracomment>
        <translation>aucune série, car aucun dé ne montre la même face qu&apos;un autre</translation>
    </message>
    <message>
        <source>%1, rolled by hand: %2 — %3, %4</source>
        <extracomment>A roll as it is copied, to paste into a chat: %1 the pool, e.g. &quot;6 dice + 1 hard, width 3, difficulty 6&quot;, %2 the dice, %3 &quot;Success&quot; or &quot;Failure&quot;, %4 the best set or why the roll failed, e.g. &quot;4×10&quot; or &quot;2×4, needs 3×5&quot;. A roll made with real dice at the table and typed in, as it is copied to paste into a chat: %1 the pool, %2 the dice, %3 &quot;Success&quot; or &quot;Failure&quot;, %4 the best set or why the roll failed.</extracomment>
        <translation>%1, lancé à la main&#xa0;: %2 — %3, %4</translation>
    </message>
</context>
<context>
    <name>SaveFile</name>
    <message>
        <source>it is a folder, not a file; nothing was written.</source>
        <translation>c&apos;est un dossier, pas un fichier&#xa0;; rien n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>it is a named pipe, not a file; nothing was written.</source>
        <translation>c&apos;est un tube nommé, pas un fichier&#xa0;; rien n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>it is a socket, not a file; nothing was written.</source>
        <translation>c&apos;est un socket, pas un fichier&#xa0;; rien n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>it is a device, not a file; nothing was written.</source>
        <translation>c&apos;est un périphérique, pas un fichier&#xa0;; rien n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>it is something of unknown kind, not a file; nothing was written.</source>
        <translation>c&apos;est un élément de type inconnu, pas un fichier&#xa0;; rien n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; does not exist.</source>
        <translation>le dossier «&#xa0;%1&#xa0;» n&apos;existe pas.</translation>
    </message>
    <message>
        <source>no file can be made in the folder &quot;%1&quot; (%2).</source>
        <extracomment>%1 is the folder, %2 the system&apos;s reason, e.g. &quot;Permission denied&quot;.</extracomment>
        <translation>aucun fichier ne peut être créé dans le dossier «&#xa0;%1&#xa0;» (%2).</translation>
    </message>
</context>
<context>
    <name>SavedPool</name>
    <message>
        <source>A pool needs a name.</source>
        <translation>Une réserve doit avoir un nom.</translation>
    </message>
    <message>
        <source>A name cannot hold line breaks, tabs or other control characters.</source>
        <translation>Un nom ne peut contenir ni sauts de ligne, ni tabulations, ni autres caractères de contrôle.</translation>
    </message>
    <message numerus="yes">
        <source>The name has %n characters; a name may have at most %1.</source>
        <extracomment>%1 is the most characters a name may have (80).</extracomment>
        <translation>
            <numerusform>Le nom compte %n caractère&#xa0;; un nom peut en compter %1 au plus.</numerusform>
            <numerusform>Le nom compte %n caractères&#xa0;; un nom peut en compter %1 au plus.</numerusform>
        </translation>
    </message>
    <message>
        <source>A number of the pool is out of its range.</source>
        <translation>Un des nombres de la réserve sort de sa plage.</translation>
    </message>
    <message numerus="yes">
        <source>%1 dice, width %2, difficulty %3</source>
        <extracomment>The name a pool is offered under, e.g. &quot;6 dice, width 2, difficulty 4&quot;: how many dice are rolled, the Required Width (how many dice must show one value) and the Difficulty (the lowest value that counts).</extracomment>
        <translation>
            <numerusform>%1 dé, largeur %2, difficulté %3</numerusform>
            <numerusform>%1 dés, largeur %2, difficulté %3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 dice, %2 hard, width %3, difficulty %4</source>
        <extracomment>The name a pool is offered under: %1 the dice rolled, %2 the hard dice (dice that always show 10), %3 the Required Width, %4 the Difficulty.</extracomment>
        <translation>
            <numerusform>%1 dé, fixes %2, largeur %3, difficulté %4</numerusform>
            <numerusform>%1 dés, fixes %2, largeur %3, difficulté %4</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 dice, %2 wiggle, width %3, difficulty %4</source>
        <extracomment>The name a pool is offered under: %1 the dice rolled, %2 the wiggle dice (dice that match any value), %3 the Required Width, %4 the Difficulty.</extracomment>
        <translation>
            <numerusform>%1 dé, jokers %2, largeur %3, difficulté %4</numerusform>
            <numerusform>%1 dés, jokers %2, largeur %3, difficulté %4</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 dice, %2 hard, %3 wiggle, width %4, difficulty %5</source>
        <extracomment>A pool&apos;s five numbers: %1 the dice rolled, %2 the hard dice (dice that always show 10), %3 the wiggle dice (dice that match any value), %4 the Required Width (how many dice must show one value), %5 the Difficulty (the lowest value that counts).</extracomment>
        <translation>
            <numerusform>%1 dé, fixes %2, jokers %3, largeur %4, difficulté %5</numerusform>
            <numerusform>%1 dés, fixes %2, jokers %3, largeur %4, difficulté %5</numerusform>
        </translation>
    </message>
    <message>
        <source>Pool &apos;%1&apos;: %2</source>
        <extracomment>Said when a saved pool is set: %1 its name, %2 its five numbers.</extracomment>
        <translation>Réserve «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>Kept pool &apos;%1&apos;: %2</source>
        <extracomment>Said when the pool was kept: %1 the name, %2 its five numbers.</extracomment>
        <translation>Réserve «&#xa0;%1&#xa0;» enregistrée&#xa0;: %2</translation>
    </message>
    <message>
        <source>The name is too long: a name may take at most %1 units of text, and each accent, mark or part of an emoji takes units of its own.</source>
        <extracomment>%1 is how many units of text a name may take (320). A plain letter takes one unit, an accent one more, an emoji two or more.</extracomment>
        <translation>Le nom est trop long&#xa0;: un nom peut occuper au plus %1 unités de texte, et chaque accent, signe ou morceau d&apos;émoji en occupe pour lui-même.</translation>
    </message>
    <message>
        <source>A name cannot hold the invisible marks that set the direction of text.</source>
        <extracomment>The marks are invisible characters such as U+202E, which turns round the text after it.</extracomment>
        <translation>Un nom ne peut contenir les marques invisibles qui fixent le sens du texte.</translation>
    </message>
    <message>
        <source>A name needs a character that can be seen: spaces, blanks and invisible characters alone are no name.</source>
        <translation>Un nom doit avoir un caractère visible&#xa0;: des espaces, des blancs et des caractères invisibles seuls ne font pas un nom.</translation>
    </message>
</context>
<context>
    <name>Settling</name>
    <message numerus="yes">
        <source>No estimate: the pool has %1 dice, more than the %2 a roll allows.</source>
        <extracomment>%1 is the pool&apos;s number of dice, %2 the most a roll takes (10).</extracomment>
        <translation>
            <numerusform>Pas d&apos;estimation&#xa0;: la réserve compte %1 dé, plus que les %2 qu&apos;un jet permet.</numerusform>
            <numerusform>Pas d&apos;estimation&#xa0;: la réserve compte %1 dés, plus que les %2 qu&apos;un jet permet.</numerusform>
        </translation>
    </message>
    <message>
        <source>No estimate yet: no rolls counted for this pool.</source>
        <translation>Pas encore d&apos;estimation&#xa0;: aucun jet compté pour cette réserve.</translation>
    </message>
    <message numerus="yes">
        <source>After %1 rolls the estimate is %2, the exact chance %3; no roll of this pool can come out otherwise.</source>
        <comment>%1 is a count of rolls</comment>
        <translation>
            <numerusform>Après %1 jet, l&apos;estimation est de %2 et les chances exactes de %3&#xa0;; aucun jet de cette réserve ne peut donner autre chose.</numerusform>
            <numerusform>Après %1 jets, l&apos;estimation est de %2 et les chances exactes de %3&#xa0;; aucun jet de cette réserve ne peut donner autre chose.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>After %1 rolls the estimate is %2, the exact chance %3; at this count 95% of estimates lie within %4 points of it.</source>
        <comment>%1 is a count of rolls</comment>
        <translation>
            <numerusform>Après %1 jet, l&apos;estimation est de %2 et les chances exactes de %3&#xa0;; à ce nombre de jets, 95&#xa0;% des estimations s&apos;en écartent de %4 points au plus.</numerusform>
            <numerusform>Après %1 jets, l&apos;estimation est de %2 et les chances exactes de %3&#xa0;; à ce nombre de jets, 95&#xa0;% des estimations s&apos;en écartent de %4 points au plus.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StartFailure</name>
    <message>
        <source>Qt&apos;s platform &quot;%1&quot; could not start. Run it from a desktop session without -platform or QT_QPA_PLATFORM; QT_DEBUG_PLUGINS=1 shows what Qt tried.</source>
        <extracomment>%1 is Qt&apos;s platform, e.g. &quot;offscreen&quot;.</extracomment>
        <translation>La plateforme «&#xa0;%1&#xa0;» de Qt n&apos;a pas pu démarrer. Lancez le programme depuis une session de bureau, sans -platform ni QT_QPA_PLATFORM&#xa0;; QT_DEBUG_PLUGINS=1 montre ce que Qt a essayé.</translation>
    </message>
    <message>
        <source>cannot open the Wayland display &quot;%1&quot;.</source>
        <extracomment>%1 is the Wayland display, e.g. &quot;wayland-0&quot;.</extracomment>
        <translation>impossible d&apos;ouvrir l&apos;affichage Wayland «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>cannot open an X11 display (DISPLAY is not set).</source>
        <translation>impossible d&apos;ouvrir un affichage X11 (la variable DISPLAY n&apos;est pas définie).</translation>
    </message>
    <message>
        <source>cannot open the display &quot;%1&quot;.</source>
        <extracomment>%1 is the X11 display, e.g. &quot;:0&quot;.</extracomment>
        <translation>impossible d&apos;ouvrir l&apos;affichage «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>cannot open the Wayland display &quot;%1&quot; or an X11 display (DISPLAY is not set).</source>
        <extracomment>%1 is the Wayland display, e.g. &quot;wayland-0&quot;.</extracomment>
        <translation>impossible d&apos;ouvrir l&apos;affichage Wayland «&#xa0;%1&#xa0;» ou un affichage X11 (la variable DISPLAY n&apos;est pas définie).</translation>
    </message>
    <message>
        <source>cannot open the Wayland display &quot;%1&quot; or the display &quot;%2&quot;.</source>
        <extracomment>%1 is the Wayland display, e.g. &quot;wayland-0&quot;, %2 the X11 display, e.g. &quot;:0&quot;.</extracomment>
        <translation>impossible d&apos;ouvrir l&apos;affichage Wayland «&#xa0;%1&#xa0;» ou l&apos;affichage «&#xa0;%2&#xa0;».</translation>
    </message>
    <message>
        <source>Run it from a desktop session, or under xvfb-run for a virtual display.</source>
        <translation>Lancez le programme depuis une session de bureau, ou sous xvfb-run pour un affichage virtuel.</translation>
    </message>
    <message>
        <source>Run it from a desktop session, or under xvfb-run for a virtual display with -platform xcb.</source>
        <translation>Lancez le programme depuis une session de bureau, ou sous xvfb-run pour un affichage virtuel avec -platform xcb.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>Two sentences: %1 the display that could not be opened, %2 how to get one.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Qt could not start, as it says above. &quot;%1 --help&quot; and the manual page vorlane-dice-roller(6) tell how the program starts; QT_DEBUG_PLUGINS=1 shows what Qt tried.</source>
        <extracomment>%1 is the program&apos;s name as it was started.</extracomment>
        <translation>Qt n&apos;a pas pu démarrer, comme il l&apos;indique ci-dessus. «&#xa0;%1 --help&#xa0;» et la page de manuel vorlane-dice-roller(6) expliquent comment le programme démarre&#xa0;; QT_DEBUG_PLUGINS=1 montre ce que Qt a essayé.</translation>
    </message>
    <message>
        <source>stopped: %1</source>
        <extracomment>%1 is what went wrong, e.g. &quot;std::bad_alloc&quot;.</extracomment>
        <translation>arrêté&#xa0;: %1</translation>
    </message>
    <message>
        <source>cannot start: %1</source>
        <extracomment>%1 is what went wrong, e.g. &quot;std::bad_alloc&quot;.</extracomment>
        <translation>impossible de démarrer&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>StartPool</name>
    <message>
        <source>No saved pool is named &apos;%1&apos;.</source>
        <translation>Aucune réserve enregistrée ne s&apos;appelle «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>There are no saved pools in &quot;%1&quot;; Ctrl+D in the window keeps one.</source>
        <translation>Il n&apos;y a aucune réserve enregistrée dans «&#xa0;%1&#xa0;»&#xa0;; Ctrl+D dans la fenêtre en enregistre une.</translation>
    </message>
    <message>
        <source>The saved pools: %1.</source>
        <extracomment>%1 is the list of the saved pools&apos; names, e.g. &quot;&apos;Sword&apos;, &apos;Dodge&apos;&quot;.</extracomment>
        <translation>Les réserves enregistrées&#xa0;: %1.</translation>
    </message>
    <message>
        <source>&apos;%1&apos;</source>
        <extracomment>A saved pool&apos;s name in quotes, in the list of &quot;The saved pools: %1.&quot;.</extracomment>
        <translation>«&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>The name given after --pool cannot be a saved pool&apos;s name: a name has 1 to 80 characters, at least one of them visible, and no line breaks, control characters or marks that set the direction of text.</source>
        <translation>Le nom donné après --pool ne peut pas être celui d&apos;une réserve enregistrée&#xa0;: un nom compte de 1 à 80 caractères, dont au moins un visible, sans saut de ligne, caractère de contrôle ni marque fixant le sens du texte.</translation>
    </message>
</context>
<context>
    <name>frmVorlaneText</name>
    <message>
        <source>Roll</source>
        <extracomment>The button that rolls the dice once: a verb.</extracomment>
        <translation>Lancer</translation>
    </message>
    <message>
        <source>&amp;Number of Dice</source>
        <extracomment>A field: how many ten-sided dice are rolled. The letter after &amp; is its Alt key: it must differ from the other fields&apos; and from the Menu button&apos;s.</extracomment>
        <translation>&amp;Nombre de dés</translation>
    </message>
    <message>
        <source>&amp;Required Width</source>
        <extracomment>A field: how many dice must show the same value for a success. The letter after &amp; is its Alt key: it must differ from the other fields&apos; and from the Menu button&apos;s.</extracomment>
        <translation>&amp;Largeur requise</translation>
    </message>
    <message>
        <source>&amp;Hard</source>
        <extracomment>A field: how many hard dice join the roll, a kind of die that always counts as 10. Also the column of the roll history and of the saved pools, without the &amp;. The letter after &amp; is its Alt key: it must differ from the other fields&apos; and from the Menu button&apos;s.</extracomment>
        <translation>&amp;Fixes</translation>
    </message>
    <message>
        <source>&amp;Wiggle</source>
        <extracomment>A field: how many wiggle dice join the roll, a kind of die that matches whichever value is counted. Also the column of the roll history and of the saved pools, without the &amp;. The letter after &amp; is its Alt key: it must differ from the other fields&apos; and from the Menu button&apos;s.</extracomment>
        <translation>&amp;Jokers</translation>
    </message>
    <message>
        <source>&amp;Difficulty</source>
        <extracomment>A field: the lowest value that counts toward a success. Also the column of the roll history and of the saved pools, without the &amp;. The letter after &amp; is its Alt key: it must differ from the other fields&apos; and from the Menu button&apos;s.</extracomment>
        <translation>&amp;Difficulté</translation>
    </message>
</context>
<context>
    <name>vorlane::TChanceByDiceModel</name>
    <message numerus="yes">
        <source>* Width %1 needs at least %n dice in the pool.</source>
        <extracomment>Under the table: what the star after a 0% stands for; %1 is the Required Width, which is also the least number of dice that can make a set that wide.</extracomment>
        <translation>
            <numerusform>* La largeur %1 demande au moins %n dé dans la réserve.</numerusform>
            <numerusform>* La largeur %1 demande au moins %n dés dans la réserve.</numerusform>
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
        <translation>%1&#xa0;: pas de chiffre, %2.</translation>
    </message>
    <message>
        <source>%1: exact chance %2, %3.</source>
        <extracomment>A cell&apos;s tooltip: %1 the pool&apos;s numbers, %2 its exact chance (0%), %3 why.</extracomment>
        <translation>%1&#xa0;: chances exactes %2, %3.</translation>
    </message>
    <message>
        <source>%1: exact chance %2</source>
        <extracomment>A cell&apos;s tooltip: %1 the pool&apos;s numbers, e.g. &quot;6 dice, 1 hard, width 3, difficulty 6&quot;, %2 its exact chance, e.g. &quot;24.6384%&quot;.</extracomment>
        <translation>%1&#xa0;: chances exactes %2</translation>
    </message>
    <message>
        <source>with one more hard die</source>
        <extracomment>A cell read aloud: the column of one more hard die, after the row&apos;s dice.</extracomment>
        <translation>avec un dé fixe de plus</translation>
    </message>
    <message>
        <source>with one more wiggle die</source>
        <extracomment>A cell read aloud: the column of one more wiggle die, after the row&apos;s dice.</extracomment>
        <translation>avec un joker de plus</translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <extracomment>A cell read aloud, e.g. &quot;6 dice, with one more hard die: 24.6%&quot;.</extracomment>
        <translation>%1, %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>%1, %2: %3, %4</source>
        <extracomment>A cell read aloud with the reason for its figure, e.g. &quot;2 dice, Chance: 0%, width 3 needs at least 3 dice&quot;.</extracomment>
        <translation>%1, %2&#xa0;: %3, %4</translation>
    </message>
    <message>
        <source>Current number of dice</source>
        <extracomment>Said of the cell of the number of dice the main window holds.</extracomment>
        <translation>Nombre de dés actuel</translation>
    </message>
    <message numerus="yes">
        <source>%n dice</source>
        <extracomment>A row of the table: how many dice are rolled, 2 to 10.</extracomment>
        <translation>
            <numerusform>%n dé</numerusform>
            <numerusform>%n dés</numerusform>
        </translation>
    </message>
    <message>
        <source>Chance</source>
        <extracomment>A column: the chance of the pool with that number of dice.</extracomment>
        <translation>Chances</translation>
    </message>
    <message>
        <source>+1 hard</source>
        <extracomment>A column, kept short: the chance with one more hard die (a die that counts as 10).</extracomment>
        <translation>+1 fixe</translation>
    </message>
    <message>
        <source>+1 wiggle</source>
        <extracomment>A column, kept short: the chance with one more wiggle die (a die that matches any value).</extracomment>
        <translation>+1 joker</translation>
    </message>
</context>
<context>
    <name>vorlane::TChanceByDicePlot</name>
    <message>
        <source>width %1</source>
        <extracomment>The name of a line of the plot at its end, a Required Width, e.g. &quot;width 3&quot;.</extracomment>
        <translation>largeur %1</translation>
    </message>
    <message>
        <source>Dice rolled</source>
        <extracomment>The axis under the plot: how many dice are rolled.</extracomment>
        <translation>Dés lancés</translation>
    </message>
    <message>
        <source>Chance against the number of dice</source>
        <extracomment>The plot&apos;s name to screen readers and in a saved SVG&apos;s title.</extracomment>
        <translation>Chances selon le nombre de dés</translation>
    </message>
    <message>
        <source>%1, the current width</source>
        <extracomment>The plot&apos;s legend: the thick line of the current Required Width, e.g. &quot;width 3, the current width&quot;, then the dashed line across at the target chance, e.g. &quot;target 75%&quot;.</extracomment>
        <translation>%1, la largeur actuelle</translation>
    </message>
    <message>
        <source>target %1</source>
        <translation>objectif %1</translation>
    </message>
</context>
<context>
    <name>vorlane::TChanceTableModel</name>
    <message>
        <source>Width %1, Difficulty %2: %3</source>
        <extracomment>A cell of the chance table read aloud: its width, its difficulty and its chance, e.g. &quot;Width 3, Difficulty 6: 24.6%&quot;.</extracomment>
        <translation>Largeur %1, difficulté %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>Required Width %1, Difficulty %2: exact chance %3</source>
        <extracomment>A cell&apos;s tooltip in the chance table: its Required Width (how many dice must show one value), its Difficulty and its exact chance, e.g. &quot;Required Width 3, Difficulty 6: exact chance 24.6384%&quot;.</extracomment>
        <translation>Largeur requise %1, Difficulté %2&#xa0;: chances exactes %3</translation>
    </message>
    <message>
        <source>Required Width %1, Difficulty %2: exact chance %3
The current set.</source>
        <translation>Largeur requise %1, Difficulté %2&#xa0;: chances exactes %3
Le réglage actuel.</translation>
    </message>
    <message>
        <source>Current set</source>
        <extracomment>Said of the chance table&apos;s cell that holds the main window&apos;s Width and Difficulty.</extracomment>
        <translation>Réglage actuel</translation>
    </message>
    <message>
        <source>Difficulty %1</source>
        <extracomment>A column of the chance table: the lowest value that counts, 1 to 10.</extracomment>
        <translation>Difficulté %1</translation>
    </message>
    <message>
        <source>Width %1</source>
        <extracomment>A row of the chance table: the Required Width, how many dice must show one value, 2 to 10.</extracomment>
        <translation>Largeur %1</translation>
    </message>
</context>
<context>
    <name>vorlane::TComparisonModel</name>
    <message>
        <source>Width %1, Difficulty %2: %3, this pool %4, the other %5</source>
        <extracomment>A cell of the comparison read aloud: its width, its difficulty, the difference, this pool&apos;s chance and the other&apos;s, e.g. &quot;Width 3, Difficulty 6: +4.5%, this pool 24.6%, the other 20.1%&quot;.</extracomment>
        <translation>Largeur %1, difficulté %2&#xa0;: %3, cette réserve %4, l&apos;autre %5</translation>
    </message>
    <message>
        <source>Required Width %1, Difficulty %2: this pool %3, %4 %5</source>
        <extracomment>A cell&apos;s tooltip: %1 the Required Width, %2 the Difficulty, %3 this pool&apos;s exact chance, %4 the other pool&apos;s name, %5 its exact chance.</extracomment>
        <translation>Largeur requise %1, Difficulté %2&#xa0;: cette réserve %3, %4 %5</translation>
    </message>
    <message>
        <source>Current set</source>
        <extracomment>Said of the comparison&apos;s cell that holds the main window&apos;s Width and Difficulty.</extracomment>
        <translation>Réglage actuel</translation>
    </message>
    <message>
        <source>A width above a pool&apos;s dice gives that pool 0%: this pool holds %1 dice, the other %2.</source>
        <extracomment>Under the comparison&apos;s grid: %1 and %2 the dice of this pool and of the other, each pool&apos;s chance being 0% at the widths above its dice.</extracomment>
        <translation>Une largeur au-delà des dés d&apos;une réserve lui donne 0&#xa0;%&#xa0;: cette réserve compte %1 dés, l&apos;autre %2.</translation>
    </message>
</context>
<context>
    <name>vorlane::TEstimateLabel</name>
    <message>
        <source>%1: %2</source>
        <extracomment>The estimate as a screen reader names it: %1 its name, %2 the figure, e.g. &quot;Estimated chance of success: 33%&quot;.</extracomment>
        <translation>%1 : %2</translation>
    </message>
</context>
<context>
    <name>vorlane::TFaceChart</name>
    <message>
        <source>Faces rolled in this run</source>
        <translation>Faces obtenues depuis le lancement du programme</translation>
    </message>
    <message>
        <source>Times each face came up</source>
        <extracomment>The chart&apos;s legend: the bars, then the dashed line.</extracomment>
        <translation>Nombre de sorties de chaque face</translation>
    </message>
    <message>
        <source>Expected of fair dice</source>
        <translation>Attendu avec des dés équilibrés</translation>
    </message>
    <message>
        <source>Face</source>
        <extracomment>The axis under the bars: the value a die showed, 1 to 10.</extracomment>
        <translation>Face</translation>
    </message>
</context>
<context>
    <name>vorlane::TFairDicePanel</name>
    <message>
        <source>Are the dice fair?</source>
        <translation>Les dés sont-ils équilibrés&#xa0;?</translation>
    </message>
    <message>
        <source>Dice &amp;tested:</source>
        <extracomment>Chooses the dice that the chart of faces and the luck look at; the letter after &quot;&amp;&quot; is unique in the roll history&apos;s window and none of the main window&apos;s fields&apos; letters.</extracomment>
        <translation>Dés &amp;testés&#xa0;:</translation>
    </message>
    <message>
        <source>How lucky was the evening?</source>
        <translation>La soirée a-t-elle été chanceuse&#xa0;?</translation>
    </message>
</context>
<context>
    <name>vorlane::THelpBox</name>
    <message>
        <source>Help text</source>
        <translation>Texte de l&apos;aide</translation>
    </message>
</context>
<context>
    <name>vorlane::TPictureView</name>
    <message>
        <source>PNG images (*.png)</source>
        <translation>Images PNG (*.png)</translation>
    </message>
    <message>
        <source>SVG drawings (*.svg)</source>
        <translation>Dessins SVG (*.svg)</translation>
    </message>
    <message>
        <source>Save Picture</source>
        <translation>Enregistrer l&apos;image</translation>
    </message>
    <message>
        <source>&amp;Save Picture...</source>
        <translation>&amp;Enregistrer l&apos;image…</translation>
    </message>
    <message>
        <source>The picture could not be made into a PNG image.</source>
        <translation>L&apos;image n&apos;a pas pu être convertie en image PNG.</translation>
    </message>
    <message>
        <source>The picture could not be saved to &quot;%1&quot;: %2</source>
        <translation>L&apos;image n&apos;a pas pu être enregistrée dans «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>vorlane::TPoolNameDialog</name>
    <message>
        <source>&amp;Name of the pool:</source>
        <translation>&amp;Nom de la réserve&#xa0;:</translation>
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
        <translation>Heure</translation>
    </message>
    <message>
        <source>Result</source>
        <extracomment>The roll history&apos;s column: the dice the roll showed (a noun).</extracomment>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>Verdict</source>
        <extracomment>The roll history&apos;s column: whether the roll succeeded.</extracomment>
        <translation>Verdict</translation>
    </message>
    <message>
        <source>Sets</source>
        <extracomment>The roll history&apos;s column: the roll&apos;s sets, dice that show one face, e.g. &quot;4×10, 2×4&quot;.</extracomment>
        <translation>Séries</translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>The roll history&apos;s Sets cell of a roll in which no two dice show one face.</extracomment>
        <translation>aucune</translation>
    </message>
    <message>
        <source>Typed</source>
        <extracomment>The roll history&apos;s column: whether the roll was made with real dice at the table and its faces typed in (&quot;yes&quot;), or rolled by the program (&quot;no&quot;).</extracomment>
        <translation>Saisi</translation>
    </message>
    <message>
        <source>yes</source>
        <extracomment>The roll history&apos;s Typed cell of a roll typed in from real dice.</extracomment>
        <translation>oui</translation>
    </message>
    <message>
        <source>no</source>
        <extracomment>The roll history&apos;s Typed cell of a roll the program made.</extracomment>
        <translation>non</translation>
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
        <translation>La meilleure série de tous les jets&#xa0;: %1&#xa0;; aucune autre largeur.</translation>
    </message>
    <message>
        <source>The height of a success&apos;s set: %1; no other height.</source>
        <extracomment>The chart in words: %1 the share of every height a success can have, e.g. &quot;×6 7.3%, ×10 70.7%&quot;.</extracomment>
        <translation>La hauteur de la série d&apos;une réussite&#xa0;: %1&#xa0;; aucune autre hauteur.</translation>
    </message>
    <message>
        <source>How wide the best set is</source>
        <extracomment>The chart&apos;s name to screen readers and in a saved SVG&apos;s title.</extracomment>
        <translation>Largeur de la meilleure série</translation>
    </message>
    <message>
        <source>How high a success&apos;s set is</source>
        <translation>Hauteur de la série d&apos;une réussite</translation>
    </message>
    <message>
        <source>Height of a success&apos;s set</source>
        <translation>Hauteur de la série d&apos;une réussite</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A bar of the chart in words: %1 its row, e.g. &quot;no set&quot;, &quot;3×&quot; or &quot;×7&quot;, %2 its share, e.g. &quot;12.0%&quot;.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Width of the best set, 0 for no set</source>
        <translation>Largeur de la meilleure série, 0 sans série</translation>
    </message>
</context>
<context>
    <name>vorlane::TRollShapeModel</name>
    <message numerus="yes">
        <source>a roll of %1 dice has no set wider than %1</source>
        <extracomment>Why a width of the best set never comes up: %1 the pool&apos;s dice, e.g. &quot;a roll of 5 dice has no set wider than 5&quot;.</extracomment>
        <translation>
            <numerusform>un jet de %1 dé n&apos;a pas de série plus large que %1</numerusform>
            <numerusform>un jet de %1 dés n&apos;a pas de série plus large que %1</numerusform>
        </translation>
    </message>
    <message>
        <source>below difficulty %1</source>
        <extracomment>Why a success&apos;s set is never this high: %1 the Difficulty, the lowest value that counts, e.g. &quot;below difficulty 6&quot;.</extracomment>
        <translation>sous la difficulté %1</translation>
    </message>
    <message numerus="yes">
        <source>A roll of %1 dice has no set wider than %1.</source>
        <extracomment>Under the table of the best set&apos;s width: %1 the pool&apos;s dice.</extracomment>
        <translation>
            <numerusform>Un jet de %1 dé n&apos;a pas de série plus large que %1.</numerusform>
            <numerusform>Un jet de %1 dés n&apos;a pas de série plus large que %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>A success&apos;s set is never below difficulty %1.</source>
        <extracomment>Under the table of a success&apos;s height: %1 the Difficulty.</extracomment>
        <translation>La série d&apos;une réussite n&apos;est jamais sous la difficulté %1.</translation>
    </message>
    <message>
        <source>Best set</source>
        <extracomment>A table&apos;s name: how wide the best set of a roll is.</extracomment>
        <translation>Meilleure série</translation>
    </message>
    <message>
        <source>Height of a success</source>
        <extracomment>A table&apos;s name: how high the best set of a roll that succeeds is.</extracomment>
        <translation>Hauteur d&apos;une réussite</translation>
    </message>
    <message>
        <source>Sets</source>
        <extracomment>A table&apos;s name: how many sets the rolls hold.</extracomment>
        <translation>Séries</translation>
    </message>
    <message>
        <source>No set: %1 of rolls</source>
        <extracomment>A cell read aloud: the share of rolls with no set, e.g. &quot;No set: 30.2% of rolls&quot;.</extracomment>
        <translation>Aucune série&#xa0;: %1 des jets</translation>
    </message>
    <message>
        <source>Best set of width %1: %2 of rolls</source>
        <extracomment>A cell read aloud: %1 a width, %2 the share of rolls whose best set is that wide, e.g. &quot;Best set of width 3: 12.0% of rolls&quot;.</extracomment>
        <translation>Meilleure série de largeur %1&#xa0;: %2 des jets</translation>
    </message>
    <message>
        <source>Success at height %1: %2 of successes</source>
        <extracomment>A cell read aloud: %1 a face, %2 the share of successes whose set shows it, e.g. &quot;Success at height 7: 20.1% of successes&quot;.</extracomment>
        <translation>Réussite en hauteur %1&#xa0;: %2 des réussites</translation>
    </message>
    <message>
        <source>Two or more sets: %1 of rolls</source>
        <extracomment>A cell read aloud, e.g. &quot;Two or more sets: 23.1% of rolls&quot;.</extracomment>
        <translation>Deux séries ou plus&#xa0;: %1 des jets</translation>
    </message>
    <message>
        <source>Sets on average: %1</source>
        <extracomment>A cell read aloud, e.g. &quot;Sets on average: 1.27&quot;.</extracomment>
        <translation>Séries en moyenne&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A cell read aloud with the reason its share is 0, e.g. &quot;Best set of width 7: 0% of rolls, a roll of 5 dice has no set wider than 5&quot;.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Sets on average, exactly: %1</source>
        <extracomment>The tooltip of the average number of sets, with more decimals.</extracomment>
        <translation>Séries en moyenne, exactement&#xa0;: %1</translation>
    </message>
    <message>
        <source>Exactly %1</source>
        <extracomment>A cell&apos;s tooltip: its exact share, e.g. &quot;Exactly 12.3456%&quot;.</extracomment>
        <translation>Exactement %1</translation>
    </message>
    <message>
        <source>Exactly %1: %2.</source>
        <extracomment>A cell&apos;s tooltip: its exact share (0%), %2 why.</extracomment>
        <translation>Exactement %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Of successes</source>
        <extracomment>A column: shares of the rolls that succeed.</extracomment>
        <translation>Des réussites</translation>
    </message>
    <message>
        <source>Of all rolls</source>
        <translation>De tous les jets</translation>
    </message>
    <message>
        <source>Two or more sets</source>
        <extracomment>A row: the rolls that hold two sets or more.</extracomment>
        <translation>Deux séries ou plus</translation>
    </message>
    <message>
        <source>Sets on average</source>
        <translation>Séries en moyenne</translation>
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
        <translation>Nom</translation>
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
        <translation>&amp;Fermer</translation>
    </message>
</context>
<context>
    <name>vorlane::TSettlingPlot</name>
    <message>
        <source>Estimate against the rolls counted</source>
        <translation>Estimation selon le nombre de jets comptés</translation>
    </message>
    <message>
        <source>Estimate at each refresh</source>
        <translation>Estimation à chaque actualisation</translation>
    </message>
    <message>
        <source>Exact chance</source>
        <translation>Chances exactes</translation>
    </message>
    <message>
        <source>Where 95% of estimates fall</source>
        <translation>Zone où tombent 95&#xa0;% des estimations</translation>
    </message>
    <message>
        <source>Rolls counted for this pool (logarithmic scale)</source>
        <translation>Jets comptés pour cette réserve (échelle logarithmique)</translation>
    </message>
</context>
<context>
    <name>vorlane::TSideBySideModel</name>
    <message>
        <source>%1, %2: %3</source>
        <extracomment>A cell beside the other read aloud: %1 its row, %2 its column (the pool), %3 what it holds, e.g. &quot;At width 3, difficulty 6, Dodge: 20.1%&quot;.</extracomment>
        <translation>%1, %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>This pool</source>
        <extracomment>A column: the pool the main window holds.</extracomment>
        <translation>Cette réserve</translation>
    </message>
    <message>
        <source>Pool</source>
        <extracomment>A row: the pool&apos;s numbers, e.g. &quot;6 dice, 1 hard, width 3, difficulty 6&quot;.</extracomment>
        <translation>Réserve</translation>
    </message>
    <message>
        <source>At width %1, difficulty %2</source>
        <extracomment>A row: each pool&apos;s chance at this pool&apos;s Required Width and Difficulty.</extracomment>
        <translation>En largeur %1, difficulté %2</translation>
    </message>
    <message>
        <source>At its own width and difficulty</source>
        <extracomment>A row: each pool&apos;s chance at its own Required Width and Difficulty.</extracomment>
        <translation>En sa propre largeur et difficulté</translation>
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
            <numerusform>%n face, de 1 à 10, 0 pour 10, séparées par des espaces ou des virgules.</numerusform>
            <numerusform>%n faces, de 1 à 10, 0 pour 10, séparées par des espaces ou des virgules.</numerusform>
        </translation>
    </message>
    <message>
        <source>Hard and wiggle dice are not typed: they join the roll as they join the program&apos;s rolls.</source>
        <extracomment>After what the field expects, in a pool with hard or wiggle dice (dice that always show 10, dice that match any value).</extracomment>
        <translation>Les dés fixes et les dés jokers ne se saisissent pas&#xa0;: ils rejoignent le jet comme ceux du programme.</translation>
    </message>
    <message numerus="yes">
        <source>Nothing typed: type the faces of the %n dice rolled.</source>
        <extracomment>A typed roll with nothing typed; %n the dice rolled.</extracomment>
        <translation>
            <numerusform>Rien de saisi&#xa0;: saisissez la face du %n dé lancé.</numerusform>
            <numerusform>Rien de saisi&#xa0;: saisissez les faces des %n dés lancés.</numerusform>
        </translation>
    </message>
    <message>
        <source>“%1” is not a number: type each face as a number from 1 to 10, or 0 for a 10.</source>
        <extracomment>%1 is the part typed that is not a number, e.g. &quot;x&quot; or &quot;3.5&quot;.</extracomment>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un nombre&#xa0;: saisissez chaque face en nombre de 1 à 10, ou 0 pour un 10.</translation>
    </message>
    <message>
        <source>%1 is not a face of a ten-sided die: each face is 1 to 10, or 0 for a 10.</source>
        <extracomment>%1 is the number typed that no ten-sided die shows, e.g. &quot;11&quot;.</extracomment>
        <translation>%1 n&apos;est pas une face d&apos;un dé à dix faces&#xa0;: chaque face va de 1 à 10, ou 0 pour un 10.</translation>
    </message>
    <message numerus="yes">
        <source>Too many faces: %1 typed for the %n dice rolled.</source>
        <extracomment>%1 is how many faces were typed, %n how many dice the pool rolls (fewer).</extracomment>
        <translation>
            <numerusform>Trop de faces pour le %n dé lancé (saisies&#xa0;: %1).</numerusform>
            <numerusform>Trop de faces pour les %n dés lancés (saisies&#xa0;: %1).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Too few faces: %1 typed for the %n dice rolled.</source>
        <extracomment>%1 is how many faces were typed, %n how many dice the pool rolls (more).</extracomment>
        <translation>
            <numerusform>Trop peu de faces pour le %n dé lancé (saisies&#xa0;: %1).</numerusform>
            <numerusform>Trop peu de faces pour les %n dés lancés (saisies&#xa0;: %1).</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 No roll is made of it: lower %2 or %3 first.</source>
        <extracomment>%1 says that the pool has too many dice; %2 and %3 are the fields&apos; names, &quot;Hard&quot; and &quot;Wiggle&quot;.</extracomment>
        <translation>%1 Aucun jet n&apos;en est fait&#xa0;: baissez d&apos;abord %2 ou %3.</translation>
    </message>
    <message>
        <source>Type a Roll - %1</source>
        <extracomment>The box&apos;s title: %1 the program&apos;s name. A roll made with real dice is typed in.</extracomment>
        <translation>Saisir un jet - %1</translation>
    </message>
    <message>
        <source>Pool: %1</source>
        <extracomment>The first line of the box: %1 the pool, e.g. &quot;6 dice + 1 hard, width 3, difficulty 6&quot;.</extracomment>
        <translation>Réserve&#xa0;: %1</translation>
    </message>
    <message>
        <source>&amp;Faces rolled:</source>
        <extracomment>The label of the field for a roll&apos;s faces. The letter after &amp; is its Alt key: none of the main window&apos;s fields&apos; letters.</extracomment>
        <translation>Faces &amp;obtenues&#xa0;:</translation>
    </message>
    <message>
        <source>Faces rolled</source>
        <extracomment>The field of a typed roll as a screen reader names it.</extracomment>
        <translation>Faces obtenues</translation>
    </message>
</context>
<context>
    <name>vorlane::TUpDown</name>
    <message>
        <source>Up</source>
        <extracomment>The spin control&apos;s upper arrow button, before it is named for its field.</extracomment>
        <translation>Haut</translation>
    </message>
    <message>
        <source>Down</source>
        <extracomment>The spin control&apos;s lower arrow button, before it is named for its field.</extracomment>
        <translation>Bas</translation>
    </message>
    <message>
        <source>%1 up-down</source>
        <extracomment>The spin control of a field, to assistive technology: %1 the field&apos;s name, e.g. &quot;Number of Dice up-down&quot;.</extracomment>
        <translation>%1, flèches haut-bas</translation>
    </message>
    <message>
        <source>Increase %1</source>
        <extracomment>The arrow button that raises the field&apos;s number: %1 the field&apos;s name.</extracomment>
        <translation>Augmenter %1</translation>
    </message>
    <message>
        <source>Decrease %1</source>
        <extracomment>The arrow button that lowers the field&apos;s number: %1 the field&apos;s name.</extracomment>
        <translation>Diminuer %1</translation>
    </message>
    <message>
        <source>Invalid entry: &quot;%1&quot; is not a whole number from %2 to %3, so %4 is used.</source>
        <extracomment>%1 is the text typed, %2 to %3 the field&apos;s range, %4 the number used instead.</extracomment>
        <translation>Saisie non valide&#xa0;: «&#xa0;%1&#xa0;» n&apos;est pas un nombre entier de %2 à %3, %4 est donc utilisé.</translation>
    </message>
</context>
<context>
    <name>vorlane::TfrmChanceByDice</name>
    <message>
        <source>Chance by Dice</source>
        <extracomment>The window&apos;s title, and what a screen reader names its table: the chance for every number of dice.</extracomment>
        <translation>Chances par nombre de dés</translation>
    </message>
    <message>
        <source>&amp;Target:</source>
        <extracomment>The label of the target chance; the letter after &amp; is its Alt key and must differ from the main window&apos;s fields&apos; letters.</extracomment>
        <translation>&amp;Objectif&#xa0;:</translation>
    </message>
    <message>
        <source>Target chance</source>
        <extracomment>What a screen reader calls the target&apos;s field.</extracomment>
        <translation>Chances visées</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>&amp;Save Picture...</source>
        <translation>&amp;Enregistrer l&apos;image…</translation>
    </message>
    <message>
        <source>Rows: dice rolled, with the main window&apos;s other numbers; beside them, one more hard or wiggle die. Bold and framed: its number of dice. Enter or a double click takes a cell&apos;s pool; %1 copies.</source>
        <extracomment>The line under the table of chances by number of dice; %1 is the key that copies, e.g. &quot;Ctrl+C&quot;.</extracomment>
        <translation>Lignes&#xa0;: les dés lancés, avec les autres nombres de la fenêtre principale&#xa0;; à côté, un dé fixe ou un joker de plus. En gras et encadrée&#xa0;: son nombre de dés. Entrée ou un double-clic prend la réserve d&apos;une case&#xa0;; %1 copie.</translation>
    </message>
</context>
<context>
    <name>vorlane::TfrmChances</name>
    <message>
        <source>Legend</source>
        <translation>Légende</translation>
    </message>
    <message>
        <source>Each cell: the exact chance that a roll of this pool succeeds with that Required Width and Difficulty. Colour runs from dark purple (unlikely) through blue and green to yellow (likely), the viridis scale, which reads alike with colour blindness. Bold and framed: the main window&apos;s set; dashed edge: selected; corner marks: the keyboard&apos;s cell. Double-click or Enter takes a cell&apos;s set; %1 copies.</source>
        <extracomment>The line under the chance table; %1 is the key that copies, e.g. &quot;Ctrl+C&quot;.</extracomment>
        <translation>Chaque case&#xa0;: les chances exactes qu&apos;un jet de cette réserve réussisse avec cette Largeur requise et cette Difficulté. La couleur va du violet foncé (peu probable) au jaune (probable) en passant par le bleu et le vert&#xa0;: l&apos;échelle viridis, qui se lit de même malgré un daltonisme. En gras et encadrée&#xa0;: le réglage de la fenêtre principale&#xa0;; bord en tirets&#xa0;: sélectionnée&#xa0;; marques aux coins&#xa0;: la case du clavier. Un double-clic ou Entrée prend le réglage d&apos;une case&#xa0;; %1 copie.</translation>
    </message>
    <message>
        <source>Chances</source>
        <extracomment>The chance table&apos;s window, in its title and as a screen reader names its grid.</extracomment>
        <translation>Chances</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message numerus="yes">
        <source>No chances: the pool has %1 dice, more than the %2 a roll allows.</source>
        <extracomment>%1 is the pool&apos;s number of dice, %2 the most a roll takes (10).</extracomment>
        <translation>
            <numerusform>Pas de chances calculées&#xa0;: la réserve compte %1 dé, plus que les %2 qu&apos;un jet permet.</numerusform>
            <numerusform>Pas de chances calculées&#xa0;: la réserve compte %1 dés, plus que les %2 qu&apos;un jet permet.</numerusform>
        </translation>
    </message>
    <message>
        <source>Difficulty</source>
        <extracomment>Over the chance table&apos;s columns, which show the difficulty&apos;s number alone: the lowest value that counts, 1 to 10.</extracomment>
        <translation>Difficulté</translation>
    </message>
</context>
<context>
    <name>vorlane::TfrmComparePools</name>
    <message>
        <source>Each cell: this pool&apos;s chance minus the other&apos;s with that Required Width and Difficulty, in percentage points. Purple: this pool is likelier; orange: the other is; pale: about the same. Bold and framed: the main window&apos;s set. Double-click or Enter takes a cell&apos;s set; %1 copies.</source>
        <extracomment>The line under the comparison&apos;s grid; %1 is the key that copies, e.g. &quot;Ctrl+C&quot;.</extracomment>
        <translation>Chaque case&#xa0;: les chances de cette réserve moins celles de l&apos;autre avec cette Largeur requise et cette Difficulté, en points de pourcentage. Violet&#xa0;: cette réserve est plus probable&#xa0;; orange&#xa0;: l&apos;autre l&apos;est&#xa0;; pâle&#xa0;: à peu près pareil. En gras et encadrée&#xa0;: le réglage de la fenêtre principale. Un double-clic ou Entrée prend le réglage d&apos;une case&#xa0;; %1 copie.</translation>
    </message>
    <message>
        <source>Compare Pools</source>
        <extracomment>The window&apos;s title: this pool beside another.</extracomment>
        <translation>Comparer des réserves</translation>
    </message>
    <message>
        <source>&amp;Other pool:</source>
        <extracomment>The label of the list of pools to compare with; the letter after &amp; is its Alt key and must differ from the main window&apos;s fields&apos; letters.</extracomment>
        <translation>&amp;Autre réserve&#xa0;:</translation>
    </message>
    <message>
        <source>The two pools</source>
        <extracomment>What a screen reader names the table of the two pools side by side.</extracomment>
        <translation>Les deux réserves</translation>
    </message>
    <message>
        <source>Difference</source>
        <extracomment>What a screen reader names the grid of differences.</extracomment>
        <translation>Écart</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>A moment ago: %1</source>
        <extracomment>The first choice of the pools to compare with: %1 the numbers of the pool held before the main window&apos;s last change.</extracomment>
        <translation>Il y a un instant&#xa0;: %1</translation>
    </message>
    <message>
        <source>A moment ago: none yet</source>
        <translation>Il y a un instant&#xa0;: aucune pour l&apos;instant</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A choice of the pools to compare with: %1 a saved pool&apos;s name, %2 its numbers.
----------
In place of the comparison: %1 the other pool&apos;s name, %2 why it has no chances.</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>A moment ago</source>
        <extracomment>The column of the pool held before the main window&apos;s last change.</extracomment>
        <translation>Il y a un instant</translation>
    </message>
    <message>
        <source>No pool held before yet: change a number in the main window, or pick a saved pool.</source>
        <extracomment>In place of the comparison, before the main window&apos;s numbers have changed once.</extracomment>
        <translation>Pas encore de réserve précédente&#xa0;: changez un nombre dans la fenêtre principale ou choisissez une réserve enregistrée.</translation>
    </message>
</context>
<context>
    <name>vorlane::TfrmRollHistory</name>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <extracomment>The save dialog&apos;s filters: keep &quot;(*.csv)&quot;, &quot;(*)&quot; and &quot;;;&quot; as they are.</extracomment>
        <translation>Fichiers CSV (*.csv);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Save Roll History</source>
        <translation>Enregistrer l&apos;historique des jets</translation>
    </message>
    <message>
        <source>Roll History</source>
        <extracomment>The window&apos;s title; &quot;Roll&quot; is a noun here, the history of rolls.</extracomment>
        <translation>Historique des jets</translation>
    </message>
    <message>
        <source>Rolls, newest first</source>
        <extracomment>The roll history&apos;s table, as a screen reader names it.</extracomment>
        <translation>Jets, du plus récent au plus ancien</translation>
    </message>
    <message>
        <source>&amp;Save as CSV...</source>
        <extracomment>The letters after &quot;&amp;&quot; are unique in the window: Save as CSV, Clear, Save Chart, Copy, Use This Pool; and the buttons&apos; are none of the main window&apos;s fields&apos; letters (N, H, W, R, D in English), which the player types there.</extracomment>
        <translation>&amp;Enregistrer en CSV…</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <extracomment>Empties the roll history.</extracomment>
        <translation>&amp;Vider</translation>
    </message>
    <message>
        <source>&amp;Use This Pool</source>
        <translation>&amp;Utiliser cette réserve</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>Clear the roll history? This cannot be undone; Save keeps the rolls in a file.</source>
        <translation>Vider l&apos;historique des jets&#xa0;? Cela ne peut pas être annulé&#xa0;; «&#xa0;Enregistrer en CSV&#xa0;» garde les jets dans un fichier.</translation>
    </message>
    <message>
        <source>Save Ch&amp;art...</source>
        <extracomment>Saves the chart of faces as a picture.</extracomment>
        <translation>Enregistrer le &amp;graphique…</translation>
    </message>
</context>
<context>
    <name>vorlane::TfrmRollShapes</name>
    <message>
        <source>Roll Shapes</source>
        <extracomment>The window&apos;s title: what the rolls of this pool look like, read as sets.</extracomment>
        <translation>Allure des jets</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>&amp;Save Picture...</source>
        <translation>&amp;Enregistrer l&apos;image…</translation>
    </message>
    <message>
        <source>No roll succeeds: %1.</source>
        <extracomment>In place of the heights of successes: %1 why no roll of the pool succeeds, e.g. &quot;width 6 needs at least 6 dice&quot;.</extracomment>
        <translation>Aucun jet ne réussit&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Sets are written width × height: %1 is %2. A row %3 counts the rolls whose best set holds three dice, a row %4 the successes whose set shows 7s.</source>
        <extracomment>Above the tables: %1 a set as the result line writes it (&quot;3×7&quot;), %2 the same in words (&quot;three 7s&quot;), %3 a row of widths (&quot;3×&quot;), %4 a row of heights (&quot;×7&quot;).</extracomment>
        <translation>Les séries s&apos;écrivent largeur × hauteur&#xa0;: %1, ce sont %2. Une ligne %3 compte les jets dont la meilleure série a trois dés, une ligne %4 les réussites dont la série montre des 7.</translation>
    </message>
</context>
<context>
    <name>vorlane::TfrmSavedPools</name>
    <message>
        <source>Saved Pools</source>
        <extracomment>The window&apos;s title; &quot;Saved&quot; as in kept for later.</extracomment>
        <translation>Réserves enregistrées</translation>
    </message>
    <message>
        <source>Saved pools</source>
        <translation>Réserves enregistrées</translation>
    </message>
    <message>
        <source>No pools are saved yet.

To keep one, set its five numbers in the main window and press %1. It then appears here, and %2 to %3 in the main window set the first nine.</source>
        <extracomment>The saved pools&apos; window with none saved: %1 is the key that keeps a pool (Ctrl+D), %2 and %3 the first and the last key that set one (Ctrl+1, Ctrl+9).</extracomment>
        <translation>Aucune réserve n&apos;est encore enregistrée.

Pour en enregistrer une, réglez ses cinq nombres dans la fenêtre principale et appuyez sur %1. Elle apparaît alors ici, et %2 à %3 dans la fenêtre principale utilisent les neuf premières.</translation>
    </message>
    <message>
        <source>&amp;Use This Pool</source>
        <extracomment>The letters after &quot;&amp;&quot; are unique in the window: Use This Pool, Rename, Remove, Bring Back, Move Up, Move Down (its &quot;p&quot;); and none is a letter of the main window&apos;s fields (N, H, W, R, D in English), which the player types there.</extracomment>
        <translation>&amp;Utiliser cette réserve</translation>
    </message>
    <message>
        <source>&amp;Bring Back</source>
        <extracomment>Brings back the pool removed last: undoes the removal.</extracomment>
        <translation>Res&amp;taurer</translation>
    </message>
    <message>
        <source>Rename Pool</source>
        <extracomment>The title of the box that asks for a pool&apos;s new name.</extracomment>
        <translation>Renommer la réserve</translation>
    </message>
    <message>
        <source>Renamed &apos;%1&apos; to &apos;%2&apos;.</source>
        <extracomment>Said when a pool was renamed: %1 its old name, %2 its new one.</extracomment>
        <translation>Réserve «&#xa0;%1&#xa0;» renommée en «&#xa0;%2&#xa0;».</translation>
    </message>
    <message>
        <source>Removed &apos;%1&apos;. %2 brings it back.</source>
        <extracomment>%1 is the pool&apos;s name, %2 the key that brings it back (Ctrl+Z).</extracomment>
        <translation>Réserve «&#xa0;%1&#xa0;» supprimée. %2 la restaure.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; had been removed already, by another window.</source>
        <translation>La réserve «&#xa0;%1&#xa0;» avait déjà été supprimée, par une autre fenêtre.</translation>
    </message>
    <message>
        <source>Brought back &apos;%1&apos;.</source>
        <translation>Réserve «&#xa0;%1&#xa0;» restaurée.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is now number %2 of %3.</source>
        <extracomment>Said when a pool was moved: %1 its name, %2 its place in the list, %3 how many pools the list holds.</extracomment>
        <translation>«&#xa0;%1&#xa0;» est maintenant en position %2 sur %3.</translation>
    </message>
    <message>
        <source>Move U&amp;p</source>
        <translation>&amp;Monter</translation>
    </message>
    <message>
        <source>R&amp;ename...</source>
        <translation>&amp;Renommer…</translation>
    </message>
    <message>
        <source>Remo&amp;ve</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>Move D&amp;own</source>
        <translation>D&amp;escendre</translation>
    </message>
</context>
<context>
    <name>vorlane::TfrmSettling</name>
    <message>
        <source>Settling</source>
        <extracomment>The window&apos;s title: how the running estimate settles on the exact chance as rolls are counted.</extracomment>
        <translation>Convergence</translation>
    </message>
    <message>
        <source>&amp;Save Picture...</source>
        <translation>&amp;Enregistrer l&apos;image…</translation>
    </message>
</context>
<context>
    <name>vorlane::TfrmVorlaneText</name>
    <message>
        <source>&amp;Menu</source>
        <extracomment>The main menu&apos;s button; the letter after &amp; is its Alt key and must differ from the fields&apos;.</extracomment>
        <translation>&amp;Menu</translation>
    </message>
    <message>
        <source>Main menu</source>
        <translation>Menu principal</translation>
    </message>
    <message>
        <source>Every window and action, with its key</source>
        <translation>Toutes les fenêtres et actions, avec leurs touches</translation>
    </message>
    <message>
        <source>Every window and action, with its key (F10)</source>
        <translation>Toutes les fenêtres et actions, avec leurs touches (F10)</translation>
    </message>
    <message>
        <source>open the menu of every window and action, with their keys (also Alt+M).</source>
        <translation>ouvrir le menu de toutes les fenêtres et actions, avec leurs touches (aussi Alt+M).</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Zoom avant</translation>
    </message>
    <message>
        <source>draw the window larger, up to twice its usual size.</source>
        <translation>agrandir la fenêtre, jusqu&apos;au double de sa taille habituelle.</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Z&amp;oom arrière</translation>
    </message>
    <message>
        <source>draw the window smaller again.</source>
        <translation>réduire de nouveau la fenêtre.</translation>
    </message>
    <message>
        <source>&amp;Normal Size</source>
        <translation>Taille &amp;normale</translation>
    </message>
    <message>
        <source>draw the window at its usual size, which follows the desktop&apos;s text size.</source>
        <translation>afficher la fenêtre à sa taille habituelle, qui suit la taille du texte du bureau.</translation>
    </message>
    <message>
        <source>Number of Dice lowered to %1: the pool holds at most %2 dice</source>
        <translation>Nombre de dés ramené à %1&#xa0;: la réserve contient au plus %2 dés</translation>
    </message>
    <message>
        <source>No saved pool %1. %2 keeps the current pool.</source>
        <translation>Pas de réserve enregistrée %1. %2 enregistre la réserve actuelle.</translation>
    </message>
    <message>
        <source>Roll the pool once (%1)</source>
        <extracomment>%1 is the key that rolls, &quot;Enter&quot;.</extracomment>
        <translation>Lancer la réserve une fois (%1)</translation>
    </message>
    <message>
        <source>Ten-sided dice that are rolled, %1 to %2; with the hard and wiggle dice at most 10 in all.</source>
        <extracomment>What Number of Dice means; %1 to %2 is its range.</extracomment>
        <translation>Dés à dix faces qui sont lancés, de %1 à %2&#xa0;; avec les dés fixes et les dés jokers, 10 au plus en tout.</translation>
    </message>
    <message>
        <source>Dice that always count as 10, %1 to %2.</source>
        <extracomment>What Hard means: dice of a kind that always counts as 10; %1 to %2 is its range.</extracomment>
        <translation>Dés qui comptent toujours comme un 10, de %1 à %2.</translation>
    </message>
    <message>
        <source>Dice that match whichever value is being counted, %1 to %2.</source>
        <extracomment>What Wiggle means: dice of a kind that matches any value; %1 to %2 is its range.</extracomment>
        <translation>Dés qui prennent la valeur comptée, quelle qu&apos;elle soit, de %1 à %2.</translation>
    </message>
    <message>
        <source>How many dice must show the same value for a success, %1 to %2.</source>
        <extracomment>What Required Width means; %1 to %2 is its range.</extracomment>
        <translation>Nombre de dés qui doivent montrer la même valeur pour une réussite, de %1 à %2.</translation>
    </message>
    <message>
        <source>The lowest value that counts toward a success, %1 to %2.</source>
        <extracomment>What Difficulty means; %1 to %2 is its range.</extracomment>
        <translation>La plus petite valeur qui compte pour une réussite, de %1 à %2.</translation>
    </message>
    <message>
        <source>Result of the last roll</source>
        <translation>Résultat du dernier jet</translation>
    </message>
    <message>
        <source>Estimated chance of success</source>
        <translation>Chances de réussite estimées</translation>
    </message>
    <message>
        <source>The estimator could not be started: %1</source>
        <extracomment>%1 is the system&apos;s reason, e.g. &quot;Resource temporarily unavailable&quot;.</extracomment>
        <translation>L&apos;estimation n&apos;a pas pu démarrer&#xa0;: %1</translation>
    </message>
    <message>
        <source>Too Large</source>
        <extracomment>The error box&apos;s message for a pool of more than ten dice, which is not rolled.</extracomment>
        <translation>Réserve trop grande</translation>
    </message>
    <message>
        <source>Keep Co&amp;unting</source>
        <extracomment>A check item of the main menu, for this run: while checked, the estimate counts on even once its figure is settled. The letter after &amp; must differ from the menu&apos;s others.</extracomment>
        <translation>Contin&amp;uer à compter</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A field in what a screen reader says was set: its name, then its number, e.g. &quot;Width 3&quot;.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 set</source>
        <extracomment>Said when a cell of the chance table or a roll of the history set the fields: %1 the fields set with their numbers, e.g. &quot;Width 3, Difficulty 6&quot;.</extracomment>
        <translation>Réglé : %1</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Copied: %1</source>
        <extracomment>Said to a screen reader after Ctrl+C: %1 what was copied, e.g. &quot;4 / 4 / 6, Success&quot;.</extracomment>
        <translation>Copié : %1</translation>
    </message>
    <message>
        <source>. </source>
        <extracomment>Between the sentences the Say Estimate key says: the estimate with its figure, then the lines of its tooltip.</extracomment>
        <translation>. </translation>
    </message>
</context>
</TS>
