<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="zh_CN">
<context>
    <name>FunScale</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
</context>
<context>
    <name>ImageAnalysis</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>读取</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>储存</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>另存</source>
        <translation>Копия</translation>
    </message>
    <message>
        <source>导出PDF</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>180翻转</source>
        <translation>Поворот</translation>
    </message>
    <message>
        <source>水平对调</source>
        <translation>Отразить</translation>
    </message>
    <message>
        <source>复原</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>恢复</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>图片名称</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>文件大小</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>红外分辨率</source>
        <translation>Разрешение</translation>
    </message>
    <message>
        <source>拍摄时间</source>
        <translation>Съёмка</translation>
    </message>
    <message>
        <source>修改时间</source>
        <translation>Изменён</translation>
    </message>
    <message>
        <source>备注：</source>
        <translation>Примечание:</translation>
    </message>
    <message>
        <source>0:00/0:00</source>
        <translation>0:00/0:00</translation>
    </message>
    <message>
        <source>温度</source>
        <translation>Температура</translation>
    </message>
    <message>
        <source>中心点:</source>
        <translation>Центр:</translation>
    </message>
    <message>
        <source>最大值:</source>
        <translation>Максимум:</translation>
    </message>
    <message>
        <source>最小值:</source>
        <translation>Минимум:</translation>
    </message>
    <message>
        <source>测温参数</source>
        <translation>Параметры измерения</translation>
    </message>
    <message>
        <source>发射率：</source>
        <translation>Излучательность:</translation>
    </message>
    <message>
        <source>融合度：</source>
        <translation>Смешение:</translation>
    </message>
    <message>
        <source>距离值：</source>
        <translation>Расстояние:</translation>
    </message>
    <message>
        <source>矩形工具</source>
        <translation>Инструмент «Прямоугольник»</translation>
    </message>
    <message>
        <source>线工具</source>
        <translation>Инструмент «Линия»</translation>
    </message>
    <message>
        <source>点工具</source>
        <translation>Инструмент «Точка»</translation>
    </message>
    <message>
        <source>圆形工具</source>
        <translation>Инструмент «Круг»</translation>
    </message>
    <message>
        <source>超出工具数目!</source>
        <translation>Слишком много инструментов!</translation>
    </message>
    <message>
        <source>测温工具</source>
        <translation>Инструменты измерения</translation>
    </message>
    <message>
        <source>需要两个工具!</source>
        <translation>Нужны два инструмента!</translation>
    </message>
    <message>
        <source>打开文件</source>
        <translation>Открыть файл</translation>
    </message>
    <message>
        <source>图片读取</source>
        <translation>Открытие снимка</translation>
    </message>
    <message>
        <source>请选择</source>
        <translation>Выберите снимок камеры </translation>
    </message>
    <message>
        <source>图片!</source>
        <translation>!</translation>
    </message>
    <message>
        <source>保存文件</source>
        <translation>Сохранить файл</translation>
    </message>
    <message>
        <source>请输入：</source>
        <translation>Введите:</translation>
    </message>
    <message>
        <source>功能未开放!</source>
        <translation>Эта функция пока недоступна!</translation>
    </message>
    <message>
        <source>MIN:</source>
        <translation>МИН:</translation>
    </message>
    <message>
        <source>AVG:</source>
        <translation>СРЕД:</translation>
    </message>
    <message>
        <source>%1 已存在。要替换它吗?</source>
        <translation>%1 уже существует. Заменить его?</translation>
    </message>
    <message>
        <source>文件写入失败!</source>
        <translation>Не удалось записать файл!</translation>
    </message>
    <message>
        <source>测试报告</source>
        <translation>Отчёт об испытании</translation>
    </message>
    <message>
        <source>文件名称:</source>
        <translation>Имя файла:</translation>
    </message>
    <message>
        <source>QRCode:</source>
        <translation>QR-код:</translation>
    </message>
    <message>
        <source>公司名称:</source>
        <translation>Компания:</translation>
    </message>
    <message>
        <source>测试用户:</source>
        <translation>Проверил:</translation>
    </message>
    <message>
        <source>拍摄时间:</source>
        <translation>Снято:</translation>
    </message>
    <message>
        <source>导出时间:</source>
        <translation>Экспорт:</translation>
    </message>
    <message>
        <source>讯息</source>
        <translation>Параметр</translation>
    </message>
    <message>
        <source>详情</source>
        <translation>Данные</translation>
    </message>
    <message>
        <source>中心温</source>
        <translation>Центр</translation>
    </message>
    <message>
        <source>最高温</source>
        <translation>Максимум</translation>
    </message>
    <message>
        <source>最低温</source>
        <translation>Минимум</translation>
    </message>
    <message>
        <source>发射率</source>
        <translation>Излучение</translation>
    </message>
    <message>
        <source>分析对象</source>
        <translation>Инструмент</translation>
    </message>
    <message>
        <source>对比对象</source>
        <translation>Разность</translation>
    </message>
    <message>
        <source>平均温</source>
        <translation>Среднее</translation>
    </message>
    <message>
        <source>备注</source>
        <translation>Примечание</translation>
    </message>
</context>
<context>
    <name>MenuAnalysis</name>
    <message>
        <source>标记工具</source>
        <translation>Маркеры</translation>
    </message>
    <message>
        <source>图像模式</source>
        <translation>Режим</translation>
    </message>
    <message>
        <source>色板切换</source>
        <translation>Палитра</translation>
    </message>
    <message>
        <source>测温工具</source>
        <translation>Замеры</translation>
    </message>
    <message>
        <source>色条工具</source>
        <translation>Шкала</translation>
    </message>
</context>
<context>
    <name>MenuCentre</name>
    <message>
        <source>中心点</source>
        <translation>Центр</translation>
    </message>
    <message>
        <source>高温点</source>
        <translation>Горячая точка</translation>
    </message>
    <message>
        <source>低温点</source>
        <translation>Холодная точка</translation>
    </message>
    <message>
        <source>温度值</source>
        <translation>Значения</translation>
    </message>
</context>
<context>
    <name>MenuImage</name>
    <message>
        <source>热成像</source>
        <translation>Тепловое</translation>
    </message>
    <message>
        <source>可见光</source>
        <translation>Видимое</translation>
    </message>
    <message>
        <source>融合图</source>
        <translation>Смешение</translation>
    </message>
    <message>
        <source>画中画</source>
        <translation>Картинка в картинке</translation>
    </message>
</context>
<context>
    <name>MenuPalette</name>
    <message>
        <source>白热</source>
        <translation>Белый горячий</translation>
    </message>
    <message>
        <source>红热</source>
        <translation>Красный горячий</translation>
    </message>
    <message>
        <source>铁红</source>
        <translation>Железо</translation>
    </message>
    <message>
        <source>黑热</source>
        <translation>Чёрный горячий</translation>
    </message>
    <message>
        <source>高彩虹</source>
        <translation>Радуга ВК</translation>
    </message>
    <message>
        <source>熔岩</source>
        <translation>Лава</translation>
    </message>
    <message>
        <source>彩虹</source>
        <translation>Радуга</translation>
    </message>
</context>
<context>
    <name>MenuScale</name>
    <message>
        <source>自动等温</source>
        <translation>Авто</translation>
    </message>
    <message>
        <source>比例等温</source>
        <translation>Пропорционально</translation>
    </message>
    <message>
        <source>向下等温</source>
        <translation>Изотерма снизу</translation>
    </message>
    <message>
        <source>向上等温</source>
        <translation>Изотерма сверху</translation>
    </message>
    <message>
        <source>区间等温</source>
        <translation>Интервал изотермы</translation>
    </message>
    <message>
        <source>手动等温</source>
        <translation>Вручную</translation>
    </message>
</context>
<context>
    <name>MenuTool</name>
    <message>
        <source>点</source>
        <translation>Точка</translation>
    </message>
    <message>
        <source>线</source>
        <translation>Линия</translation>
    </message>
    <message>
        <source>矩形</source>
        <translation>Прямоугольник</translation>
    </message>
    <message>
        <source>圆形</source>
        <translation>Круг</translation>
    </message>
    <message>
        <source>区域对比</source>
        <translation>Сравнение</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Удалить</translation>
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
    <name>PictureStatus</name>
    <message>
        <source>无法打开图片文件。</source>
        <extracomment>Opening a thermal picture file failed (missing or unreadable).</extracomment>
        <translation>Не удаётся открыть файл снимка.</translation>
    </message>
    <message>
        <source>图片文件不完整，无法读取。</source>
        <extracomment>The file is shorter than any complete thermal picture.</extracomment>
        <translation>Файл снимка неполный и не может быть прочитан.</translation>
    </message>
    <message>
        <source>图片文件已损坏（相机数据长度无效），无法读取。</source>
        <extracomment>The length of the camera data at the end of the file is impossible.</extracomment>
        <translation>Файл снимка повреждён (неверная длина данных камеры) и не может быть прочитан.</translation>
    </message>
    <message>
        <source>图片文件已损坏（可见光照片长度无效），无法读取。</source>
        <extracomment>The length of the visible-light photo in the file is impossible.</extracomment>
        <translation>Файл снимка повреждён (неверная длина фотографии видимого диапазона) и не может быть прочитан.</translation>
    </message>
    <message>
        <source>读取图片文件时出错。</source>
        <translation>Ошибка при чтении файла снимка.</translation>
    </message>
    <message>
        <source>无法读取当前图片文件，未保存，所有文件保持不变。</source>
        <extracomment>Saving: the open picture could not be read again; no file was changed.</extracomment>
        <translation>Не удаётся прочитать текущий файл снимка. Ничего не сохранено; все файлы остались без изменений.</translation>
    </message>
    <message>
        <source>没有完整的温度数据，未保存，所有文件保持不变。</source>
        <extracomment>Saving: there is no complete temperature frame to store.</extracomment>
        <translation>Данные о температуре неполные. Ничего не сохранено; все файлы остались без изменений.</translation>
    </message>
    <message>
        <source>无法生成图片数据，未保存，所有文件保持不变。</source>
        <extracomment>Saving: the view or the visible-light photo could not be encoded as JPEG.</extracomment>
        <translation>Не удаётся сформировать данные снимка. Ничего не сохранено; все файлы остались без изменений.</translation>
    </message>
    <message>
        <source>无法写入图片文件，未保存，所有文件保持不变。</source>
        <extracomment>Saving: writing the new file failed (read-only folder, full disk...).</extracomment>
        <translation>Не удаётся записать файл снимка. Ничего не сохранено; все файлы остались без изменений.</translation>
    </message>
</context>
</TS>
