<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>Calorix</name>
    <message>
        <source>无法分析图片“%1”：相机型号“%2”未知。</source>
        <translation>Cannot analyse the picture “%1”: the camera model “%2” is unknown.</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>tTabwidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>浏览档案</source>
        <translation>Browse Archive</translation>
    </message>
    <message>
        <source>实时投屏</source>
        <translation>Live View</translation>
    </message>
    <message>
        <source>照片/影片分析</source>
        <translation>Photo/Video Analysis</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Settings</translation>
    </message>
</context>
</TS>
