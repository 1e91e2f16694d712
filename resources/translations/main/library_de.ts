<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="zh_CN">
<context>
    <name>FolderButton</name>
    <message>
        <source>新建</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>重命名</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>打开文件夹所在位置</source>
        <translation>Speicherort öffnen</translation>
    </message>
</context>
<context>
    <name>ImageSys</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message numerus="yes">
        <source>此文件夹中有 %n 个图片文件因文件名无法识别而未列出</source>
        <translation>
            <numerusform>%n Bilddatei in diesem Ordner wird nicht angezeigt: Ihr Name ist nicht lesbar</numerusform>
            <numerusform>%n Bilddateien in diesem Ordner werden nicht angezeigt: Ihre Namen sind nicht lesbar</numerusform>
        </translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>粘贴</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>剪切</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>重新命名</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>全部选择</source>
        <translation>Alle wählen</translation>
    </message>
    <message>
        <source>全部取消</source>
        <translation>Keine wählen</translation>
    </message>
    <message>
        <source>Calorix</source>
        <translation>Calorix</translation>
    </message>
    <message>
        <source>我的电脑</source>
        <translation>Dieser PC</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>文件大小</source>
        <translation>Dateigröße</translation>
    </message>
    <message>
        <source>红外分辨率</source>
        <translation>IR-Auflösung</translation>
    </message>
    <message>
        <source>拍摄时间</source>
        <translation>Aufnahme</translation>
    </message>
    <message>
        <source>修改时间</source>
        <translation>Geändert</translation>
    </message>
    <message>
        <source>备注</source>
        <translation>Notiz</translation>
    </message>
    <message>
        <source>新建</source>
        <translation>Neuer Ordner</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>选择全部</source>
        <translation>Alle wählen</translation>
    </message>
    <message>
        <source>重命名</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>打开文件夹所在位置</source>
        <translation>Speicherort öffnen</translation>
    </message>
    <message>
        <source>文件错误！</source>
        <translation>Dateifehler!</translation>
    </message>
    <message>
        <source>路径错误！</source>
        <translation>Kein Zielordner!</translation>
    </message>
    <message>
        <source>分类文件夹无法粘贴！</source>
        <translation>In Kameraordner kann nicht eingefügt werden!</translation>
    </message>
    <message>
        <source>粘贴提示</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>存在重名文件</source>
        <translation>Eine Datei dieses Namens existiert</translation>
    </message>
    <message>
        <source>覆盖</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>新建</source>
        <comment>paste under a new name</comment>
        <translation>Beide behalten</translation>
    </message>
    <message>
        <source>跳过</source>
        <translation>Überspringen</translation>
    </message>
    <message>
        <source>命名错误！</source>
        <translation>Ungültiger Name!</translation>
    </message>
    <message>
        <source>文件名太长！</source>
        <translation>Name zu lang!</translation>
    </message>
    <message>
        <source>命名已存在！</source>
        <translation>Name existiert bereits!</translation>
    </message>
    <message>
        <source>新建文件夹</source>
        <translation>Neuer Ordner</translation>
    </message>
    <message>
        <source>文件夹已存在</source>
        <translation>Ordner existiert</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>无法打开文件夹所在位置：
%1
没有能显示该文件夹的文件管理器。</source>
        <translation>Der Speicherort des Ordners konnte nicht geöffnet werden:
%1
Kein Dateimanager konnte diesen Ordner anzeigen.</translation>
    </message>
    <message>
        <source>请输入：</source>
        <translation>Eingabe:</translation>
    </message>
    <message>
        <source>选择文件夹</source>
        <translation>Ordner wählen</translation>
    </message>
    <message>
        <source>以下文件未能粘贴，原文件保留：
%1</source>
        <translation>Diese Dateien konnten nicht eingefügt werden; die Originale bleiben erhalten:
%1</translation>
    </message>
    <message>
        <source>以下文件已复制，但原文件未能删除：
%1</source>
        <translation>Diese Dateien wurden kopiert, aber die Originale konnten nicht entfernt werden:
%1</translation>
    </message>
    <message>
        <source>目标文件夹已不存在或不能粘贴，未粘贴任何文件：
%1</source>
        <translation>Der Zielordner ist nicht mehr vorhanden oder nimmt kein Einfügen mehr an; es wurde nichts eingefügt:
%1</translation>
    </message>
    <message>
        <source>以下文件未能删除：
%1</source>
        <translation>Diese Dateien konnten nicht gelöscht werden:
%1</translation>
    </message>
    <message>
        <source>未能重命名：%1</source>
        <translation>Umbenennen fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>未能创建文件夹：%1</source>
        <translation>Ordner konnte nicht erstellt werden: %1</translation>
    </message>
    <message>
        <source>文件夹未能完全删除：%1</source>
        <translation>Der Ordner konnte nicht vollständig gelöscht werden: %1</translation>
    </message>
    <message>
        <source>%1 SD卡QrCode损坏！</source>
        <translation>Die QR-Code-Datei auf der SD-Karte %1 ist beschädigt!</translation>
    </message>
    <message>
        <source>请拔插设备修复</source>
        <translation>Ziehen Sie das Gerät ab und stecken Sie es wieder ein, um den Fehler zu beheben.</translation>
    </message>
    <message>
        <source>没有权限删除：</source>
        <translation>Keine Berechtigung zum Löschen:</translation>
    </message>
    <message>
        <source>正在使用，无法删除：</source>
        <translation>In Verwendung, konnte nicht gelöscht werden:</translation>
    </message>
    <message>
        <source>磁盘只读，无法删除：</source>
        <translation>Auf einem schreibgeschützten Datenträger, konnte nicht gelöscht werden:</translation>
    </message>
    <message>
        <source>未能删除（%1）：</source>
        <translation>Konnte nicht gelöscht werden (%1):</translation>
    </message>
    <message>
        <source>隐藏的文件和文件夹不会删除：</source>
        <translation>Versteckte Dateien und Ordner werden nicht gelöscht:</translation>
    </message>
    <message>
        <source>设备、管道等特殊文件不会删除：</source>
        <translation>Spezialdateien wie Geräte und Pipes werden nicht gelöscht:</translation>
    </message>
</context>
</TS>
