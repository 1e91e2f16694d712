<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="zh_CN">
<context>
    <name>Calorix</name>
    <message>
        <source>无法分析图片“%1”：相机型号“%2”未知。</source>
        <translation>Das Bild „%1“ kann nicht analysiert werden: Das Kameramodell „%2“ ist unbekannt.</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
</context>
<context>
    <name>tTabwidget</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>浏览档案</source>
        <translation>Archiv</translation>
    </message>
    <message>
        <source>实时投屏</source>
        <translation>Live-Bild</translation>
    </message>
    <message>
        <source>照片/影片分析</source>
        <translation>Foto-/Videoanalyse</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Einstellungen</translation>
    </message>
</context>
</TS>
