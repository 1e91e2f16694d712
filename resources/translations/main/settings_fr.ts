<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="zh_CN">
<context>
    <name>Setting</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>温度单位</source>
        <translation>Unité de température</translation>
    </message>
    <message>
        <source>℃</source>
        <translation>℃</translation>
    </message>
    <message>
        <source>距离单位</source>
        <translation>Unité de distance</translation>
    </message>
    <message>
        <source>m</source>
        <translation>m</translation>
    </message>
    <message>
        <source>软件手册</source>
        <translation>Manuel du logiciel</translation>
    </message>
    <message>
        <source>语言(Language)</source>
        <translation>Langue (Language)</translation>
    </message>
    <message>
        <source>中文</source>
        <translation>Chinois</translation>
    </message>
    <message>
        <source>PDF模板</source>
        <translation>Modèle PDF</translation>
    </message>
    <message>
        <source>PDF 1</source>
        <translation>PDF 1</translation>
    </message>
    <message>
        <source>公司名称</source>
        <translation>Société</translation>
    </message>
    <message>
        <source>Norvane</source>
        <translation>Norvane</translation>
    </message>
    <message>
        <source>默认相册路径</source>
        <translation>Dossier des images</translation>
    </message>
    <message>
        <source>默认PDF/Excel路径</source>
        <translation>Dossier PDF/Excel</translation>
    </message>
    <message>
        <source>选择文件夹</source>
        <translation>Choisir un dossier</translation>
    </message>
    <message>
        <source>单位:</source>
        <translation>Unité :</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>语言:(重启软件生效!)</source>
        <translation>Langue : (effectif après redémarrage !)</translation>
    </message>
    <message>
        <source>找不到软件手册：
%1</source>
        <translation>Le manuel du logiciel est introuvable :
%1</translation>
    </message>
    <message>
        <source>无法打开软件手册：
%1
没有可以打开PDF文件的程序。</source>
        <translation>Impossible d'ouvrir le manuel du logiciel :
%1
Aucun programme pour ouvrir les fichiers PDF n'a été trouvé.</translation>
    </message>
</context>
</TS>
