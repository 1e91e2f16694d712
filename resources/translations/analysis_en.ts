<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>FunScale</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>ImageAnalysis</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>读取</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>储存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>另存</source>
        <translation>Save as</translation>
    </message>
    <message>
        <source>导出PDF</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>180翻转</source>
        <translation>Turn 180°</translation>
    </message>
    <message>
        <source>水平对调</source>
        <translation>Mirror</translation>
    </message>
    <message>
        <source>复原</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>恢复</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>图片名称</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>文件大小</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>红外分辨率</source>
        <translation>IR resolution</translation>
    </message>
    <message>
        <source>拍摄时间</source>
        <translation>Captured</translation>
    </message>
    <message>
        <source>修改时间</source>
        <translation>Modified</translation>
    </message>
    <message>
        <source>备注：</source>
        <translation>Note:</translation>
    </message>
    <message>
        <source>0:00/0:00</source>
        <translation>0:00/0:00</translation>
    </message>
    <message>
        <source>温度</source>
        <translation>Temperature</translation>
    </message>
    <message>
        <source>中心点:</source>
        <translation>Centre:</translation>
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
        <translation>Measurement parameters</translation>
    </message>
    <message>
        <source>发射率：</source>
        <translation>Emissivity:</translation>
    </message>
    <message>
        <source>融合度：</source>
        <translation>Fusion:</translation>
    </message>
    <message>
        <source>距离值：</source>
        <translation>Distance:</translation>
    </message>
    <message>
        <source>矩形工具</source>
        <translation>Rectangle tool</translation>
    </message>
    <message>
        <source>线工具</source>
        <translation>Line tool</translation>
    </message>
    <message>
        <source>点工具</source>
        <translation>Point tool</translation>
    </message>
    <message>
        <source>圆形工具</source>
        <translation>Circle tool</translation>
    </message>
    <message>
        <source>超出工具数目!</source>
        <translation>Too many tools!</translation>
    </message>
    <message>
        <source>测温工具</source>
        <translation>Measuring tools</translation>
    </message>
    <message>
        <source>需要两个工具!</source>
        <translation>Two tools are needed!</translation>
    </message>
    <message>
        <source>打开文件</source>
        <translation>Open file</translation>
    </message>
    <message>
        <source>图片读取</source>
        <translation>Open picture</translation>
    </message>
    <message>
        <source>请选择</source>
        <translation>Please choose a picture taken by the </translation>
    </message>
    <message>
        <source>图片!</source>
        <translation> camera!</translation>
    </message>
    <message>
        <source>保存文件</source>
        <translation>Save file</translation>
    </message>
    <message>
        <source>请输入：</source>
        <translation>Please enter:</translation>
    </message>
    <message>
        <source>功能未开放!</source>
        <translation>This function is not available yet!</translation>
    </message>
    <message>
        <source>MIN:</source>
        <translation>MIN:</translation>
    </message>
    <message>
        <source>AVG:</source>
        <translation>AVG:</translation>
    </message>
    <message>
        <source>%1 已存在。要替换它吗?</source>
        <translation>%1 already exists. Do you want to replace it?</translation>
    </message>
    <message>
        <source>文件写入失败!</source>
        <translation>Writing the file failed!</translation>
    </message>
    <message>
        <source>测试报告</source>
        <translation>Test Report</translation>
    </message>
    <message>
        <source>文件名称:</source>
        <translation>File name:</translation>
    </message>
    <message>
        <source>QRCode:</source>
        <translation>QR code:</translation>
    </message>
    <message>
        <source>公司名称:</source>
        <translation>Company:</translation>
    </message>
    <message>
        <source>测试用户:</source>
        <translation>Tested by:</translation>
    </message>
    <message>
        <source>拍摄时间:</source>
        <translation>Captured:</translation>
    </message>
    <message>
        <source>导出时间:</source>
        <translation>Exported:</translation>
    </message>
    <message>
        <source>讯息</source>
        <translation>Item</translation>
    </message>
    <message>
        <source>详情</source>
        <translation>Value</translation>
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
        <translation>Emissivity</translation>
    </message>
    <message>
        <source>分析对象</source>
        <translation>Tool</translation>
    </message>
    <message>
        <source>对比对象</source>
        <translation>Difference</translation>
    </message>
    <message>
        <source>平均温</source>
        <translation>Average</translation>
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
        <translation>Markers</translation>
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
        <translation>Measure</translation>
    </message>
    <message>
        <source>色条工具</source>
        <translation>Scale</translation>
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
        <translation>Hot spot</translation>
    </message>
    <message>
        <source>低温点</source>
        <translation>Cold spot</translation>
    </message>
    <message>
        <source>温度值</source>
        <translation>Values</translation>
    </message>
</context>
<context>
    <name>MenuImage</name>
    <message>
        <source>热成像</source>
        <translation>Thermal</translation>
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
        <translation>Picture in picture</translation>
    </message>
</context>
<context>
    <name>MenuPalette</name>
    <message>
        <source>白热</source>
        <translation>White hot</translation>
    </message>
    <message>
        <source>红热</source>
        <translation>Red hot</translation>
    </message>
    <message>
        <source>铁红</source>
        <translation>Iron</translation>
    </message>
    <message>
        <source>黑热</source>
        <translation>Black hot</translation>
    </message>
    <message>
        <source>高彩虹</source>
        <translation>Rainbow HC</translation>
    </message>
    <message>
        <source>熔岩</source>
        <translation>Lava</translation>
    </message>
    <message>
        <source>彩虹</source>
        <translation>Rainbow</translation>
    </message>
</context>
<context>
    <name>MenuScale</name>
    <message>
        <source>自动等温</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <source>比例等温</source>
        <translation>Proportional</translation>
    </message>
    <message>
        <source>向下等温</source>
        <translation>Isotherm below</translation>
    </message>
    <message>
        <source>向上等温</source>
        <translation>Isotherm above</translation>
    </message>
    <message>
        <source>区间等温</source>
        <translation>Isotherm range</translation>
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
        <translation>Point</translation>
    </message>
    <message>
        <source>线</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>矩形</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>圆形</source>
        <translation>Circle</translation>
    </message>
    <message>
        <source>区域对比</source>
        <translation>Compare</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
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
    <name>PictureStatus</name>
    <message>
        <source>无法打开图片文件。</source>
        <extracomment>Opening a thermal picture file failed (missing or unreadable).</extracomment>
        <translation>The picture file cannot be opened.</translation>
    </message>
    <message>
        <source>图片文件不完整，无法读取。</source>
        <extracomment>The file is shorter than any complete thermal picture.</extracomment>
        <translation>The picture file is incomplete and cannot be read.</translation>
    </message>
    <message>
        <source>图片文件已损坏（相机数据长度无效），无法读取。</source>
        <extracomment>The length of the camera data at the end of the file is impossible.</extracomment>
        <translation>The picture file is damaged (invalid length of the camera data) and cannot be read.</translation>
    </message>
    <message>
        <source>图片文件已损坏（可见光照片长度无效），无法读取。</source>
        <extracomment>The length of the visible-light photo in the file is impossible.</extracomment>
        <translation>The picture file is damaged (invalid length of the visible photo) and cannot be read.</translation>
    </message>
    <message>
        <source>读取图片文件时出错。</source>
        <translation>An error occurred while reading the picture file.</translation>
    </message>
    <message>
        <source>无法读取当前图片文件，未保存，所有文件保持不变。</source>
        <extracomment>Saving: the open picture could not be read again; no file was changed.</extracomment>
        <translation>The current picture file cannot be read. Nothing was saved; all files are unchanged.</translation>
    </message>
    <message>
        <source>没有完整的温度数据，未保存，所有文件保持不变。</source>
        <extracomment>Saving: there is no complete temperature frame to store.</extracomment>
        <translation>The temperature data is incomplete. Nothing was saved; all files are unchanged.</translation>
    </message>
    <message>
        <source>无法生成图片数据，未保存，所有文件保持不变。</source>
        <extracomment>Saving: the view or the visible-light photo could not be encoded as JPEG.</extracomment>
        <translation>The picture data cannot be created. Nothing was saved; all files are unchanged.</translation>
    </message>
    <message>
        <source>无法写入图片文件，未保存，所有文件保持不变。</source>
        <extracomment>Saving: writing the new file failed (read-only folder, full disk...).</extracomment>
        <translation>The picture file cannot be written. Nothing was saved; all files are unchanged.</translation>
    </message>
</context>
</TS>
