<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>EstimateTip</name>
    <message numerus="yes">
        <source>No estimate: the pool has %1 dice, more than the %2 a roll allows.</source>
        <extracomment>%1 is the pool&apos;s number of dice (more than ten), %2 the most a roll takes (10).</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PoolLimit</name>
    <message numerus="yes">
        <source>The pool has %1 dice, more than the %2 a roll allows.</source>
        <extracomment>%1 is the pool&apos;s number of dice (more than ten), %2 the most a roll takes (10).</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PoolStore</name>
    <message numerus="yes">
        <source>Pools left out of the file of saved pools &quot;%1&quot;, as they could not be read: %n. A pool cannot be read when a number is out of its range, it has more than ten dice, or its name is missing, too long or given twice.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Pools left out, as they could not be read: %n.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SavedPool</name>
    <message numerus="yes">
        <source>The name has %n characters; a name may have at most %1.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Settling</name>
    <message numerus="yes">
        <source>After %1 rolls the estimate is %2, the exact chance %3; no roll of this pool can come out otherwise.</source>
        <comment>%1 is a count of rolls</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>After %1 rolls the estimate is %2, the exact chance %3; at this count 95% of estimates lie within %4 points of it.</source>
        <comment>%1 is a count of rolls</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
</TS>
