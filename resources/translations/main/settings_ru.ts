<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="zh_CN">
<context>
    <name>Setting</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>温度单位</source>
        <translation>Единица температуры</translation>
    </message>
    <message>
        <source>℃</source>
        <translation>℃</translation>
    </message>
    <message>
        <source>距离单位</source>
        <translation>Единица расстояния</translation>
    </message>
    <message>
        <source>m</source>
        <translation>m</translation>
    </message>
    <message>
        <source>软件手册</source>
        <translation>Руководство</translation>
    </message>
    <message>
        <source>语言(Language)</source>
        <translation>Язык (Language)</translation>
    </message>
    <message>
        <source>中文</source>
        <translation>Китайский</translation>
    </message>
    <message>
        <source>PDF模板</source>
        <translation>Шаблон PDF</translation>
    </message>
    <message>
        <source>PDF 1</source>
        <translation>PDF 1</translation>
    </message>
    <message>
        <source>公司名称</source>
        <translation>Компания</translation>
    </message>
    <message>
        <source>Norvane</source>
        <translation>Norvane</translation>
    </message>
    <message>
        <source>默认相册路径</source>
        <translation>Папка снимков</translation>
    </message>
    <message>
        <source>默认PDF/Excel路径</source>
        <translation>Папка PDF/Excel</translation>
    </message>
    <message>
        <source>选择文件夹</source>
        <translation>Выбор папки</translation>
    </message>
    <message>
        <source>单位:</source>
        <translation>Единица:</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>语言:(重启软件生效!)</source>
        <translation>Язык: (вступит в силу после перезапуска!)</translation>
    </message>
    <message>
        <source>找不到软件手册：
%1</source>
        <translation>Руководство не найдено:
%1</translation>
    </message>
    <message>
        <source>无法打开软件手册：
%1
没有可以打开PDF文件的程序。</source>
        <translation>Не удалось открыть руководство:
%1
Не найдена программа для открытия файлов PDF.</translation>
    </message>
</context>
</TS>
