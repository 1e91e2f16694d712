<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="zh_CN">
<context>
    <name>Setting</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>温度单位</source>
        <translation>Unidad de temperatura</translation>
    </message>
    <message>
        <source>℃</source>
        <translation>℃</translation>
    </message>
    <message>
        <source>距离单位</source>
        <translation>Unidad de distancia</translation>
    </message>
    <message>
        <source>m</source>
        <translation>m</translation>
    </message>
    <message>
        <source>软件手册</source>
        <translation>Manual del software</translation>
    </message>
    <message>
        <source>语言(Language)</source>
        <translation>Idioma (Language)</translation>
    </message>
    <message>
        <source>中文</source>
        <translation>Chino</translation>
    </message>
    <message>
        <source>PDF模板</source>
        <translation>Plantilla PDF</translation>
    </message>
    <message>
        <source>PDF 1</source>
        <translation>PDF 1</translation>
    </message>
    <message>
        <source>公司名称</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Norvane</source>
        <translation>Norvane</translation>
    </message>
    <message>
        <source>默认相册路径</source>
        <translation>Carpeta de imágenes</translation>
    </message>
    <message>
        <source>默认PDF/Excel路径</source>
        <translation>Carpeta de PDF/Excel</translation>
    </message>
    <message>
        <source>选择文件夹</source>
        <translation>Elegir carpeta</translation>
    </message>
    <message>
        <source>单位:</source>
        <translation>Unidad:</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>语言:(重启软件生效!)</source>
        <translation>Idioma: (¡surte efecto tras reiniciar!)</translation>
    </message>
    <message>
        <source>找不到软件手册：
%1</source>
        <translation>No se encontró el manual del software:
%1</translation>
    </message>
    <message>
        <source>无法打开软件手册：
%1
没有可以打开PDF文件的程序。</source>
        <translation>No se puede abrir el manual del software:
%1
No se encontró ningún programa para abrir archivos PDF.</translation>
    </message>
</context>
</TS>
