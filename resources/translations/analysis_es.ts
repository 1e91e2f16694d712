<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="zh_CN">
<context>
    <name>FunScale</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
</context>
<context>
    <name>ImageAnalysis</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>读取</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>储存</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>另存</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>导出PDF</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>180翻转</source>
        <translation>Girar</translation>
    </message>
    <message>
        <source>水平对调</source>
        <translation>Espejo</translation>
    </message>
    <message>
        <source>复原</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>恢复</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>图片名称</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>文件大小</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>红外分辨率</source>
        <translation>Resolución</translation>
    </message>
    <message>
        <source>拍摄时间</source>
        <translation>Tomada</translation>
    </message>
    <message>
        <source>修改时间</source>
        <translation>Editada</translation>
    </message>
    <message>
        <source>备注：</source>
        <translation>Nota:</translation>
    </message>
    <message>
        <source>0:00/0:00</source>
        <translation>0:00/0:00</translation>
    </message>
    <message>
        <source>温度</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>中心点:</source>
        <translation>Centro:</translation>
    </message>
    <message>
        <source>最大值:</source>
        <translation>Máximo:</translation>
    </message>
    <message>
        <source>最小值:</source>
        <translation>Mínimo:</translation>
    </message>
    <message>
        <source>测温参数</source>
        <translation>Parámetros de medición</translation>
    </message>
    <message>
        <source>发射率：</source>
        <translation>Emisividad:</translation>
    </message>
    <message>
        <source>融合度：</source>
        <translation>Fusión:</translation>
    </message>
    <message>
        <source>距离值：</source>
        <translation>Distancia:</translation>
    </message>
    <message>
        <source>矩形工具</source>
        <translation>Herramienta rectángulo</translation>
    </message>
    <message>
        <source>线工具</source>
        <translation>Herramienta línea</translation>
    </message>
    <message>
        <source>点工具</source>
        <translation>Herramienta punto</translation>
    </message>
    <message>
        <source>圆形工具</source>
        <translation>Herramienta círculo</translation>
    </message>
    <message>
        <source>超出工具数目!</source>
        <translation>¡Demasiadas herramientas!</translation>
    </message>
    <message>
        <source>测温工具</source>
        <translation>Herramientas de medición</translation>
    </message>
    <message>
        <source>需要两个工具!</source>
        <translation>¡Se necesitan dos herramientas!</translation>
    </message>
    <message>
        <source>打开文件</source>
        <translation>Abrir archivo</translation>
    </message>
    <message>
        <source>图片读取</source>
        <translation>Abrir imagen</translation>
    </message>
    <message>
        <source>请选择</source>
        <translation>¡Seleccione una imagen de la cámara </translation>
    </message>
    <message>
        <source>图片!</source>
        <translation>!</translation>
    </message>
    <message>
        <source>保存文件</source>
        <translation>Guardar archivo</translation>
    </message>
    <message>
        <source>请输入：</source>
        <translation>Introduzca:</translation>
    </message>
    <message>
        <source>功能未开放!</source>
        <translation>¡Esta función aún no está disponible!</translation>
    </message>
    <message>
        <source>MIN:</source>
        <translation>MÍN:</translation>
    </message>
    <message>
        <source>AVG:</source>
        <translation>PROM:</translation>
    </message>
    <message>
        <source>%1 已存在。要替换它吗?</source>
        <translation>%1 ya existe. ¿Desea reemplazarlo?</translation>
    </message>
    <message>
        <source>文件写入失败!</source>
        <translation>¡No se pudo escribir el archivo!</translation>
    </message>
    <message>
        <source>测试报告</source>
        <translation>Informe de prueba</translation>
    </message>
    <message>
        <source>文件名称:</source>
        <translation>Archivo:</translation>
    </message>
    <message>
        <source>QRCode:</source>
        <translation>Código QR:</translation>
    </message>
    <message>
        <source>公司名称:</source>
        <translation>Empresa:</translation>
    </message>
    <message>
        <source>测试用户:</source>
        <translation>Operador:</translation>
    </message>
    <message>
        <source>拍摄时间:</source>
        <translation>Captura:</translation>
    </message>
    <message>
        <source>导出时间:</source>
        <translation>Exportado:</translation>
    </message>
    <message>
        <source>讯息</source>
        <translation>Dato</translation>
    </message>
    <message>
        <source>详情</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>中心温</source>
        <translation>Centro</translation>
    </message>
    <message>
        <source>最高温</source>
        <translation>Máximo</translation>
    </message>
    <message>
        <source>最低温</source>
        <translation>Mínimo</translation>
    </message>
    <message>
        <source>发射率</source>
        <translation>Emisividad</translation>
    </message>
    <message>
        <source>分析对象</source>
        <translation>Herramienta</translation>
    </message>
    <message>
        <source>对比对象</source>
        <translation>Diferencia</translation>
    </message>
    <message>
        <source>平均温</source>
        <translation>Promedio</translation>
    </message>
    <message>
        <source>备注</source>
        <translation>Nota</translation>
    </message>
</context>
<context>
    <name>MenuAnalysis</name>
    <message>
        <source>标记工具</source>
        <translation>Marcas</translation>
    </message>
    <message>
        <source>图像模式</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>色板切换</source>
        <translation>Paleta</translation>
    </message>
    <message>
        <source>测温工具</source>
        <translation>Medir</translation>
    </message>
    <message>
        <source>色条工具</source>
        <translation>Escala</translation>
    </message>
</context>
<context>
    <name>MenuCentre</name>
    <message>
        <source>中心点</source>
        <translation>Centro</translation>
    </message>
    <message>
        <source>高温点</source>
        <translation>Punto caliente</translation>
    </message>
    <message>
        <source>低温点</source>
        <translation>Punto frío</translation>
    </message>
    <message>
        <source>温度值</source>
        <translation>Valores</translation>
    </message>
</context>
<context>
    <name>MenuImage</name>
    <message>
        <source>热成像</source>
        <translation>Térmica</translation>
    </message>
    <message>
        <source>可见光</source>
        <translation>Visible</translation>
    </message>
    <message>
        <source>融合图</source>
        <translation>Fusión</translation>
    </message>
    <message>
        <source>画中画</source>
        <translation>Imagen en imagen</translation>
    </message>
</context>
<context>
    <name>MenuPalette</name>
    <message>
        <source>白热</source>
        <translation>Blanco caliente</translation>
    </message>
    <message>
        <source>红热</source>
        <translation>Rojo caliente</translation>
    </message>
    <message>
        <source>铁红</source>
        <translation>Hierro</translation>
    </message>
    <message>
        <source>黑热</source>
        <translation>Negro caliente</translation>
    </message>
    <message>
        <source>高彩虹</source>
        <translation>Arcoíris AC</translation>
    </message>
    <message>
        <source>熔岩</source>
        <translation>Lava</translation>
    </message>
    <message>
        <source>彩虹</source>
        <translation>Arcoíris</translation>
    </message>
</context>
<context>
    <name>MenuScale</name>
    <message>
        <source>自动等温</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>比例等温</source>
        <translation>Proporcional</translation>
    </message>
    <message>
        <source>向下等温</source>
        <translation>Isoterma inferior</translation>
    </message>
    <message>
        <source>向上等温</source>
        <translation>Isoterma superior</translation>
    </message>
    <message>
        <source>区间等温</source>
        <translation>Intervalo isotermo</translation>
    </message>
    <message>
        <source>手动等温</source>
        <translation>Manual</translation>
    </message>
</context>
<context>
    <name>MenuTool</name>
    <message>
        <source>点</source>
        <translation>Punto</translation>
    </message>
    <message>
        <source>线</source>
        <translation>Línea</translation>
    </message>
    <message>
        <source>矩形</source>
        <translation>Rectángulo</translation>
    </message>
    <message>
        <source>圆形</source>
        <translation>Círculo</translation>
    </message>
    <message>
        <source>区域对比</source>
        <translation>Comparar</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Eliminar</translation>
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
    <name>PictureStatus</name>
    <message>
        <source>无法打开图片文件。</source>
        <extracomment>Opening a thermal picture file failed (missing or unreadable).</extracomment>
        <translation>No se puede abrir el archivo de imagen.</translation>
    </message>
    <message>
        <source>图片文件不完整，无法读取。</source>
        <extracomment>The file is shorter than any complete thermal picture.</extracomment>
        <translation>El archivo de imagen está incompleto y no se puede leer.</translation>
    </message>
    <message>
        <source>图片文件已损坏（相机数据长度无效），无法读取。</source>
        <extracomment>The length of the camera data at the end of the file is impossible.</extracomment>
        <translation>El archivo de imagen está dañado (longitud de los datos de la cámara no válida) y no se puede leer.</translation>
    </message>
    <message>
        <source>图片文件已损坏（可见光照片长度无效），无法读取。</source>
        <extracomment>The length of the visible-light photo in the file is impossible.</extracomment>
        <translation>El archivo de imagen está dañado (longitud de la foto visible no válida) y no se puede leer.</translation>
    </message>
    <message>
        <source>读取图片文件时出错。</source>
        <translation>Se produjo un error al leer el archivo de imagen.</translation>
    </message>
    <message>
        <source>无法读取当前图片文件，未保存，所有文件保持不变。</source>
        <extracomment>Saving: the open picture could not be read again; no file was changed.</extracomment>
        <translation>No se puede leer el archivo de imagen actual. No se guardó nada; todos los archivos siguen sin cambios.</translation>
    </message>
    <message>
        <source>没有完整的温度数据，未保存，所有文件保持不变。</source>
        <extracomment>Saving: there is no complete temperature frame to store.</extracomment>
        <translation>Los datos de temperatura están incompletos. No se guardó nada; todos los archivos siguen sin cambios.</translation>
    </message>
    <message>
        <source>无法生成图片数据，未保存，所有文件保持不变。</source>
        <extracomment>Saving: the view or the visible-light photo could not be encoded as JPEG.</extracomment>
        <translation>No se pueden generar los datos de la imagen. No se guardó nada; todos los archivos siguen sin cambios.</translation>
    </message>
    <message>
        <source>无法写入图片文件，未保存，所有文件保持不变。</source>
        <extracomment>Saving: writing the new file failed (read-only folder, full disk...).</extracomment>
        <translation>No se puede escribir el archivo de imagen. No se guardó nada; todos los archivos siguen sin cambios.</translation>
    </message>
</context>
</TS>
