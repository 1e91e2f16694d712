<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="zh_CN">
<context>
    <name>FolderButton</name>
    <message>
        <source>新建</source>
        <translation>Создать</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>重命名</source>
        <translation>Переименовать</translation>
    </message>
    <message>
        <source>打开文件夹所在位置</source>
        <translation>Открыть расположение</translation>
    </message>
</context>
<context>
    <name>ImageSys</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message numerus="yes">
        <source>此文件夹中有 %n 个图片文件因文件名无法识别而未列出</source>
        <translation>
            <numerusform>%n снимок в этой папке не показан: его имя не удаётся прочитать</numerusform>
            <numerusform>%n снимка в этой папке не показаны: их имена не удаётся прочитать</numerusform>
            <numerusform>%n снимков в этой папке не показаны: их имена не удаётся прочитать</numerusform>
        </translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>粘贴</source>
        <translation>Вставить</translation>
    </message>
    <message>
        <source>剪切</source>
        <translation>Вырезать</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>重新命名</source>
        <translation>Переименовать</translation>
    </message>
    <message>
        <source>全部选择</source>
        <translation>Выбрать все</translation>
    </message>
    <message>
        <source>全部取消</source>
        <translation>Снять выбор</translation>
    </message>
    <message>
        <source>Calorix</source>
        <translation>Calorix</translation>
    </message>
    <message>
        <source>我的电脑</source>
        <translation>Этот ПК</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>文件大小</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>红外分辨率</source>
        <translation>ИК-разрешение</translation>
    </message>
    <message>
        <source>拍摄时间</source>
        <translation>Снято</translation>
    </message>
    <message>
        <source>修改时间</source>
        <translation>Изменено</translation>
    </message>
    <message>
        <source>备注</source>
        <translation>Заметка</translation>
    </message>
    <message>
        <source>新建</source>
        <translation>Новая папка</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>选择全部</source>
        <translation>Выбрать все</translation>
    </message>
    <message>
        <source>重命名</source>
        <translation>Переименовать</translation>
    </message>
    <message>
        <source>打开文件夹所在位置</source>
        <translation>Открыть расположение</translation>
    </message>
    <message>
        <source>文件错误！</source>
        <translation>Ошибка файла!</translation>
    </message>
    <message>
        <source>路径错误！</source>
        <translation>Нет папки для вставки!</translation>
    </message>
    <message>
        <source>分类文件夹无法粘贴！</source>
        <translation>Нельзя вставить в папку камеры!</translation>
    </message>
    <message>
        <source>粘贴提示</source>
        <translation>Вставка</translation>
    </message>
    <message>
        <source>存在重名文件</source>
        <translation>Файл с таким именем уже есть</translation>
    </message>
    <message>
        <source>覆盖</source>
        <translation>Заменить</translation>
    </message>
    <message>
        <source>新建</source>
        <comment>paste under a new name</comment>
        <translation>Сохранить оба</translation>
    </message>
    <message>
        <source>跳过</source>
        <translation>Пропустить</translation>
    </message>
    <message>
        <source>命名错误！</source>
        <translation>Недопустимое имя!</translation>
    </message>
    <message>
        <source>文件名太长！</source>
        <translation>Слишком длинное имя!</translation>
    </message>
    <message>
        <source>命名已存在！</source>
        <translation>Имя уже существует!</translation>
    </message>
    <message>
        <source>新建文件夹</source>
        <translation>Новая папка</translation>
    </message>
    <message>
        <source>文件夹已存在</source>
        <translation>Папка существует</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>无法打开文件夹所在位置：
%1
没有能显示该文件夹的文件管理器。</source>
        <translation>Не удалось открыть расположение папки:
%1
Ни один файловый менеджер не смог показать эту папку.</translation>
    </message>
    <message>
        <source>请输入：</source>
        <translation>Введите:</translation>
    </message>
    <message>
        <source>选择文件夹</source>
        <translation>Выбор папки</translation>
    </message>
    <message>
        <source>以下文件未能粘贴，原文件保留：
%1</source>
        <translation>Эти файлы не удалось вставить; исходные файлы сохранены:
%1</translation>
    </message>
    <message>
        <source>以下文件已复制，但原文件未能删除：
%1</source>
        <translation>Эти файлы скопированы, но исходные файлы удалить не удалось:
%1</translation>
    </message>
    <message>
        <source>目标文件夹已不存在或不能粘贴，未粘贴任何文件：
%1</source>
        <translation>Папка назначения больше не существует или в неё нельзя вставить; ничего не вставлено:
%1</translation>
    </message>
    <message>
        <source>以下文件未能删除：
%1</source>
        <translation>Эти файлы не удалось удалить:
%1</translation>
    </message>
    <message>
        <source>未能重命名：%1</source>
        <translation>Не удалось переименовать: %1</translation>
    </message>
    <message>
        <source>未能创建文件夹：%1</source>
        <translation>Не удалось создать папку: %1</translation>
    </message>
    <message>
        <source>文件夹未能完全删除：%1</source>
        <translation>Не удалось полностью удалить папку: %1</translation>
    </message>
    <message>
        <source>%1 SD卡QrCode损坏！</source>
        <translation>Файл QR-кода на SD-карте %1 повреждён!</translation>
    </message>
    <message>
        <source>请拔插设备修复</source>
        <translation>Отключите и снова подключите устройство, чтобы устранить неполадку.</translation>
    </message>
    <message>
        <source>没有权限删除：</source>
        <translation>Нет прав на удаление:</translation>
    </message>
    <message>
        <source>正在使用，无法删除：</source>
        <translation>Используется, удалить не удалось:</translation>
    </message>
    <message>
        <source>磁盘只读，无法删除：</source>
        <translation>Диск доступен только для чтения, удалить не удалось:</translation>
    </message>
    <message>
        <source>未能删除（%1）：</source>
        <translation>Удалить не удалось (%1):</translation>
    </message>
    <message>
        <source>隐藏的文件和文件夹不会删除：</source>
        <translation>Скрытые файлы и папки не удаляются:</translation>
    </message>
    <message>
        <source>设备、管道等特殊文件不会删除：</source>
        <translation>Специальные файлы, такие как устройства и каналы, не удаляются:</translation>
    </message>
</context>
</TS>
