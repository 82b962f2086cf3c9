<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en_US">
<context>
    <name>Scripts</name>
    <message>
        <source>interface_order_%1</source>
        <translation>%1º</translation>
    </message>
</context>
</TS>
