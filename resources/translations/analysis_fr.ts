<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="zh_CN">
<context>
    <name>FunScale</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
</context>
<context>
    <name>ImageAnalysis</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>读取</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>储存</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>另存</source>
        <translation>Copie</translation>
    </message>
    <message>
        <source>导出PDF</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>180翻转</source>
        <translation>Pivoter</translation>
    </message>
    <message>
        <source>水平对调</source>
        <translation>Miroir</translation>
    </message>
    <message>
        <source>复原</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>恢复</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>图片名称</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>文件大小</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>红外分辨率</source>
        <translation>Résolution</translation>
    </message>
    <message>
        <source>拍摄时间</source>
        <translation>Prise le</translation>
    </message>
    <message>
        <source>修改时间</source>
        <translation>Modifiée</translation>
    </message>
    <message>
        <source>备注：</source>
        <translation>Note :</translation>
    </message>
    <message>
        <source>0:00/0:00</source>
        <translation>0:00/0:00</translation>
    </message>
    <message>
        <source>温度</source>
        <translation>Température</translation>
    </message>
    <message>
        <source>中心点:</source>
        <translation>Centre :</translation>
    </message>
    <message>
        <source>最大值:</source>
        <translation>Maximum :</translation>
    </message>
    <message>
        <source>最小值:</source>
        <translation>Minimum :</translation>
    </message>
    <message>
        <source>测温参数</source>
        <translation>Paramètres de mesure</translation>
    </message>
    <message>
        <source>发射率：</source>
        <translation>Émissivité :</translation>
    </message>
    <message>
        <source>融合度：</source>
        <translation>Fusion :</translation>
    </message>
    <message>
        <source>距离值：</source>
        <translation>Distance :</translation>
    </message>
    <message>
        <source>矩形工具</source>
        <translation>Outil rectangle</translation>
    </message>
    <message>
        <source>线工具</source>
        <translation>Outil ligne</translation>
    </message>
    <message>
        <source>点工具</source>
        <translation>Outil point</translation>
    </message>
    <message>
        <source>圆形工具</source>
        <translation>Outil cercle</translation>
    </message>
    <message>
        <source>超出工具数目!</source>
        <translation>Trop d'outils !</translation>
    </message>
    <message>
        <source>测温工具</source>
        <translation>Outils de mesure</translation>
    </message>
    <message>
        <source>需要两个工具!</source>
        <translation>Deux outils sont nécessaires !</translation>
    </message>
    <message>
        <source>打开文件</source>
        <translation>Ouvrir un fichier</translation>
    </message>
    <message>
        <source>图片读取</source>
        <translation>Ouverture de l'image</translation>
    </message>
    <message>
        <source>请选择</source>
        <translation>Veuillez choisir une image de la caméra </translation>
    </message>
    <message>
        <source>图片!</source>
        <translation> !</translation>
    </message>
    <message>
        <source>保存文件</source>
        <translation>Enregistrer le fichier</translation>
    </message>
    <message>
        <source>请输入：</source>
        <translation>Veuillez saisir :</translation>
    </message>
    <message>
        <source>功能未开放!</source>
        <translation>Cette fonction n'est pas encore disponible !</translation>
    </message>
    <message>
        <source>MIN:</source>
        <translation>MIN :</translation>
    </message>
    <message>
        <source>AVG:</source>
        <translation>MOY :</translation>
    </message>
    <message>
        <source>%1 已存在。要替换它吗?</source>
        <translation>%1 existe déjà. Voulez-vous le remplacer ?</translation>
    </message>
    <message>
        <source>文件写入失败!</source>
        <translation>Échec de l'écriture du fichier !</translation>
    </message>
    <message>
        <source>测试报告</source>
        <translation>Rapport d'essai</translation>
    </message>
    <message>
        <source>文件名称:</source>
        <translation>Fichier :</translation>
    </message>
    <message>
        <source>QRCode:</source>
        <translation>Code QR :</translation>
    </message>
    <message>
        <source>公司名称:</source>
        <translation>Société :</translation>
    </message>
    <message>
        <source>测试用户:</source>
        <translation>Testeur :</translation>
    </message>
    <message>
        <source>拍摄时间:</source>
        <translation>Prise de vue :</translation>
    </message>
    <message>
        <source>导出时间:</source>
        <translation>Exporté le :</translation>
    </message>
    <message>
        <source>讯息</source>
        <translation>Élément</translation>
    </message>
    <message>
        <source>详情</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>中心温</source>
        <translation>Centre</translation>
    </message>
    <message>
        <source>最高温</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>最低温</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <source>发射率</source>
        <translation>Émissivité</translation>
    </message>
    <message>
        <source>分析对象</source>
        <translation>Outil</translation>
    </message>
    <message>
        <source>对比对象</source>
        <translation>Différence</translation>
    </message>
    <message>
        <source>平均温</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>备注</source>
        <translation>Note</translation>
    </message>
</context>
<context>
    <name>MenuAnalysis</name>
    <message>
        <source>标记工具</source>
        <translation>Repères</translation>
    </message>
    <message>
        <source>图像模式</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>色板切换</source>
        <translation>Palette</translation>
    </message>
    <message>
        <source>测温工具</source>
        <translation>Mesure</translation>
    </message>
    <message>
        <source>色条工具</source>
        <translation>Échelle</translation>
    </message>
</context>
<context>
    <name>MenuCentre</name>
    <message>
        <source>中心点</source>
        <translation>Centre</translation>
    </message>
    <message>
        <source>高温点</source>
        <translation>Point chaud</translation>
    </message>
    <message>
        <source>低温点</source>
        <translation>Point froid</translation>
    </message>
    <message>
        <source>温度值</source>
        <translation>Valeurs</translation>
    </message>
</context>
<context>
    <name>MenuImage</name>
    <message>
        <source>热成像</source>
        <translation>Thermique</translation>
    </message>
    <message>
        <source>可见光</source>
        <translation>Visible</translation>
    </message>
    <message>
        <source>融合图</source>
        <translation>Fusion</translation>
    </message>
    <message>
        <source>画中画</source>
        <translation>Image dans l'image</translation>
    </message>
</context>
<context>
    <name>MenuPalette</name>
    <message>
        <source>白热</source>
        <translation>Blanc chaud</translation>
    </message>
    <message>
        <source>红热</source>
        <translation>Rouge chaud</translation>
    </message>
    <message>
        <source>铁红</source>
        <translation>Fer</translation>
    </message>
    <message>
        <source>黑热</source>
        <translation>Noir chaud</translation>
    </message>
    <message>
        <source>高彩虹</source>
        <translation>Arc-en-ciel HC</translation>
    </message>
    <message>
        <source>熔岩</source>
        <translation>Lave</translation>
    </message>
    <message>
        <source>彩虹</source>
        <translation>Arc-en-ciel</translation>
    </message>
</context>
<context>
    <name>MenuScale</name>
    <message>
        <source>自动等温</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>比例等温</source>
        <translation>Proportionnel</translation>
    </message>
    <message>
        <source>向下等温</source>
        <translation>Isotherme bas</translation>
    </message>
    <message>
        <source>向上等温</source>
        <translation>Isotherme haut</translation>
    </message>
    <message>
        <source>区间等温</source>
        <translation>Plage isotherme</translation>
    </message>
    <message>
        <source>手动等温</source>
        <translation>Manuel</translation>
    </message>
</context>
<context>
    <name>MenuTool</name>
    <message>
        <source>点</source>
        <translation>Point</translation>
    </message>
    <message>
        <source>线</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>矩形</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>圆形</source>
        <translation>Cercle</translation>
    </message>
    <message>
        <source>区域对比</source>
        <translation>Comparer</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Supprimer</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
</context>
<context>
    <name>PictureStatus</name>
    <message>
        <source>无法打开图片文件。</source>
        <extracomment>Opening a thermal picture file failed (missing or unreadable).</extracomment>
        <translation>Impossible d'ouvrir le fichier image.</translation>
    </message>
    <message>
        <source>图片文件不完整，无法读取。</source>
        <extracomment>The file is shorter than any complete thermal picture.</extracomment>
        <translation>Le fichier image est incomplet et ne peut pas être lu.</translation>
    </message>
    <message>
        <source>图片文件已损坏（相机数据长度无效），无法读取。</source>
        <extracomment>The length of the camera data at the end of the file is impossible.</extracomment>
        <translation>Le fichier image est endommagé (longueur des données de la caméra non valide) et ne peut pas être lu.</translation>
    </message>
    <message>
        <source>图片文件已损坏（可见光照片长度无效），无法读取。</source>
        <extracomment>The length of the visible-light photo in the file is impossible.</extracomment>
        <translation>Le fichier image est endommagé (longueur de la photo visible non valide) et ne peut pas être lu.</translation>
    </message>
    <message>
        <source>读取图片文件时出错。</source>
        <translation>Une erreur s'est produite lors de la lecture du fichier image.</translation>
    </message>
    <message>
        <source>无法读取当前图片文件，未保存，所有文件保持不变。</source>
        <extracomment>Saving: the open picture could not be read again; no file was changed.</extracomment>
        <translation>Le fichier image actuel ne peut pas être lu. Rien n'a été enregistré ; tous les fichiers sont inchangés.</translation>
    </message>
    <message>
        <source>没有完整的温度数据，未保存，所有文件保持不变。</source>
        <extracomment>Saving: there is no complete temperature frame to store.</extracomment>
        <translation>Les données de température sont incomplètes. Rien n'a été enregistré ; tous les fichiers sont inchangés.</translation>
    </message>
    <message>
        <source>无法生成图片数据，未保存，所有文件保持不变。</source>
        <extracomment>Saving: the view or the visible-light photo could not be encoded as JPEG.</extracomment>
        <translation>Impossible de créer les données de l'image. Rien n'a été enregistré ; tous les fichiers sont inchangés.</translation>
    </message>
    <message>
        <source>无法写入图片文件，未保存，所有文件保持不变。</source>
        <extracomment>Saving: writing the new file failed (read-only folder, full disk...).</extracomment>
        <translation>Impossible d'écrire le fichier image. Rien n'a été enregistré ; tous les fichiers sont inchangés.</translation>
    </message>
</context>
</TS>
