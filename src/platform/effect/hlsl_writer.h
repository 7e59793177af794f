#pragma once

#include "platform/effect/hlsl_text.h"
#include "platform/effect/shader_resources.h"

#include <set>

namespace vek::fx {

/// Writes the code that one shader reaches in the plain dialect that the translator takes without surprises. Nothing
/// is converted implicitly, parameters are read from an array of registers, and no function takes a sampler: it is
/// written once for each set of samplers that it is called with.
class HlslWriter {
public:
    explicit HlslWriter(ShaderResources& resources) : resources_(resources) {}

    /// What it needs is added to `definitions`, and the values that its globals start with to `initialisations`.
    std::string write(const Expression& expression);
    const std::string& definitions() const { return definitions_; }
    /// Statements for the start of the entry point.
    const std::string& initialisations() const { return initialisations_; }

private:
    struct Instance {
        const Function* function;
        std::vector<SamplerElement> samplers;
        std::string name;
        size_t cost; ///< with everything that it calls inlined
    };

    std::string write(const Statement& statement);
    std::string writeDeclaration(const Variable& variable);
    std::string writeInitialValue(const Variable& variable);
    std::string loopCondition(const std::string& condition);
    std::string writeKind(const Expression& expression);
    hlsl::Texts writeOperands(const Expression& expression);
    std::string writeVariable(const Variable& variable);
    std::string writeIndex(const Expression& indexing);
    std::string writeSwizzle(const Expression& swizzle);
    std::string writeTarget(const Expression& target);
    std::string writeConstruction(const Expression& construction);
    std::string writeBinary(const Expression& operation);
    std::string writeCall(const Expression& call);
    std::string writeIntrinsic(const Expression& call);
    std::string writeLookUp(const Expression& call);
    std::string intrinsicFunction(const Expression& call, bool forOneRow);

    std::string registerOf(const Expression& path);
    std::string load(const Type& type, const std::string& firstRegister);
    SamplerElement samplerOf(const Expression& expression) const;
    Instance instantiate(const Function& function, const std::vector<SamplerElement>& samplers, int line);

    std::string helper(const std::string& result, const hlsl::Texts& parameters, const std::string& body);
    std::string callFilling(const Type& type, const hlsl::Texts& parameters, const hlsl::Texts& scalars,
                            const hlsl::Texts& arguments);
    std::string callByRows(const Expression& expression, const std::string& rowFunction);
    void spend(size_t amount);

    ShaderResources& resources_;
    std::string definitions_;
    std::string initialisations_;
    std::map<std::string, std::string> helpers_; ///< their names, by their text
    std::vector<Instance> instances_;
    std::set<const Variable*> definedGlobals_;
    std::set<const Function*> beingWritten_;
    std::map<const Variable*, SamplerElement> samplerAliases_;
    bool hasLoops_ = false;
    size_t boxCount_ = 0;
    size_t cost_ = 0;
    int depth_ = 0;
    int line_ = 0;
};

} // namespace vek::fx
