#include "editor/MainWindowNames.h"

namespace editor {

// Defined here, where literals compile to GBK, so that every user gets the same bytes whatever
// its own execution character set.
constexpr std::string_view kParameterGroup = "分组框1";
constexpr std::string_view kAddButton = "添加武器按钮";
constexpr std::string_view kModifyButton = "修改武器按钮";
constexpr std::string_view kExportButton = "保存文件按钮";
constexpr std::string_view kTextBuffer = "超级编辑框1";
constexpr std::string_view kWaitingStatus = "等待数据标签";
constexpr std::string_view kBusyStatus = "正在数据标签";
constexpr std::string_view kSuccessStatus = "成功数据标签";
constexpr std::string_view kOnTopBox = "选择框1";
constexpr std::string_view kOpenButton = "打开文本按钮";
constexpr std::string_view kCloseButton = "按钮1";
constexpr std::string_view kWeaponTable = "超级列表框1";
constexpr std::string_view kHelpGroup = "分组框2";
constexpr std::string_view kFileDialog = "通用对话框1";

constexpr std::string_view kTableMenu = "菜单";
constexpr std::string_view kImportItem = "导入数据";
constexpr std::string_view kDeleteSelectedItem = "删除选中";
constexpr std::string_view kDeleteAllItem = "全部删除";

}  // namespace editor
