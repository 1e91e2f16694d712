<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="zh_CN">
<context>
    <name>FolderButton</name>
    <message>
        <source>新建</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>重命名</source>
        <translation>Renombrar</translation>
    </message>
    <message>
        <source>打开文件夹所在位置</source>
        <translation>Abrir ubicación</translation>
    </message>
</context>
<context>
    <name>ImageSys</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message numerus="yes">
        <source>此文件夹中有 %n 个图片文件因文件名无法识别而未列出</source>
        <translation>
            <numerusform>%n archivo de imagen de esta carpeta no aparece en la lista: su nombre no se puede leer</numerusform>
            <numerusform>%n archivos de imagen de esta carpeta no aparecen en la lista: sus nombres no se pueden leer</numerusform>
        </translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>粘贴</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>剪切</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>重新命名</source>
        <translation>Renombrar</translation>
    </message>
    <message>
        <source>全部选择</source>
        <translation>Elegir todo</translation>
    </message>
    <message>
        <source>全部取消</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Calorix</source>
        <translation>Calorix</translation>
    </message>
    <message>
        <source>我的电脑</source>
        <translation>Este equipo</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>文件大小</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>红外分辨率</source>
        <translation>Resolución IR</translation>
    </message>
    <message>
        <source>拍摄时间</source>
        <translation>Tomada</translation>
    </message>
    <message>
        <source>修改时间</source>
        <translation>Modificada</translation>
    </message>
    <message>
        <source>备注</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>新建</source>
        <translation>Nueva carpeta</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>选择全部</source>
        <translation>Elegir todo</translation>
    </message>
    <message>
        <source>重命名</source>
        <translation>Renombrar</translation>
    </message>
    <message>
        <source>打开文件夹所在位置</source>
        <translation>Abrir ubicación</translation>
    </message>
    <message>
        <source>文件错误！</source>
        <translation>¡Error de archivo!</translation>
    </message>
    <message>
        <source>路径错误！</source>
        <translation>¡No hay carpeta de destino!</translation>
    </message>
    <message>
        <source>分类文件夹无法粘贴！</source>
        <translation>¡No se puede pegar en una carpeta de cámara!</translation>
    </message>
    <message>
        <source>粘贴提示</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>存在重名文件</source>
        <translation>Ya existe un archivo con ese nombre</translation>
    </message>
    <message>
        <source>覆盖</source>
        <translation>Reemplazar</translation>
    </message>
    <message>
        <source>新建</source>
        <comment>paste under a new name</comment>
        <translation>Conservar ambos</translation>
    </message>
    <message>
        <source>跳过</source>
        <translation>Omitir</translation>
    </message>
    <message>
        <source>命名错误！</source>
        <translation>¡Nombre no válido!</translation>
    </message>
    <message>
        <source>文件名太长！</source>
        <translation>¡Nombre demasiado largo!</translation>
    </message>
    <message>
        <source>命名已存在！</source>
        <translation>¡El nombre ya existe!</translation>
    </message>
    <message>
        <source>新建文件夹</source>
        <translation>Nueva carpeta</translation>
    </message>
    <message>
        <source>文件夹已存在</source>
        <translation>La carpeta existe</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>无法打开文件夹所在位置：
%1
没有能显示该文件夹的文件管理器。</source>
        <translation>No se pudo abrir la ubicación de la carpeta:
%1
Ningún gestor de archivos pudo mostrar esta carpeta.</translation>
    </message>
    <message>
        <source>请输入：</source>
        <translation>Escriba:</translation>
    </message>
    <message>
        <source>选择文件夹</source>
        <translation>Elegir carpeta</translation>
    </message>
    <message>
        <source>以下文件未能粘贴，原文件保留：
%1</source>
        <translation>No se pudieron pegar estos archivos; los originales se conservan:
%1</translation>
    </message>
    <message>
        <source>以下文件已复制，但原文件未能删除：
%1</source>
        <translation>Estos archivos se han copiado, pero no se pudieron eliminar los originales:
%1</translation>
    </message>
    <message>
        <source>目标文件夹已不存在或不能粘贴，未粘贴任何文件：
%1</source>
        <translation>La carpeta de destino ya no existe o ya no admite pegar; no se ha pegado nada:
%1</translation>
    </message>
    <message>
        <source>以下文件未能删除：
%1</source>
        <translation>No se pudieron eliminar estos archivos:
%1</translation>
    </message>
    <message>
        <source>未能重命名：%1</source>
        <translation>No se pudo renombrar: %1</translation>
    </message>
    <message>
        <source>未能创建文件夹：%1</source>
        <translation>No se pudo crear la carpeta: %1</translation>
    </message>
    <message>
        <source>文件夹未能完全删除：%1</source>
        <translation>No se pudo eliminar la carpeta por completo: %1</translation>
    </message>
    <message>
        <source>%1 SD卡QrCode损坏！</source>
        <translation>¡El archivo de código QR de la tarjeta SD %1 está dañado!</translation>
    </message>
    <message>
        <source>请拔插设备修复</source>
        <translation>Desconecte y vuelva a conectar el dispositivo para repararlo.</translation>
    </message>
    <message>
        <source>没有权限删除：</source>
        <translation>Sin permiso para eliminar:</translation>
    </message>
    <message>
        <source>正在使用，无法删除：</source>
        <translation>En uso, no se pudo eliminar:</translation>
    </message>
    <message>
        <source>磁盘只读，无法删除：</source>
        <translation>En un disco de solo lectura, no se pudo eliminar:</translation>
    </message>
    <message>
        <source>未能删除（%1）：</source>
        <translation>No se pudo eliminar (%1):</translation>
    </message>
    <message>
        <source>隐藏的文件和文件夹不会删除：</source>
        <translation>Los archivos y carpetas ocultos no se eliminan:</translation>
    </message>
    <message>
        <source>设备、管道等特殊文件不会删除：</source>
        <translation>Los archivos especiales, como dispositivos y tuberías, no se eliminan:</translation>
    </message>
</context>
</TS>
