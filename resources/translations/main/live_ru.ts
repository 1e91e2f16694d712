<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="zh_CN">
<context>
    <name>ApowerMirror</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Calorix</source>
        <translation>Calorix</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Камера</translation>
    </message>
    <message>
        <source>设备正在连接中，在此期间请勿拔掉设备!</source>
        <translation>Устройство подключается. Не отключайте его в это время!</translation>
    </message>
    <message>
        <source>连接错误</source>
        <translation>Ошибка подключения</translation>
    </message>
</context>
</TS>
