<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en_US">
<context>
    <name>Scripts</name>
    <message>
        <source>interface_order_%1</source>
        <translation>第%1</translation>
    </message>
</context>
</TS>
