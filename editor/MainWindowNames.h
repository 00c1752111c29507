#pragma once
// The names of the main window's controls, its popup menu and the menu's items, said once: the
// form builds the window with them, the bindings and the commands find controls by them. GBK
// bytes, as the form writes them, defined in MainWindowNames.cpp. Only names: nothing here fails.
// The input boxes and their labels are named in the weapon field table (WeaponFields.h).

#include <string_view>

namespace editor {

extern const std::string_view kParameterGroup;  // 分组框1, parent of the input boxes
extern const std::string_view kAddButton;       // 添加武器按钮
extern const std::string_view kModifyButton;    // 修改武器按钮
extern const std::string_view kExportButton;    // 保存文件按钮
extern const std::string_view kTextBuffer;      // 超级编辑框1, the load command's text buffer
extern const std::string_view kWaitingStatus;   // 等待数据标签
extern const std::string_view kBusyStatus;      // 正在数据标签
extern const std::string_view kSuccessStatus;   // 成功数据标签
extern const std::string_view kOnTopBox;        // 选择框1, "置顶"
extern const std::string_view kOpenButton;      // 打开文本按钮
extern const std::string_view kCloseButton;     // 按钮1, "关闭软件"
extern const std::string_view kWeaponTable;     // 超级列表框1
extern const std::string_view kHelpGroup;       // 分组框2, parent of the help text
extern const std::string_view kFileDialog;      // 通用对话框1

// The weapon table's popup menu and its items, in display order.
extern const std::string_view kTableMenu;           // 菜单
extern const std::string_view kImportItem;          // 导入数据
extern const std::string_view kDeleteSelectedItem;  // 删除选中
extern const std::string_view kDeleteAllItem;       // 全部删除

}  // namespace editor
