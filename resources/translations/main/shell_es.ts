<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="zh_CN">
<context>
    <name>Calorix</name>
    <message>
        <source>无法分析图片“%1”：相机型号“%2”未知。</source>
        <translation>No se puede analizar la imagen «%1»: el modelo de cámara «%2» es desconocido.</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
</context>
<context>
    <name>tTabwidget</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>浏览档案</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>实时投屏</source>
        <translation>En directo</translation>
    </message>
    <message>
        <source>照片/影片分析</source>
        <translation>Análisis de foto/vídeo</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Ajustes</translation>
    </message>
</context>
</TS>
