<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="zh_CN">
<context>
    <name>Calorix</name>
    <message>
        <source>无法分析图片“%1”：相机型号“%2”未知。</source>
        <translation>Impossible d’analyser l’image « %1 » : le modèle de caméra « %2 » est inconnu.</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
</context>
<context>
    <name>tTabwidget</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>浏览档案</source>
        <translation>Archives</translation>
    </message>
    <message>
        <source>实时投屏</source>
        <translation>Direct</translation>
    </message>
    <message>
        <source>照片/影片分析</source>
        <translation>Analyse photo/vidéo</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Paramètres</translation>
    </message>
</context>
</TS>
