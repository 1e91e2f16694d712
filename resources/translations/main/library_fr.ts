<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="zh_CN">
<context>
    <name>FolderButton</name>
    <message>
        <source>新建</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>重命名</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>打开文件夹所在位置</source>
        <translation>Ouvrir l'emplacement</translation>
    </message>
</context>
<context>
    <name>ImageSys</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>粘贴</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>剪切</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>重新命名</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>全部选择</source>
        <translation>Tout choisir</translation>
    </message>
    <message>
        <source>全部取消</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Calorix</source>
        <translation>Calorix</translation>
    </message>
    <message>
        <source>我的电脑</source>
        <translation>Ce PC</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>文件大小</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>红外分辨率</source>
        <translation>Résolution IR</translation>
    </message>
    <message>
        <source>拍摄时间</source>
        <translation>Prise le</translation>
    </message>
    <message>
        <source>修改时间</source>
        <translation>Modifié</translation>
    </message>
    <message>
        <source>备注</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>新建</source>
        <translation>Nouveau dossier</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>选择全部</source>
        <translation>Tout choisir</translation>
    </message>
    <message>
        <source>重命名</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>打开文件夹所在位置</source>
        <translation>Ouvrir l'emplacement</translation>
    </message>
</context>
</TS>
