<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>Setting</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>温度单位</source>
        <translation>Temperature unit</translation>
    </message>
    <message>
        <source>℃</source>
        <translation>℃</translation>
    </message>
    <message>
        <source>距离单位</source>
        <translation>Distance unit</translation>
    </message>
    <message>
        <source>m</source>
        <translation>m</translation>
    </message>
    <message>
        <source>软件手册</source>
        <translation>Software manual</translation>
    </message>
    <message>
        <source>语言(Language)</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>中文</source>
        <translation>Chinese</translation>
    </message>
    <message>
        <source>PDF模板</source>
        <translation>PDF template</translation>
    </message>
    <message>
        <source>PDF 1</source>
        <translation>PDF 1</translation>
    </message>
    <message>
        <source>公司名称</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Norvane</source>
        <translation>Norvane</translation>
    </message>
    <message>
        <source>默认相册路径</source>
        <translation>Default picture folder</translation>
    </message>
    <message>
        <source>默认PDF/Excel路径</source>
        <translation>Default PDF/Excel folder</translation>
    </message>
    <message>
        <source>选择文件夹</source>
        <translation>Choose folder</translation>
    </message>
    <message>
        <source>单位:</source>
        <translation>Unit:</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>语言:(重启软件生效!)</source>
        <translation>Language: (takes effect after a restart!)</translation>
    </message>
    <message>
        <source>找不到软件手册：
%1</source>
        <translation>The software manual was not found:
%1</translation>
    </message>
    <message>
        <source>无法打开软件手册：
%1
没有可以打开PDF文件的程序。</source>
        <translation>The software manual cannot be opened:
%1
No program to open PDF files was found.</translation>
    </message>
</context>
</TS>
