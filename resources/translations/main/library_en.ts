<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>FolderButton</name>
    <message>
        <source>新建</source>
        <translation>New</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>重命名</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>打开文件夹所在位置</source>
        <translation>Open folder location</translation>
    </message>
</context>
<context>
    <name>ImageSys</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message numerus="yes">
        <source>此文件夹中有 %n 个图片文件因文件名无法识别而未列出</source>
        <translation>
            <numerusform>%n picture file in this folder is not listed: its name cannot be read</numerusform>
            <numerusform>%n picture files in this folder are not listed: their names cannot be read</numerusform>
        </translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>粘贴</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>剪切</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>重新命名</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>全部选择</source>
        <translation>Select all</translation>
    </message>
    <message>
        <source>全部取消</source>
        <translation>Select none</translation>
    </message>
    <message>
        <source>Calorix</source>
        <translation>Calorix</translation>
    </message>
    <message>
        <source>我的电脑</source>
        <translation>My computer</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>文件大小</source>
        <translation>File size</translation>
    </message>
    <message>
        <source>红外分辨率</source>
        <translation>IR resolution</translation>
    </message>
    <message>
        <source>拍摄时间</source>
        <translation>Taken</translation>
    </message>
    <message>
        <source>修改时间</source>
        <translation>Modified</translation>
    </message>
    <message>
        <source>备注</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>新建</source>
        <translation>New folder</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>选择全部</source>
        <translation>Select all</translation>
    </message>
    <message>
        <source>重命名</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>打开文件夹所在位置</source>
        <translation>Open folder location</translation>
    </message>
    <message>
        <source>文件错误！</source>
        <translation>File error!</translation>
    </message>
    <message>
        <source>路径错误！</source>
        <translation>No folder to paste into!</translation>
    </message>
    <message>
        <source>分类文件夹无法粘贴！</source>
        <translation>Cannot paste into a camera folder!</translation>
    </message>
    <message>
        <source>粘贴提示</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>存在重名文件</source>
        <translation>A file of the same name exists</translation>
    </message>
    <message>
        <source>覆盖</source>
        <translation>Overwrite</translation>
    </message>
    <message>
        <source>新建</source>
        <comment>paste under a new name</comment>
        <translation>Keep both</translation>
    </message>
    <message>
        <source>跳过</source>
        <translation>Skip</translation>
    </message>
    <message>
        <source>命名错误！</source>
        <translation>Invalid name!</translation>
    </message>
    <message>
        <source>文件名太长！</source>
        <translation>Name too long!</translation>
    </message>
    <message>
        <source>命名已存在！</source>
        <translation>Name already exists!</translation>
    </message>
    <message>
        <source>新建文件夹</source>
        <translation>New folder</translation>
    </message>
    <message>
        <source>文件夹已存在</source>
        <translation>Folder exists</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>无法打开文件夹所在位置：
%1
没有能显示该文件夹的文件管理器。</source>
        <translation>Could not open the folder location:
%1
No file manager could show this folder.</translation>
    </message>
    <message>
        <source>请输入：</source>
        <translation>Enter:</translation>
    </message>
    <message>
        <source>选择文件夹</source>
        <translation>Choose folder</translation>
    </message>
    <message>
        <source>以下文件未能粘贴，原文件保留：
%1</source>
        <translation>These files could not be pasted; the originals are kept:
%1</translation>
    </message>
    <message>
        <source>以下文件已复制，但原文件未能删除：
%1</source>
        <translation>These files were copied, but their originals could not be removed:
%1</translation>
    </message>
    <message>
        <source>目标文件夹已不存在或不能粘贴，未粘贴任何文件：
%1</source>
        <translation>The destination folder is gone or can no longer be pasted into; nothing was pasted:
%1</translation>
    </message>
    <message>
        <source>以下文件未能删除：
%1</source>
        <translation>These files could not be deleted:
%1</translation>
    </message>
    <message>
        <source>未能重命名：%1</source>
        <translation>Could not rename: %1</translation>
    </message>
    <message>
        <source>未能创建文件夹：%1</source>
        <translation>Could not create the folder: %1</translation>
    </message>
    <message>
        <source>文件夹未能完全删除：%1</source>
        <translation>The folder could not be deleted completely: %1</translation>
    </message>
    <message>
        <source>%1 SD卡QrCode损坏！</source>
        <translation>The QR code file on the SD card %1 is damaged!</translation>
    </message>
    <message>
        <source>请拔插设备修复</source>
        <translation>Unplug the device and plug it in again to repair it.</translation>
    </message>
    <message>
        <source>没有权限删除：</source>
        <translation>No permission to delete:</translation>
    </message>
    <message>
        <source>正在使用，无法删除：</source>
        <translation>In use, could not be deleted:</translation>
    </message>
    <message>
        <source>磁盘只读，无法删除：</source>
        <translation>On a read-only disk, could not be deleted:</translation>
    </message>
    <message>
        <source>未能删除（%1）：</source>
        <translation>Could not be deleted (%1):</translation>
    </message>
    <message>
        <source>隐藏的文件和文件夹不会删除：</source>
        <translation>Hidden files and folders are not deleted:</translation>
    </message>
    <message>
        <source>设备、管道等特殊文件不会删除：</source>
        <translation>Special files such as devices and pipes are not deleted:</translation>
    </message>
</context>
</TS>
