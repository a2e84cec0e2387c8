<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>Line</name>
    <message numerus="yes">
        <source>%n processes of other users could not be checked: one of them may have the port open too</source>
        <extracomment>%n processes could not be looked into. In English one is &quot;1 process of another user could not be checked: it may have the port open too&quot;.</extracomment>
        <translation>
            <numerusform>%n process of another user could not be checked: it may have the port open too</numerusform>
            <numerusform>%n processes of other users could not be checked: one of them may have the port open too</numerusform>
        </translation>
    </message>
</context>
</TS>
