<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>ChanceByDiceText</name>
    <message numerus="yes">
        <source>No pool of ten dice reaches %1: %2 dice give %3 at most.</source>
        <extracomment>No number of rolled dice reaches the target: %1 the target chance, %2 the most dice the pool has room for, %3 their exact chance, e.g. &quot;No pool of ten dice reaches 75%: 10 dice give 32.9% at most.&quot;</extracomment>
        <translation>
            <numerusform>No pool of ten dice reaches %1: %2 die gives %3 at most.</numerusform>
            <numerusform>No pool of ten dice reaches %1: %2 dice give %3 at most.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>width %1, the current width: %2 to %3 with %4 dice</source>
        <translation>
            <numerusform>width %1, the current width: %2 to %3 with %4 die</numerusform>
            <numerusform>width %1, the current width: %2 to %3 with %4 dice</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>width %1: %2 to %3 with %4 dice</source>
        <extracomment>The plot in words, one line of it: %1 a Required Width, %2 its chance with the fewest dice, %3 with the most, %4 that most.</extracomment>
        <translation>
            <numerusform>width %1: %2 to %3 with %4 die</numerusform>
            <numerusform>width %1: %2 to %3 with %4 dice</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>EstimateTip</name>
    <message numerus="yes">
        <source>No estimate: the pool has %1 dice, more than the %2 a roll allows.</source>
        <extracomment>%1 is the pool&apos;s number of dice (more than ten), %2 the most a roll takes (10).</extracomment>
        <translation>
            <numerusform>No estimate: the pool has %1 dice, more than the %2 a roll allows.</numerusform>
            <numerusform>No estimate: the pool has %1 dice, more than the %2 a roll allows.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Settled after %1 rolls: the background worker rests until the pool changes.</source>
        <extracomment>The estimate&apos;s tooltip and the Settling window, once the figure no longer moves: %1 is the number of rolls counted when it settled.</extracomment>
        <translation>
            <numerusform>Settled after %1 roll: the background worker rests until the pool changes.</numerusform>
            <numerusform>Settled after %1 rolls: the background worker rests until the pool changes.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stopped after %1 rolls, the most for one pool: the background worker rests, and the figure&apos;s last digit is uncertain by ±%2.</source>
        <extracomment>The estimate&apos;s tooltip and the Settling window, once counting stops at its limit without the figure settling: %1 is the number of rolls, %2 how far the figure&apos;s last digit may be off, in units of that digit, e.g. &quot;2.9&quot;.</extracomment>
        <translation>
            <numerusform>Stopped after %1 roll, the most for one pool: the background worker rests, and the figure&apos;s last digit is uncertain by ±%2.</numerusform>
            <numerusform>Stopped after %1 rolls, the most for one pool: the background worker rests, and the figure&apos;s last digit is uncertain by ±%2.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FairDice</name>
    <message numerus="yes">
        <source>Too few dice to test whether they are fair: %1 rolled, %2 more needed. Hard and wiggle dice are not rolled and do not count.</source>
        <extracomment>%1 is the count of dice rolled so far, %2 how many more the test needs.</extracomment>
        <translation>
            <numerusform>Too few dice to test whether they are fair: %1 rolled, %2 more needed. Hard and wiggle dice are not rolled and do not count.</numerusform>
            <numerusform>Too few dice to test whether they are fair: %1 rolled, %2 more needed. Hard and wiggle dice are not rolled and do not count.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>No sign of unfair dice (chi-square %1 with %2 degrees of freedom, p = %3)</source>
        <extracomment>The verdict of Pearson&apos;s chi-square test of the faces: %1 the statistic, %2 its degrees of freedom, %3 the p-value.</extracomment>
        <translation>
            <numerusform>No sign of unfair dice (chi-square %1 with %2 degree of freedom, p = %3)</numerusform>
            <numerusform>No sign of unfair dice (chi-square %1 with %2 degrees of freedom, p = %3)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Some sign of unfair dice: fair dice come out this uneven only %1 of the time (chi-square %2 with %3 degrees of freedom, p = %4)</source>
        <extracomment>%1 how seldom fair dice come out as uneven, as a percentage (&quot;3%&quot;), %2 the chi-square statistic, %3 its degrees of freedom, %4 the p-value.</extracomment>
        <translation>
            <numerusform>Some sign of unfair dice: fair dice come out this uneven only %1 of the time (chi-square %2 with %3 degree of freedom, p = %4)</numerusform>
            <numerusform>Some sign of unfair dice: fair dice come out this uneven only %1 of the time (chi-square %2 with %3 degrees of freedom, p = %4)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Strong sign of unfair dice: fair dice come out this uneven less than once in %1 times (chi-square %2 with %3 degrees of freedom, p &lt; %4)</source>
        <extracomment>%1 is 1,000 (&quot;less than once in 1,000 times&quot;), %2 the chi-square statistic, %3 its degrees of freedom, %4 the p-value&apos;s bound (0.001).</extracomment>
        <translation>
            <numerusform>Strong sign of unfair dice: fair dice come out this uneven less than once in %1 times (chi-square %2 with %3 degree of freedom, p &lt; %4)</numerusform>
            <numerusform>Strong sign of unfair dice: fair dice come out this uneven less than once in %1 times (chi-square %2 with %3 degrees of freedom, p &lt; %4)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Faces of %1 rolled dice, from 1 to 10: %2. Fair dice would show each about %3 times. %4</source>
        <extracomment>The chart of faces read aloud: %1 the count of dice rolled, %2 how often each face came up, as a list (&quot;12, 9, 10, ...&quot;), %3 how often fair dice would show each face, %4 the verdict.</extracomment>
        <translation>
            <numerusform>Faces of %1 rolled die, from 1 to 10: %2. Fair dice would show each about %3 times. %4</numerusform>
            <numerusform>Faces of %1 rolled dice, from 1 to 10: %2. Fair dice would show each about %3 times. %4</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Too few rolls to say how lucky the evening was: %1 made, %2 more needed.</source>
        <extracomment>%1 is the count of rolls so far, %2 how many more the luck needs.</extracomment>
        <translation>
            <numerusform>Too few rolls to say how lucky the evening was: %1 made, %2 more needed.</numerusform>
            <numerusform>Too few rolls to say how lucky the evening was: %1 made, %2 more needed.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 successes in %2 rolls where %3 were expected: each roll&apos;s outcome was certain, so luck had no part in it</source>
        <extracomment>Every roll&apos;s chance was 0 or 1: %n and %1 the successes, %2 the rolls (10 or more), %3 the successes expected, as a decimal.</extracomment>
        <translation>
            <numerusform>%1 success in %2 rolls where %3 were expected: each roll&apos;s outcome was certain, so luck had no part in it</numerusform>
            <numerusform>%1 successes in %2 rolls where %3 were expected: each roll&apos;s outcome was certain, so luck had no part in it</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 successes in %2 rolls where %3 were expected: a luckier evening than about %4 in %5 (p %6)</source>
        <extracomment>%n and %1 the successes, %2 the rolls (10 or more), %3 the successes expected, as a decimal; %4 in %5 the share of evenings with the same chances that went worse, e.g. &quot;9 in 10&quot;; %6 the p-value with its sign, e.g. &quot;= 0.21&quot; or &quot;&lt; 0.001&quot;.</extracomment>
        <translation>
            <numerusform>%1 success in %2 rolls where %3 were expected: a luckier evening than about %4 in %5 (p %6)</numerusform>
            <numerusform>%1 successes in %2 rolls where %3 were expected: a luckier evening than about %4 in %5 (p %6)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 successes in %2 rolls where %3 were expected: an unluckier evening than about %4 in %5 (p %6)</source>
        <extracomment>%n and %1 the successes, %2 the rolls (10 or more), %3 the successes expected, as a decimal; %4 in %5 the share of evenings with the same chances that went better, e.g. &quot;9 in 10&quot;; %6 the p-value with its sign, e.g. &quot;= 0.21&quot; or &quot;&lt; 0.001&quot;.</extracomment>
        <translation>
            <numerusform>%1 success in %2 rolls where %3 were expected: an unluckier evening than about %4 in %5 (p %6)</numerusform>
            <numerusform>%1 successes in %2 rolls where %3 were expected: an unluckier evening than about %4 in %5 (p %6)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PoolChanceText</name>
    <message numerus="yes">
        <source>width %1 needs at least %n dice</source>
        <extracomment>Why a chance is 0%: the Required Width (%1) is more dice than the pool holds; %1 is also the least number of dice, e.g. &quot;width 6 needs at least 6 dice&quot;.</extracomment>
        <translation>
            <numerusform>width %1 needs at least %n die</numerusform>
            <numerusform>width %1 needs at least %n dice</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 dice, more than the %2 a roll allows</source>
        <extracomment>Why there is no chance: %1 is the pool&apos;s number of dice, more than %2, the most a roll takes (10).</extracomment>
        <translation>
            <numerusform>%1 die, more than the %2 a roll allows</numerusform>
            <numerusform>%1 dice, more than the %2 a roll allows</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PoolLimit</name>
    <message numerus="yes">
        <source>The pool has %1 dice, more than the %2 a roll allows.</source>
        <extracomment>%1 is the pool&apos;s number of dice (more than ten), %2 the most a roll takes (10).</extracomment>
        <translation>
            <numerusform>The pool has %1 dice, more than the %2 a roll allows.</numerusform>
            <numerusform>The pool has %1 dice, more than the %2 a roll allows.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PoolStore</name>
    <message numerus="yes">
        <source>%1 Pools left out, as they could not be read: %n.</source>
        <extracomment>%1 is the sentence that says the file is of a newer format; %n how many of its pools could not be read.</extracomment>
        <translation>
            <numerusform>%1 One pool left out, as it could not be read.</numerusform>
            <numerusform>%1 Pools left out, as they could not be read: %n.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Pools left out of the file of saved pools &quot;%1&quot;, as they could not be read: %n. A pool cannot be read when a number is out of its range, it has more than ten dice, or its name is missing, breaks the rules for names or is given twice.</source>
        <extracomment>%1 is the file, %n how many of its pools could not be read.</extracomment>
        <translation>
            <numerusform>One pool left out of the file of saved pools &quot;%1&quot;, as it could not be read. A pool cannot be read when a number is out of its range, it has more than ten dice, or its name is missing, breaks the rules for names or is given twice.</numerusform>
            <numerusform>Pools left out of the file of saved pools &quot;%1&quot;, as they could not be read: %n. A pool cannot be read when a number is out of its range, it has more than ten dice, or its name is missing, breaks the rules for names or is given twice.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RollHistory</name>
    <message numerus="yes">
        <source>%1 rolls</source>
        <extracomment>A count of rolls made, in the roll history&apos;s summary: &quot;12 rolls&quot;.</extracomment>
        <translation>
            <numerusform>%1 roll</numerusform>
            <numerusform>%1 rolls</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 successes</source>
        <extracomment>A count of rolls that succeeded, in the roll history&apos;s summary: &quot;7 successes&quot;.</extracomment>
        <translation>
            <numerusform>%1 success</numerusform>
            <numerusform>%1 successes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The latest %1 of the %2 rolls are listed.</source>
        <extracomment>Under the summary when the history holds fewer rolls than were made: %1 the rolls it lists, %2 the rolls made.</extracomment>
        <translation>
            <numerusform>The latest %1 of the %2 rolls is listed.</numerusform>
            <numerusform>The latest %1 of the %2 rolls are listed.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RollReading</name>
    <message numerus="yes">
        <source>%n dice + %1 hard + %2 wiggle, width %3, difficulty %4</source>
        <extracomment>A pool in a copied roll: %n the dice rolled, %1 the hard dice (dice that always show 10), %2 the wiggle dice (dice that match any value), %3 the Required Width (how many dice must show one value), %4 the Difficulty (the lowest value that counts).</extracomment>
        <translation>
            <numerusform>%n die + %1 hard + %2 wiggle, width %3, difficulty %4</numerusform>
            <numerusform>%n dice + %1 hard + %2 wiggle, width %3, difficulty %4</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n dice + %1 hard, width %2, difficulty %3</source>
        <extracomment>A pool in a copied roll: %n the dice rolled, %1 the hard dice (dice that always show 10), %2 the Required Width, %3 the Difficulty.</extracomment>
        <translation>
            <numerusform>%n die + %1 hard, width %2, difficulty %3</numerusform>
            <numerusform>%n dice + %1 hard, width %2, difficulty %3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n dice + %1 wiggle, width %2, difficulty %3</source>
        <extracomment>A pool in a copied roll: %n the dice rolled, %1 the wiggle dice (dice that match any value), %2 the Required Width, %3 the Difficulty.</extracomment>
        <translation>
            <numerusform>%n die + %1 wiggle, width %2, difficulty %3</numerusform>
            <numerusform>%n dice + %1 wiggle, width %2, difficulty %3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n dice, width %1, difficulty %2</source>
        <extracomment>A pool in a copied roll: %n the dice rolled, %1 the Required Width (how many dice must show one value), %2 the Difficulty (the lowest value that counts).</extracomment>
        <translation>
            <numerusform>%n die, width %1, difficulty %2</numerusform>
            <numerusform>%n dice, width %1, difficulty %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 %2s</source>
        <extracomment>A set in words: %1 how many dice, in words (&quot;four&quot;), %2 the face they show (&quot;10&quot;), as in &quot;four 10s&quot;. The form goes by how many dice, always two or more.</extracomment>
        <translation>
            <numerusform>%1 %2s</numerusform>
            <numerusform>%1 %2s</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, the wiggle die as %2</source>
        <extracomment>The best set of a success and where the wiggle dice went: %1 the set in words, e.g. &quot;four 10s&quot;, %2 the face the wiggle dice count as, e.g. &quot;10&quot;.</extracomment>
        <translation>
            <numerusform>%1, the wiggle die as %2</numerusform>
            <numerusform>%1, the %n wiggle dice as %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1; the wiggle die as %2</source>
        <extracomment>Why a roll failed, then where its wiggle dice went: %1 the reason, %2 the face they count as, that of the widest set.</extracomment>
        <translation>
            <numerusform>%1; the wiggle die as %2</numerusform>
            <numerusform>%1; the %n wiggle dice as %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A success needs a set of %n or more dice at %1 or higher: %2 or better.</source>
        <extracomment>The result line&apos;s tooltip: %n the Required Width, %1 the Difficulty, %2 the least set that succeeds, e.g. &quot;3×6&quot;.</extracomment>
        <translation>
            <numerusform>A success needs a set of %n or more dice at %1 or higher: %2 or better.</numerusform>
            <numerusform>A success needs a set of %n or more dice at %1 or higher: %2 or better.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SavedPool</name>
    <message numerus="yes">
        <source>The name has %n characters; a name may have at most %1.</source>
        <extracomment>%1 is the most characters a name may have (80).</extracomment>
        <translation>
            <numerusform>The name has %n character; a name may have at most %1.</numerusform>
            <numerusform>The name has %n characters; a name may have at most %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 dice, width %2, difficulty %3</source>
        <extracomment>The name a pool is offered under, e.g. &quot;6 dice, width 2, difficulty 4&quot;: how many dice are rolled, the Required Width (how many dice must show one value) and the Difficulty (the lowest value that counts).</extracomment>
        <translation>
            <numerusform>%1 die, width %2, difficulty %3</numerusform>
            <numerusform>%1 dice, width %2, difficulty %3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 dice, %2 hard, width %3, difficulty %4</source>
        <extracomment>The name a pool is offered under: %1 the dice rolled, %2 the hard dice (dice that always show 10), %3 the Required Width, %4 the Difficulty.</extracomment>
        <translation>
            <numerusform>%1 die, %2 hard, width %3, difficulty %4</numerusform>
            <numerusform>%1 dice, %2 hard, width %3, difficulty %4</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 dice, %2 wiggle, width %3, difficulty %4</source>
        <extracomment>The name a pool is offered under: %1 the dice rolled, %2 the wiggle dice (dice that match any value), %3 the Required Width, %4 the Difficulty.</extracomment>
        <translation>
            <numerusform>%1 die, %2 wiggle, width %3, difficulty %4</numerusform>
            <numerusform>%1 dice, %2 wiggle, width %3, difficulty %4</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 dice, %2 hard, %3 wiggle, width %4, difficulty %5</source>
        <extracomment>A pool&apos;s five numbers: %1 the dice rolled, %2 the hard dice (dice that always show 10), %3 the wiggle dice (dice that match any value), %4 the Required Width (how many dice must show one value), %5 the Difficulty (the lowest value that counts).</extracomment>
        <translation>
            <numerusform>%1 die, %2 hard, %3 wiggle, width %4, difficulty %5</numerusform>
            <numerusform>%1 dice, %2 hard, %3 wiggle, width %4, difficulty %5</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Settling</name>
    <message numerus="yes">
        <source>After %1 rolls the estimate is %2, the exact chance %3; no roll of this pool can come out otherwise.</source>
        <comment>%1 is a count of rolls</comment>
        <translation>
            <numerusform>After %1 roll the estimate is %2, the exact chance %3; no roll of this pool can come out otherwise.</numerusform>
            <numerusform>After %1 rolls the estimate is %2, the exact chance %3; no roll of this pool can come out otherwise.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>After %1 rolls the estimate is %2, the exact chance %3; at this count 95% of estimates lie within %4 points of it.</source>
        <comment>%1 is a count of rolls</comment>
        <translation>
            <numerusform>After %1 roll the estimate is %2, the exact chance %3; at this count 95% of estimates lie within %4 points of it.</numerusform>
            <numerusform>After %1 rolls the estimate is %2, the exact chance %3; at this count 95% of estimates lie within %4 points of it.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>No estimate: the pool has %1 dice, more than the %2 a roll allows.</source>
        <extracomment>%1 is the pool&apos;s number of dice, %2 the most a roll takes (10).</extracomment>
        <translation>
            <numerusform>No estimate: the pool has %1 dice, more than the %2 a roll allows.</numerusform>
            <numerusform>No estimate: the pool has %1 dice, more than the %2 a roll allows.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>vorlane::TChanceByDiceModel</name>
    <message numerus="yes">
        <source>* Width %1 needs at least %n dice in the pool.</source>
        <extracomment>Under the table: what the star after a 0% stands for; %1 is the Required Width, which is also the least number of dice that can make a set that wide.</extracomment>
        <translation>
            <numerusform>* Width %1 needs at least %n die in the pool.</numerusform>
            <numerusform>* Width %1 needs at least %n dice in the pool.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n dice</source>
        <extracomment>A row of the table: how many dice are rolled, 2 to 10.</extracomment>
        <translation>
            <numerusform>%n die</numerusform>
            <numerusform>%n dice</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>vorlane::TRollShapeModel</name>
    <message numerus="yes">
        <source>a roll of %1 dice has no set wider than %1</source>
        <extracomment>Why a width of the best set never comes up: %1 the pool&apos;s dice, e.g. &quot;a roll of 5 dice has no set wider than 5&quot;.</extracomment>
        <translation>
            <numerusform>a roll of %1 die has no set wider than %1</numerusform>
            <numerusform>a roll of %1 dice has no set wider than %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A roll of %1 dice has no set wider than %1.</source>
        <extracomment>Under the table of the best set&apos;s width: %1 the pool&apos;s dice.</extracomment>
        <translation>
            <numerusform>A roll of %1 die has no set wider than %1.</numerusform>
            <numerusform>A roll of %1 dice has no set wider than %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>vorlane::TTypedRollBox</name>
    <message numerus="yes">
        <source>%n faces, 1 to 10, 0 for 10, separated by spaces or commas.</source>
        <extracomment>What the field of a typed roll expects, heard with it: %n the dice rolled; a ten-sided die that shows 0 stands for 10.</extracomment>
        <translation>
            <numerusform>%n face, 1 to 10, 0 for 10, separated by spaces or commas.</numerusform>
            <numerusform>%n faces, 1 to 10, 0 for 10, separated by spaces or commas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Nothing typed: type the faces of the %n dice rolled.</source>
        <extracomment>A typed roll with nothing typed; %n the dice rolled.</extracomment>
        <translation>
            <numerusform>Nothing typed: type the face of the %n die rolled.</numerusform>
            <numerusform>Nothing typed: type the faces of the %n dice rolled.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Too many faces: %1 typed for the %n dice rolled.</source>
        <extracomment>%1 is how many faces were typed, %n how many dice the pool rolls (fewer).</extracomment>
        <translation>
            <numerusform>Too many faces: %1 typed for the %n die rolled.</numerusform>
            <numerusform>Too many faces: %1 typed for the %n dice rolled.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Too few faces: %1 typed for the %n dice rolled.</source>
        <extracomment>%1 is how many faces were typed, %n how many dice the pool rolls (more).</extracomment>
        <translation>
            <numerusform>Too few faces: %1 typed for the %n die rolled.</numerusform>
            <numerusform>Too few faces: %1 typed for the %n dice rolled.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>vorlane::TfrmChances</name>
    <message numerus="yes">
        <source>No chances: the pool has %1 dice, more than the %2 a roll allows.</source>
        <extracomment>%1 is the pool&apos;s number of dice, %2 the most a roll takes (10).</extracomment>
        <translation>
            <numerusform>No chances: the pool has %1 dice, more than the %2 a roll allows.</numerusform>
            <numerusform>No chances: the pool has %1 dice, more than the %2 a roll allows.</numerusform>
        </translation>
    </message>
</context>
</TS>
