<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="zh_CN">
<context>
    <name>Setting</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>温度单位</source>
        <translation>Temperatureinheit</translation>
    </message>
    <message>
        <source>℃</source>
        <translation>℃</translation>
    </message>
    <message>
        <source>距离单位</source>
        <translation>Entfernungseinheit</translation>
    </message>
    <message>
        <source>m</source>
        <translation>m</translation>
    </message>
    <message>
        <source>软件手册</source>
        <translation>Handbuch</translation>
    </message>
    <message>
        <source>语言(Language)</source>
        <translation>Sprache (Language)</translation>
    </message>
    <message>
        <source>中文</source>
        <translation>Chinesisch</translation>
    </message>
    <message>
        <source>PDF模板</source>
        <translation>PDF-Vorlage</translation>
    </message>
    <message>
        <source>PDF 1</source>
        <translation>PDF 1</translation>
    </message>
    <message>
        <source>公司名称</source>
        <translation>Firma</translation>
    </message>
    <message>
        <source>Norvane</source>
        <translation>Norvane</translation>
    </message>
    <message>
        <source>默认相册路径</source>
        <translation>Standard-Bildordner</translation>
    </message>
    <message>
        <source>默认PDF/Excel路径</source>
        <translation>PDF/Excel-Ordner</translation>
    </message>
    <message>
        <source>选择文件夹</source>
        <translation>Ordner wählen</translation>
    </message>
    <message>
        <source>单位:</source>
        <translation>Einheit:</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>语言:(重启软件生效!)</source>
        <translation>Sprache: (wirkt nach einem Neustart!)</translation>
    </message>
    <message>
        <source>找不到软件手册：
%1</source>
        <translation>Das Handbuch wurde nicht gefunden:
%1</translation>
    </message>
    <message>
        <source>无法打开软件手册：
%1
没有可以打开PDF文件的程序。</source>
        <translation>Das Handbuch kann nicht geöffnet werden:
%1
Es wurde kein Programm zum Öffnen von PDF-Dateien gefunden.</translation>
    </message>
</context>
</TS>
