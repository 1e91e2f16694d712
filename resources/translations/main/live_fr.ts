<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="zh_CN">
<context>
    <name>ApowerMirror</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Calorix</source>
        <translation>Calorix</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Caméra</translation>
    </message>
    <message>
        <source>设备正在连接中，在此期间请勿拔掉设备!</source>
        <translation>Connexion de l'appareil en cours. Ne le débranchez pas pendant ce temps !</translation>
    </message>
    <message>
        <source>连接错误</source>
        <translation>Erreur de connexion</translation>
    </message>
</context>
</TS>
