<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="zh_CN">
<context>
    <name>FunScale</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
</context>
<context>
    <name>ImageAnalysis</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>读取</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>储存</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>另存</source>
        <translation>Kopie</translation>
    </message>
    <message>
        <source>导出PDF</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>180翻转</source>
        <translation>Drehen</translation>
    </message>
    <message>
        <source>水平对调</source>
        <translation>Spiegeln</translation>
    </message>
    <message>
        <source>复原</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>恢复</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>图片名称</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>文件大小</source>
        <translation>Größe</translation>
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
        <source>备注：</source>
        <translation>Notiz:</translation>
    </message>
    <message>
        <source>0:00/0:00</source>
        <translation>0:00/0:00</translation>
    </message>
    <message>
        <source>温度</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>中心点:</source>
        <translation>Mitte:</translation>
    </message>
    <message>
        <source>最大值:</source>
        <translation>Maximum:</translation>
    </message>
    <message>
        <source>最小值:</source>
        <translation>Minimum:</translation>
    </message>
    <message>
        <source>测温参数</source>
        <translation>Messparameter</translation>
    </message>
    <message>
        <source>发射率：</source>
        <translation>Emissionsgrad:</translation>
    </message>
    <message>
        <source>融合度：</source>
        <translation>Überblendung:</translation>
    </message>
    <message>
        <source>距离值：</source>
        <translation>Abstand:</translation>
    </message>
    <message>
        <source>矩形工具</source>
        <translation>Rechteckwerkzeug</translation>
    </message>
    <message>
        <source>线工具</source>
        <translation>Linienwerkzeug</translation>
    </message>
    <message>
        <source>点工具</source>
        <translation>Punktwerkzeug</translation>
    </message>
    <message>
        <source>圆形工具</source>
        <translation>Kreiswerkzeug</translation>
    </message>
    <message>
        <source>超出工具数目!</source>
        <translation>Zu viele Werkzeuge!</translation>
    </message>
    <message>
        <source>测温工具</source>
        <translation>Messwerkzeuge</translation>
    </message>
    <message>
        <source>需要两个工具!</source>
        <translation>Zwei Werkzeuge erforderlich!</translation>
    </message>
    <message>
        <source>打开文件</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>图片读取</source>
        <translation>Bild öffnen</translation>
    </message>
    <message>
        <source>请选择</source>
        <translation>Bitte ein Bild der Kamera </translation>
    </message>
    <message>
        <source>图片!</source>
        <translation> wählen!</translation>
    </message>
    <message>
        <source>保存文件</source>
        <translation>Datei speichern</translation>
    </message>
    <message>
        <source>请输入：</source>
        <translation>Bitte eingeben:</translation>
    </message>
    <message>
        <source>功能未开放!</source>
        <translation>Diese Funktion ist noch nicht verfügbar!</translation>
    </message>
    <message>
        <source>MIN:</source>
        <translation>MIN:</translation>
    </message>
    <message>
        <source>AVG:</source>
        <translation>MITTEL:</translation>
    </message>
    <message>
        <source>%1 已存在。要替换它吗?</source>
        <translation>%1 ist bereits vorhanden. Möchten Sie die Datei ersetzen?</translation>
    </message>
    <message>
        <source>文件写入失败!</source>
        <translation>Die Datei konnte nicht geschrieben werden!</translation>
    </message>
</context>
<context>
    <name>MenuAnalysis</name>
    <message>
        <source>标记工具</source>
        <translation>Marker</translation>
    </message>
    <message>
        <source>图像模式</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>色板切换</source>
        <translation>Palette</translation>
    </message>
    <message>
        <source>测温工具</source>
        <translation>Messen</translation>
    </message>
    <message>
        <source>色条工具</source>
        <translation>Skala</translation>
    </message>
</context>
<context>
    <name>MenuCentre</name>
    <message>
        <source>中心点</source>
        <translation>Mitte</translation>
    </message>
    <message>
        <source>高温点</source>
        <translation>Heißester Punkt</translation>
    </message>
    <message>
        <source>低温点</source>
        <translation>Kältester Punkt</translation>
    </message>
    <message>
        <source>温度值</source>
        <translation>Temperaturwerte</translation>
    </message>
</context>
<context>
    <name>MenuImage</name>
    <message>
        <source>热成像</source>
        <translation>Wärmebild</translation>
    </message>
    <message>
        <source>可见光</source>
        <translation>Sichtbild</translation>
    </message>
    <message>
        <source>融合图</source>
        <translation>Überblendung</translation>
    </message>
    <message>
        <source>画中画</source>
        <translation>Bild im Bild</translation>
    </message>
</context>
<context>
    <name>MenuPalette</name>
    <message>
        <source>白热</source>
        <translation>Weiß heiß</translation>
    </message>
    <message>
        <source>红热</source>
        <translation>Rot heiß</translation>
    </message>
    <message>
        <source>铁红</source>
        <translation>Eisen</translation>
    </message>
    <message>
        <source>黑热</source>
        <translation>Schwarz heiß</translation>
    </message>
    <message>
        <source>高彩虹</source>
        <translation>Regenbogen HK</translation>
    </message>
    <message>
        <source>熔岩</source>
        <translation>Lava</translation>
    </message>
    <message>
        <source>彩虹</source>
        <translation>Regenbogen</translation>
    </message>
</context>
<context>
    <name>MenuScale</name>
    <message>
        <source>自动等温</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>比例等温</source>
        <translation>Proportional</translation>
    </message>
    <message>
        <source>向下等温</source>
        <translation>Isotherme unten</translation>
    </message>
    <message>
        <source>向上等温</source>
        <translation>Isotherme oben</translation>
    </message>
    <message>
        <source>区间等温</source>
        <translation>Isothermenbereich</translation>
    </message>
    <message>
        <source>手动等温</source>
        <translation>Manuell</translation>
    </message>
</context>
<context>
    <name>MenuTool</name>
    <message>
        <source>点</source>
        <translation>Punkt</translation>
    </message>
    <message>
        <source>线</source>
        <translation>Linie</translation>
    </message>
    <message>
        <source>矩形</source>
        <translation>Rechteck</translation>
    </message>
    <message>
        <source>圆形</source>
        <translation>Kreis</translation>
    </message>
    <message>
        <source>区域对比</source>
        <translation>Vergleich</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Löschen</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
</context>
<context>
    <name>PictureStatus</name>
    <message>
        <source>无法打开图片文件。</source>
        <extracomment>Opening a thermal picture file failed (missing or unreadable).</extracomment>
        <translation>Die Bilddatei kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>图片文件不完整，无法读取。</source>
        <extracomment>The file is shorter than any complete thermal picture.</extracomment>
        <translation>Die Bilddatei ist unvollständig und kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>图片文件已损坏（相机数据长度无效），无法读取。</source>
        <extracomment>The length of the camera data at the end of the file is impossible.</extracomment>
        <translation>Die Bilddatei ist beschädigt (ungültige Länge der Kameradaten) und kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>图片文件已损坏（可见光照片长度无效），无法读取。</source>
        <extracomment>The length of the visible-light photo in the file is impossible.</extracomment>
        <translation>Die Bilddatei ist beschädigt (ungültige Länge des Sichtbilds) und kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>读取图片文件时出错。</source>
        <translation>Beim Lesen der Bilddatei ist ein Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>无法读取当前图片文件，未保存，所有文件保持不变。</source>
        <extracomment>Saving: the open picture could not be read again; no file was changed.</extracomment>
        <translation>Die aktuelle Bilddatei kann nicht gelesen werden. Es wurde nichts gespeichert; alle Dateien sind unverändert.</translation>
    </message>
    <message>
        <source>没有完整的温度数据，未保存，所有文件保持不变。</source>
        <extracomment>Saving: there is no complete temperature frame to store.</extracomment>
        <translation>Die Temperaturdaten sind unvollständig. Es wurde nichts gespeichert; alle Dateien sind unverändert.</translation>
    </message>
    <message>
        <source>无法生成图片数据，未保存，所有文件保持不变。</source>
        <extracomment>Saving: the view or the visible-light photo could not be encoded as JPEG.</extracomment>
        <translation>Die Bilddaten können nicht erzeugt werden. Es wurde nichts gespeichert; alle Dateien sind unverändert.</translation>
    </message>
    <message>
        <source>无法写入图片文件，未保存，所有文件保持不变。</source>
        <extracomment>Saving: writing the new file failed (read-only folder, full disk...).</extracomment>
        <translation>Die Bilddatei kann nicht geschrieben werden. Es wurde nichts gespeichert; alle Dateien sind unverändert.</translation>
    </message>
</context>
</TS>
