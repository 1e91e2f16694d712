<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="zh_CN">
<context>
    <name>ApowerMirror</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Calorix</source>
        <translation>Calorix</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>设备正在连接中，在此期间请勿拔掉设备!</source>
        <translation>Das Gerät wird verbunden. Bitte währenddessen nicht abziehen!</translation>
    </message>
    <message>
        <source>连接错误</source>
        <translation>Verbindungsfehler</translation>
    </message>
</context>
</TS>
