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
    <message numerus="yes">
        <source>此文件夹中有 %n 个图片文件因文件名无法识别而未列出</source>
        <translation>
            <numerusform>%n fichier image de ce dossier n’est pas affiché : son nom est illisible</numerusform>
            <numerusform>%n fichiers image de ce dossier ne sont pas affichés : leurs noms sont illisibles</numerusform>
        </translation>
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
    <message>
        <source>文件错误！</source>
        <translation>Erreur de fichier !</translation>
    </message>
    <message>
        <source>路径错误！</source>
        <translation>Aucun dossier cible !</translation>
    </message>
    <message>
        <source>分类文件夹无法粘贴！</source>
        <translation>Impossible de coller dans un dossier de caméra !</translation>
    </message>
    <message>
        <source>粘贴提示</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>存在重名文件</source>
        <translation>Un fichier du même nom existe</translation>
    </message>
    <message>
        <source>覆盖</source>
        <translation>Remplacer</translation>
    </message>
    <message>
        <source>新建</source>
        <comment>paste under a new name</comment>
        <translation>Garder les deux</translation>
    </message>
    <message>
        <source>跳过</source>
        <translation>Ignorer</translation>
    </message>
    <message>
        <source>命名错误！</source>
        <translation>Nom non valide !</translation>
    </message>
    <message>
        <source>文件名太长！</source>
        <translation>Nom trop long !</translation>
    </message>
    <message>
        <source>命名已存在！</source>
        <translation>Ce nom existe déjà !</translation>
    </message>
    <message>
        <source>新建文件夹</source>
        <translation>Nouveau dossier</translation>
    </message>
    <message>
        <source>文件夹已存在</source>
        <translation>Le dossier existe</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>无法打开文件夹所在位置：
%1
没有能显示该文件夹的文件管理器。</source>
        <translation>Impossible d'ouvrir l'emplacement du dossier :
%1
Aucun gestionnaire de fichiers n'a pu afficher ce dossier.</translation>
    </message>
    <message>
        <source>请输入：</source>
        <translation>Saisir :</translation>
    </message>
    <message>
        <source>选择文件夹</source>
        <translation>Choisir un dossier</translation>
    </message>
    <message>
        <source>以下文件未能粘贴，原文件保留：
%1</source>
        <translation>Ces fichiers n'ont pas pu être collés ; les originaux sont conservés :
%1</translation>
    </message>
    <message>
        <source>以下文件已复制，但原文件未能删除：
%1</source>
        <translation>Ces fichiers ont été copiés, mais leurs originaux n'ont pas pu être supprimés :
%1</translation>
    </message>
    <message>
        <source>目标文件夹已不存在或不能粘贴，未粘贴任何文件：
%1</source>
        <translation>Le dossier de destination n'existe plus ou ne permet plus de coller ; rien n'a été collé :
%1</translation>
    </message>
    <message>
        <source>以下文件未能删除：
%1</source>
        <translation>Ces fichiers n'ont pas pu être supprimés :
%1</translation>
    </message>
    <message>
        <source>未能重命名：%1</source>
        <translation>Impossible de renommer : %1</translation>
    </message>
    <message>
        <source>未能创建文件夹：%1</source>
        <translation>Impossible de créer le dossier : %1</translation>
    </message>
    <message>
        <source>文件夹未能完全删除：%1</source>
        <translation>Le dossier n'a pas pu être entièrement supprimé : %1</translation>
    </message>
    <message>
        <source>%1 SD卡QrCode损坏！</source>
        <translation>Le fichier QR code de la carte SD %1 est endommagé !</translation>
    </message>
    <message>
        <source>请拔插设备修复</source>
        <translation>Débranchez puis rebranchez l'appareil pour corriger le problème.</translation>
    </message>
    <message>
        <source>没有权限删除：</source>
        <translation>Pas d'autorisation pour supprimer :</translation>
    </message>
    <message>
        <source>正在使用，无法删除：</source>
        <translation>En cours d'utilisation, suppression impossible :</translation>
    </message>
    <message>
        <source>磁盘只读，无法删除：</source>
        <translation>Sur un disque en lecture seule, suppression impossible :</translation>
    </message>
    <message>
        <source>未能删除（%1）：</source>
        <translation>Suppression impossible (%1) :</translation>
    </message>
    <message>
        <source>隐藏的文件和文件夹不会删除：</source>
        <translation>Les fichiers et dossiers cachés ne sont pas supprimés :</translation>
    </message>
    <message>
        <source>设备、管道等特殊文件不会删除：</source>
        <translation>Les fichiers spéciaux, comme les périphériques et les tubes, ne sont pas supprimés :</translation>
    </message>
</context>
</TS>
