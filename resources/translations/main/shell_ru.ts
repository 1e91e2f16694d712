<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="zh_CN">
<context>
    <name>Calorix</name>
    <message>
        <source>无法分析图片“%1”：相机型号“%2”未知。</source>
        <translation>Невозможно проанализировать снимок «%1»: модель камеры «%2» неизвестна.</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
</context>
<context>
    <name>tTabwidget</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>浏览档案</source>
        <translation>Архив</translation>
    </message>
    <message>
        <source>实时投屏</source>
        <translation>Трансляция</translation>
    </message>
    <message>
        <source>照片/影片分析</source>
        <translation>Анализ фото/видео</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Настройки</translation>
    </message>
</context>
</TS>
